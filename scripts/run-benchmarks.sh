#!/usr/bin/env bash
# Builds the benchmarks and runs them on a 1,000,000-point track file made by the sample-data
# script (about 50 MB). Each benchmark runs in a process of its own, so that its peak-memory
# counter shows what that benchmark alone needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
tracks=build/bench/tracks_1M.txt
if [ ! -f "$tracks" ]; then
  python3 tools/make_sample_tracks.py --points 1000000 -o "$tracks"
fi
export LAB_BENCH_TRACKS="$PWD/$tracks"
for bench in build/bench/*_bench; do
  for name in $("$bench" --benchmark_list_tests); do
    "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=1 2>/dev/null | grep -E " (ns|us|ms|s) +[0-9.]+ (ns|us|ms|s) "
  done
done
echo "3D view, one frame of a million segments (OpenGL under Xvfb):"
xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/view3d_frame_glbench 2>/dev/null | grep -E "renderer| (ns|us|ms|s) +[0-9.]+ (ns|us|ms|s) "
echo "pathscope-batch writing the whole point table:"
/usr/bin/time -f "  %e s, peak %M KiB" build/bin/pathscope-batch "$tracks" -o build/bench/points_1M.txt
