#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ (or $LAB_BUILD_DIR) and runs
# each on a copy of its seed corpus (fuzz/corpus/<target>/), one after the other.
#
#   scripts/run-fuzz.sh                  each target for 10 seconds (what CI runs)
#   LAB_FUZZ_SECONDS=3600 scripts/run-fuzz.sh                 an hour each
#   LAB_FUZZ_RUNS=10000000 LAB_FUZZ_SECONDS=0 scripts/run-fuzz.sh   ten million inputs each
#   LAB_FUZZ_TARGETS="fuzz_track_file" scripts/run-fuzz.sh    one target only
#
# A crash stops the script with status 1; the input that caused it is kept in
# build-fuzz/fuzz/artifacts/<target>/ and can be replayed with build-fuzz/fuzz/<target> FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${LAB_BUILD_DIR:-build-fuzz}
seconds=${LAB_FUZZ_SECONDS:-10}
runs=${LAB_FUZZ_RUNS:--1}
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DLAB_FUZZ=ON -DLAB_WERROR=ON -DBUILD_TESTING=OFF -DLAB_BUILD_GUI=OFF \
  -DLAB_BUILD_BENCHMARKS=OFF
targets=${LAB_FUZZ_TARGETS:-$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')}
# shellcheck disable=SC2086
cmake --build "$build_dir" -j "$jobs" --target $targets
for target in $targets; do
  work="$build_dir/fuzz/corpus/$target"
  artifacts="$build_dir/fuzz/artifacts/$target"
  mkdir -p "$work" "$artifacts"
  cp -n fuzz/corpus/"$target"/* "$work"/ 2>/dev/null || true
  echo "== $target"
  status=0
  "$build_dir/fuzz/$target" -max_total_time="$seconds" -runs="$runs" -max_len=8192 -rss_limit_mb=4096 \
    -timeout=30 -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" >"$build_dir/fuzz/$target.log" 2>&1 ||
    status=$?
  grep -E "^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)|Test unit written" \
    "$build_dir/fuzz/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$build_dir/fuzz/$target.log" >&2
    echo "$target found a crash; see $artifacts" >&2
    exit 1
  fi
done
