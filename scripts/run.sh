#!/usr/bin/env bash
# Installs what is missing, builds Tallyfold and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages "${BUILD_PACKAGES[@]}"
build_into build tallyfold -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/src/tallyfold "$@"
