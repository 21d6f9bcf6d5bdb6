#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer too) and runs each for FUZZ_SECONDS (45 by
# default), FUZZ_JOBS at a time (2), from its seed corpus in fuzz/<target>/corpus.
# New inputs go to a scratch folder, not the repository. A crash stops the
# script with its input in <build>/fuzz-findings/<target>/: fix the fault,
# then keep the input in fuzz/<target>/regressions/ so the test suite runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native fuzz

build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-45}
jobs=${FUZZ_JOBS:-2}
mapfile -t targets < <(sed -n 's/^FUZZ_TARGET(\([a-z_]*\),.*/\1/p' fuzz/targets.def)
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIMBEL_FUZZ=ON \
  -DQUORIMBEL_ASSETS=OFF -DQUORIMBEL_BENCH=OFF
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
run() {
  local target=$1
  local scratch="$build/fuzz-corpus/$target" findings="$build/fuzz-findings/$target"
  mkdir -p "$scratch" "$findings"
  local kept=("fuzz/$target/corpus") extra=()
  [ -d "fuzz/$target/regressions" ] && kept+=("fuzz/$target/regressions")
  [ -f "fuzz/$target/$target.dict" ] && extra+=(-dict="fuzz/$target/$target.dict")
  "$build/fuzz_$target" "$scratch" "${kept[@]}" "${extra[@]}" -max_total_time="$seconds" -max_len=65536 \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
    >"$build/fuzz-$target.log" 2>&1
}
failed=0
pids=()
for target in "${targets[@]}"; do
  run "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for target in "${targets[@]}"; do
  echo "== fuzz_$target: $(grep -E 'stat::number_of_executed_units' "$build/fuzz-$target.log" | tail -1)"
  if grep -qE 'ERROR: |==ERROR|SUMMARY: |runtime error' "$build/fuzz-$target.log"; then
    tail -n 40 "$build/fuzz-$target.log"
  fi
done
[ $failed -eq 0 ] || { echo "fuzz: a target failed; its input is under $build/fuzz-findings/" >&2; exit 1; }
