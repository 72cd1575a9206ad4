#!/usr/bin/env bash
# Configures and builds everything into build/ (or $LAB_BUILD_DIR). Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LAB_BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${LAB_BUILD_TYPE:-Release} "$@"
cmake --build "$build_dir" -j "$jobs"
