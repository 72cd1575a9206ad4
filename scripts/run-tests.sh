#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test: the pure
# computation tests, the window tests and the OpenGL tests, the last two under a virtual X
# display (Xvfb), since the windows and the 3D view need a real X server with OpenGL.
# With LAB_SANITIZE=1 the same suite runs built with the address and undefined-behaviour
# sanitizers, in build-sanitize/. Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${LAB_SANITIZE:-0}" = 1 ]; then
  build_dir=${LAB_BUILD_DIR:-build-sanitize}
  LAB_BUILD_DIR="$build_dir" LAB_BUILD_TYPE=RelWithDebInfo scripts/build.sh -DLAB_WERROR=ON \
    -DLAB_SANITIZE=ON -DLAB_BUILD_BENCHMARKS=OFF
else
  build_dir=${LAB_BUILD_DIR:-build}
  LAB_BUILD_DIR="$build_dir" scripts/build.sh -DLAB_WERROR=ON -DLAB_SANITIZE=OFF
fi
jobs=$(nproc 2>/dev/null || echo 2)
cd "$build_dir"
# Settings and masks of the window tests go to a private folder, never the user's own.
export XDG_CONFIG_HOME="$PWD/test-config"
export XDG_RUNTIME_DIR="$PWD/test-runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs" "$@" || status=$?

# Whether the output of test $1 in the last run holds the leak checker's own fatal error.
leak_checker_failed() {
  awk -v t="$1" '$0 ~ ("^[0-9]+/[0-9]+ Testing: " t "$") { on = 1 }
                 on && /LeakSanitizer has encountered a fatal error/ { found = 1 }
                 on && index($0, "\"" t "\" end time") == 1 { on = 0 }
                 END { exit !found }' Testing/Temporary/LastTest.log
}

if [ "$status" -ne 0 ] && [ "${LAB_SANITIZE:-0}" = 1 ] && [ -f Testing/Temporary/LastTestsFailed.log ]; then
  # Now and then the leak checker's own stopping of the threads at exit crashes ("Tracer caught
  # signal 11") when a window test ends with Mesa's threads about: that says nothing of the
  # program. Such a test runs once more; when any other test failed, the run stays failed.
  again=()
  others=0
  while IFS=: read -r _ name; do
    if leak_checker_failed "$name"; then again+=("$name"); else others=1; fi
  done <Testing/Temporary/LastTestsFailed.log
  if [ "$others" = 0 ] && [ "${#again[@]}" -gt 0 ]; then
    echo "run-tests.sh: the leak checker itself failed in ${again[*]}; once more" >&2
    pattern="^($(IFS='|'; echo "${again[*]}"))\$"
    status=0
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -R "$pattern" || status=$?
  fi
fi
exit "$status"
