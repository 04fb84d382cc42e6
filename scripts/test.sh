#!/usr/bin/env bash
# Installs what is missing, builds Tallyfold and runs the whole test suite
# headless, once in a plain build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages "${BUILD_PACKAGES[@]}" poppler-utils
export QT_QPA_PLATFORM=offscreen

build_into build all -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure

build_into build-sanitize all -DCMAKE_BUILD_TYPE=Debug -DTALLYFOLD_SANITIZE=ON -DTALLYFOLD_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure
