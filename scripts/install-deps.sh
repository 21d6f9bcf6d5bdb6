#!/usr/bin/env bash
# Installs the Debian packages the build, the asset generator and the tests need.
set -euo pipefail
packages=(
  cmake g++ make pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpugixml-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  python3 librsvg2-bin pngquant sox libsox-fmt-base libsox-fmt-mp3 espeak-ng fluidsynth fluid-soundfont-gm
  fonts-comfortaa fonts-comic-neue fonts-sil-andika fonts-noto-core fonts-wqy-microhei
  default-jdk-headless xvfb xauth nodejs esbuild
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
