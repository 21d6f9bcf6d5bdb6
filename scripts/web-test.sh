#!/usr/bin/env bash
# Builds the browser build and plays it in Debian's Chromium (tests/web/),
# then walks it through in Firefox ESR and WebKitGTK (tests/web/engines.js).
# NATIVE_BUILD_DIR names the native build whose assets and headless shots
# are used (default build). Figures land in out/web-test/report.json.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh browser-test
scripts/web.sh
native=${NATIVE_BUILD_DIR:-build}
cmake --build "$native" -j"${JOBS:-$(nproc)}" --target quorimbel
(cd tests/web && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund; })
status=0
NATIVE_BUILD_DIR="$native" node tests/web/browser_test.js || status=$?
xvfb-run -a -s "-screen 0 1280x1100x24" node tests/web/engines.js || status=$?
exit $status
