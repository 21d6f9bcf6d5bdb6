import assert from "node:assert/strict";
import { test } from "node:test";

import { retryDelay } from "../lib/backoff.js";
import { makeLog } from "../lib/log.js";
import { readParams } from "../lib/url_params.js";

test("the back-off doubles from a second up to half a minute", () => {
  assert.deepEqual([1, 2, 3, 5, 6, 7, 40].map(retryDelay), [1000, 2000, 4000, 16000, 30000, 30000, 30000]);
});

test("everyday lines only when asked for; warnings and errors always", () => {
  for (const every of [false, true]) {
    const lines = [];
    const out = { log: (l) => lines.push("log " + l), warn: (l) => lines.push("warn " + l), error: (l) => lines.push("error " + l) };
    const log = makeLog("page", every, out);
    log.say("a");
    log.warn("b");
    log.error("c");
    assert.deepEqual(lines, (every ? ["log [page] a"] : []).concat(["warn [page] b", "error [page] c"]));
  }
  const params = readParams("?log=1&monkey=5&sw=off");
  assert.ok(params.is("log", "1") && params.has("monkey") && !params.has("video"));
  assert.equal(params.get("monkey"), "5");
  assert.ok(!readParams("?log=10").is("log", "1"));
});
