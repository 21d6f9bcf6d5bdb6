#!/usr/bin/env bash
# A short monkey soak on the sanitizer build that scripts/test.sh made
# (BUILD_DIR, build-test by default): each seed plays MONKEY_MINUTES simulated
# minutes, the seeds side by side. A failure prints its seed and minute; the
# same command line repeats it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-test}
program="$build/quorimbel"
if [ ! -x "$program" ]; then
  echo "monkey-soak: no $program: run scripts/test.sh first, or set BUILD_DIR" >&2
  exit 2
fi
seeds=${MONKEY_SEEDS:-"101 202"}
minutes=${MONKEY_MINUTES:-150}
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
declare -A pid
for seed in $seeds; do
  "$program" --monkey "$seed" --minutes "$minutes" >"$logs/$seed" 2>&1 &
  pid[$seed]=$!
done
failed=0
for seed in $seeds; do
  if ! wait "${pid[$seed]}"; then failed=1; fi
  # Only the end matters when a run dies: the sanitizer's report and the seed.
  tail -n 60 "$logs/$seed"
done
exit $failed
