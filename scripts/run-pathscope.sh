#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pathscope; the open-file dialog starts in the
# folder with the shipped sample track file (build/bin/data/sample_tracks.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build/bin/data
exec ../Pathscope "$@"
