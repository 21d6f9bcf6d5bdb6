#!/usr/bin/env bash
# Builds the browser build and plays it in Debian's Chromium (tests/web/).
# NATIVE_BUILD_DIR names the native build whose assets and headless shots
# are used (default build). Figures land in out/web-test/report.json.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh browser-test
scripts/web.sh
native=${NATIVE_BUILD_DIR:-build}
cmake --build "$native" -j"${JOBS:-$(nproc)}" --target quorimbel
(cd tests/web && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund; })
NATIVE_BUILD_DIR="$native" node tests/web/browser_test.js
