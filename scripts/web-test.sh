#!/usr/bin/env bash
# Builds the browser build and plays it in Debian's Chromium (tests/web/),
# then walks it through in Firefox ESR and WebKitGTK (tests/web/engines.js).
# NATIVE_BUILD_DIR names the native build whose assets and headless shots
# are used (default build). Figures land in out/web-test/report.json.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh
need=()
packages=(chromium nodejs npm)
# The other engines' runs: Firefox, WebKitGTK through Python, a display and a sound server.
packages+=(firefox-esr gir1.2-webkit2-4.1 python3-gi xvfb xauth pulseaudio)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || command -v "$p" >/dev/null || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${need[@]}"
fi
native=${NATIVE_BUILD_DIR:-build}
cmake --build "$native" -j"$(nproc)" --target quorimbel
(cd tests/web && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund; })
status=0
NATIVE_BUILD_DIR="$native" node tests/web/browser_test.js || status=$?
xvfb-run -a -s "-screen 0 1280x1100x24" node tests/web/engines.js || status=$?
exit $status
