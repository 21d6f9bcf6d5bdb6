// A fetch that stops moving is given up: aborted when no byte has come for
// `ms` (nor the answer's first), however long the whole file takes on a slow
// line. `poke()` on each piece that arrives; `stop()` once it is whole.
export const STALL_MS = 8000;

export function watchStall(abort, ms = STALL_MS, timers = globalThis) {
  let timer = timers.setTimeout(abort, ms);
  return {
    poke() {
      timers.clearTimeout(timer);
      timer = timers.setTimeout(abort, ms);
    },
    stop() { timers.clearTimeout(timer); }
  };
}
