#!/usr/bin/env bash
# Runs the tests in which a second thread meets the game (rewards reported
# from a host thread, the store written from two threads, the main-thread
# task queue, images decoded ahead) under ThreadSanitizer. Only those test
# programs are built, so this stays short on a small machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native tsan

build=${TSAN_BUILD_DIR:-build-tsan}
programs=(engine_store_tests engine_director_tests engine_services_tests engine_textures_tests game_app_tests
  game_kill_tests)

# The game's tests read the generated assets: those of the main test build
# when it has them, else this build makes its own.
assets_from=${BUILD_DIR:-build-test}/assets
assets=ON
if [ -f "$assets_from/manifest.txt" ]; then
  assets=OFF
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUORIMBEL_SANITIZE=thread -DQUORIMBEL_BENCH=OFF -DQUORIMBEL_ASSETS=$assets
if [ "$assets" = OFF ] && [ ! -d "$build/assets" ]; then
  ln -s "$(realpath "$assets_from")" "$build/assets"
fi
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${programs[@]}"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
# Older sanitizer runtimes cannot map their shadow memory under a fully
# randomised address space; run without address randomisation.
run=()
if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
  run=(setarch "$(uname -m)" -R)
fi
for program in "${programs[@]}"; do
  echo "== $program"
  "${run[@]}" "$build/$program" --gtest_brief=1
done
