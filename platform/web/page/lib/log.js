// The page's lines in the console: everyday ones only when the address asks
// for them (?log=1), warnings and errors always.
import { params } from "./url_params.js";

export const everyLogLine = params.is("log", "1");

export function makeLog(tag, every = everyLogLine, out = console) {
  return {
    say(line) { if (every) out.log("[" + tag + "] " + line); },
    warn(line) { out.warn("[" + tag + "] " + line); },
    error(line) { out.error("[" + tag + "] " + line); }
  };
}
