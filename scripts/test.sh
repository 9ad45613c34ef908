#!/bin/sh
# Installs what the tests need, builds everything and runs every test in
# ./build (or $BUILD_DIR); then builds the program and its tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan (or
# $ASAN_BUILD_DIR) and runs the offscreen tests there, where any finding
# fails the run. Both builds treat compiler warnings as errors.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh -DCAIRN_WERROR=ON
(cd "${BUILD_DIR:-build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
ASAN_BUILD_DIR="${ASAN_BUILD_DIR:-build-asan}"
BUILD_DIR="$ASAN_BUILD_DIR" sh scripts/build.sh -DCAIRN_SANITIZE=ON -DCAIRN_BENCH=OFF -DCAIRN_WERROR=ON
cd "$ASAN_BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -L offscreen
