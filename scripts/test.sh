#!/usr/bin/env bash
# Builds everything with warnings as errors under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Formatting is part of the build's rules.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
build=${BUILD_DIR:-build-test}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQUORIMBEL_WERROR=ON -DQUORIMBEL_SANITIZE=ON
cmake --build "$build" -j"${JOBS:-$(nproc)}"
# Stack frames outlive their function in a heap-backed fake stack, so a
# pointer into a frame that has returned is caught; leaks fail the run, but
# for the third-party ones listed in the suppressions.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"${JOBS:-$(nproc)}" --timeout 600
