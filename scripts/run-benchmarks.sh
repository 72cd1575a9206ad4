#!/usr/bin/env bash
# Speed figures of the track analysis.
#
#   scripts/run-benchmarks.sh [--sizes 100k,1M,10M] [--yardstick] [--runs N] [--table-only]
#                             [--no-build]
#
# Builds the benchmarks, makes the track files with the sample-data script (build/bench/,
# about 50 bytes a point) and then
#   1. runs every Google Benchmark program on the 1M file, each benchmark in a process of its
#      own, so that its peak-memory counter shows what that benchmark alone needed (left out
#      with --table-only);
#   2. prints one table per size: load + derive (pathscope-batch FILE --trajectories as a
#      whole process, start and exit included; it computes the trajectory table while it
#      reads the file), the load and derive into the whole point table as the window does it
#      (BM_LoadAndDerive), the window's Load button to every view drawn (BM_WindowFirstLoad,
#      under Xvfb, where Mesa draws the 3D view in software), the refresh of the views after a criterion
#      change (RefreshViewsComputations) and the writing of the whole point table
#      (BM_WritePointTable), each with wall time, CPU (user + system, all threads), peak memory
#      and nanoseconds per point; beside them the plain pandas script a user would write
#      instead (bench/pandas_derive.py). Whole-process figures are the median of N runs
#      (default 3), the batch program and the pandas script taking turns.
# --yardstick installs pandas for that column (scripts/install-deps.sh --yardstick); without
# it the column is left out when pandas is missing. --no-build takes the programs as built. The machine's load (uptime) is printed
# before and after: on a shared machine prefer CPU to wall time.
set -euo pipefail
cd "$(dirname "$0")/.."

sizes=1M
runs=3
yardstick=0
table_only=0
build=1
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes=$2; shift 2 ;;
    --sizes=*) sizes=${1#--sizes=}; shift ;;
    --runs) runs=$2; shift 2 ;;
    --yardstick) yardstick=1; shift ;;
    --table-only) table_only=1; shift ;;
    --no-build) build=0; shift ;;
    *) echo "run-benchmarks.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

if [ "$yardstick" = 1 ]; then scripts/install-deps.sh --yardstick; else scripts/install-deps.sh; fi
if [ "$build" = 1 ]; then scripts/build.sh; fi
build_dir=${LAB_BUILD_DIR:-build}
mkdir -p "$build_dir/bench"

points_of() {
  case "$1" in
    *k) echo $(( ${1%k} * 1000 )) ;;
    *M) echo $(( ${1%M} * 1000000 )) ;;
    *) echo "$1" ;;
  esac
}

tracks_file() {
  local n file
  n=$(points_of "$1")
  file="$build_dir/bench/tracks_$1.txt"
  if [ ! -f "$file" ]; then
    python3 tools/make_sample_tracks.py --points "$n" -o "$file"
  fi
  echo "$PWD/$file"
}

# The interpreter with pandas, if any (the system's python3 may differ from the one first on PATH).
pandas_python=""
for py in python3 /usr/bin/python3; do
  if command -v "$py" >/dev/null 2>&1 && "$py" -c 'import pandas' 2>/dev/null; then
    pandas_python=$py
    break
  fi
done

echo "load before: $(uptime)"

if [ "$table_only" = 0 ]; then
  export LAB_BENCH_TRACKS
  LAB_BENCH_TRACKS=$(tracks_file 1M)
  for bench in "$build_dir"/bench/*_bench; do
    for name in $("$bench" --benchmark_list_tests); do
      "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=1 2>/dev/null |
        grep -E " (ns|us|ms|s) +[0-9.]+ (ns|us|ms|s) "
    done
  done
  echo "3D view, one frame of a million segments (OpenGL under Xvfb):"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir"/bench/view3d_frame_glbench 2>/dev/null |
    grep -E "renderer| (ns|us|ms|s) +[0-9.]+ (ns|us|ms|s) "
fi

# One row of the table from a Google Benchmark run on the size's file: bench_row SIZE TASK FILE
# COMMAND... FILTER (the command may start with xvfb-run). Wall time, CPU of the process and its
# peak, from the benchmark's counters.
bench_row() {
  local size=$1 task=$2 file=$3
  shift 3
  local filter=${*: -1}
  LAB_BENCH_TRACKS=$file "${@:1:$#-1}" --benchmark_filter="$filter" --benchmark_min_time=1 \
    --benchmark_format=json 2>/dev/null |
    python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"]
for r in b: print(sys.argv[1], sys.argv[2], r["real_time"]/1e3, r["cpu_ms"]/1e3, r["peak_MiB"]*1024)' \
      "$size" "$task" >>"$results"
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
IFS=, read -r -a size_list <<<"$sizes"
for size in "${size_list[@]}"; do
  n=$(points_of "$size")
  file=$(tracks_file "$size")
  cat "$file" >/dev/null # into the page cache, so that every run reads it from memory
  for ((run = 1; run <= runs; run++)); do
    /usr/bin/time -f "$size batch %e %U %S %M" -o "$results" -a \
      "$build_dir/bin/pathscope-batch" "$file" --trajectories >/dev/null
    if [ -n "$pandas_python" ]; then
      /usr/bin/time -f "$size pandas %e %U %S %M" -o "$results" -a \
        "$pandas_python" bench/pandas_derive.py "$file" >/dev/null
    fi
  done
  bench_row "$size" table "$file" "$build_dir/bench/load_bench" '^BM_LoadAndDerive/real_time$'
  if [ -x "$build_dir/bench/window_load_glbench" ]; then
    bench_row "$size" window "$file" xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$build_dir/bench/window_load_glbench" '^BM_WindowFirstLoad' || true
  fi
  bench_row "$size" refresh "$file" "$build_dir/bench/views_bench" \
    "^RefreshViewsComputations/100/$n/real_time\$" || true
  bench_row "$size" write "$file" "$build_dir/bench/batch_bench" '^BM_WritePointTable/real_time$'
done

echo "load after: $(uptime)"
[ -n "$pandas_python" ] || echo "(pandas is not installed: the pandas column is left out; --yardstick installs it)"

python3 - "$results" "$sizes" <<'EOF'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    f = line.split()
    if len(f) == 6:  # /usr/bin/time: wall, user, system, peak KiB
        size, what, wall, user, system, peak = f
        user, system = float(user), float(system)
    elif len(f) == 5:  # benchmark: wall, cpu, peak KiB
        size, what, wall, cpu, peak = f
        user, system = float(cpu), None
    else:
        continue
    rows.setdefault((size, what), []).append((float(wall), user, system, float(peak)))

def points(size):
    return float(size[:-1]) * (1000 if size.endswith("k") else 1000000) if size[-1] in "kM" else float(size)

names = {"batch": "load + derive (pathscope-batch --trajectories)",
         "table": "load + derive into the point table (BM_LoadAndDerive, as the window loads)",
         "window": "the window: Load button to every view drawn (BM_WindowFirstLoad, Xvfb)",
         "refresh": "refresh of the views",
         "write": "writing the point table", "pandas": "pandas script (load + derive)"}
print()
print("| points | task | wall | CPU | peak memory | wall ns/point | CPU ns/point |")
print("|---|---|---|---|---|---|---|")
for size in sys.argv[2].split(","):
    for what in ("batch", "pandas", "table", "window", "refresh", "write"):
        if (size, what) not in rows:
            continue
        r = rows[(size, what)]
        wall = statistics.median(x[0] for x in r)
        cpu = statistics.median(x[1] + (x[2] or 0) for x in r)
        peak = statistics.median(x[3] for x in r) / 1024
        n = points(size)
        # The system's share apart: on a shared or virtual machine it varies most.
        split = ""
        if r[0][2] is not None:
            split = (f" (user {statistics.median(x[1] for x in r):.2f}"
                     f" + system {statistics.median(x[2] for x in r):.2f})")
        print(f"| {size} | {names[what]} | {wall:.3f} s | {cpu:.3f} s{split} | {peak:.0f} MiB | "
              f"{wall * 1e9 / n:.0f} | {cpu * 1e9 / n:.0f} |")
EOF
