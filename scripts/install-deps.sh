#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need; only what is missing.
# The install test validates the desktop entries and the AppStream metadata and renders the
# icons and the manual pages; the Debian package's dependencies are found by dpkg-shlibdeps
# (dpkg-dev), which CPack drives with the help of file, and the package test checks the
# package with lintian.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins qt6-svg-dev libqt6svg6
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n
  xvfb xauth python3 fonts-dejavu-core time
  desktop-file-utils appstream librsvg2-bin groff-base dpkg-dev file lintian
  clang libclang-rt-dev
)

# The yardstick beside the speed figures (scripts/run-benchmarks.sh --yardstick): the plain
# pandas script a user would write instead. Only wanted for measuring, so only on request.
if [ "${1:-}" = "--yardstick" ]; then
  packages+=(python3-pandas python3-numpy)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
# sudo drops the caller's environment, so the setting travels on the command line through env.
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
