# Sourced by run.sh and test.sh: installs missing Debian packages and builds.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins fonts-noto-cjk)

# build_into DIR [TARGET] [CMAKE OPTION...]: configures and builds TARGET
# (everything when it is "all").
build_into() {
    local dir="$1" target="$2"
    shift 2
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" --parallel "$(nproc)" --target "$target"
}
