#!/usr/bin/env bash
# Builds the browser build and plays it in Debian's Chromium (tests/web/).
# NATIVE_BUILD_DIR names the native build whose assets and headless shots
# are used (default build). Figures land in out/web-test/report.json.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh
need=()
for p in chromium nodejs npm; do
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
NATIVE_BUILD_DIR="$native" node tests/web/browser_test.js
