#!/usr/bin/env bash
# Builds everything optimised, without sanitizers, with warnings as errors,
# and runs every test there: faults that only optimisation brings out (a
# dangling pointer into a dead frame, a missing initialisation) fail here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${BUILD_DIR:-build-release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORIMBEL_WERROR=ON -DQUORIMBEL_SANITIZE=OFF
cmake --build "$build" -j"${JOBS:-$(nproc)}"
ctest --test-dir "$build" --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 600
