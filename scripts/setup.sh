#!/usr/bin/env bash
# Installs the Debian packages the build needs (with "fuzz", also those of the fuzz targets);
# does nothing when they are present.
set -euo pipefail
# fonts-wine holds a Tahoma (registered by TL450 itself, it lies outside the font folders),
# fonts-wqy-microhei the Simplified Chinese; without them TL450 runs with Qt's fallback font.
# qttranslations5-l10n holds Qt's own Chinese texts (its file dialogs and standard buttons).
# qtbase5-private-dev and libxcb1-dev: the screens' factors (Qt's private scaling interface) and
# the window manager's frame. xvfb and openbox: the X server the scaled and fit tests run on,
# and the window manager of the fit tests.
packages=(build-essential cmake pkg-config qtbase5-dev qtbase5-private-dev libxcb1-dev qttools5-dev
          qttools5-dev-tools libhidapi-dev ccache fonts-wine fonts-wqy-microhei qttranslations5-l10n xvfb openbox)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
