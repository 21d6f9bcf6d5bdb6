import assert from "node:assert/strict";
import { createHash, webcrypto } from "node:crypto";
import { gzipSync } from "node:zlib";
import { mock, test } from "node:test";

import { matchesName, nameHash, parsePackList } from "../lib/content_name.js";
import { watchStall } from "../lib/stall_watch.js";
import { damaged, httpTrouble, stalled, troubleWord } from "../lib/trouble.js";

const named = (stem, ext, bytes) => `${stem}.${createHash("sha256").update(bytes).digest("hex").slice(0, 16)}.${ext}`;

test("a content-named file is kept only when its bytes are the ones its name hashes", async () => {
  const code = Buffer.from("console.log('the game');");
  const page = Buffer.from("<!doctype html><title>fallback</title>");
  const name = named("quorimbel", "js", code);
  const cases = [
    [name, code, true],
    [name + ".gz", code, true],             // the compressed copy is named by its plain bytes
    ["packs/" + name, code, true],
    [name, page, false],                    // the host's fallback page under the code's name
    [name + ".gz", gzipSync(code), false],  // checked before unpacking: not the plain bytes
    [name, code.subarray(0, 10), false],    // cut short
    ["index.html", page, true],             // not named by content: nothing to check
    ["sw.js", page, true]
  ];
  for (const [file, bytes, kept] of cases) {
    assert.equal(await matchesName(file, new Uint8Array(bytes), webcrypto.subtle), kept, file);
  }
  assert.equal(nameHash("packs/music.0123456789abcdef.pack.gz?x=1"), "0123456789abcdef");
  assert.equal(nameHash("quorimbel-monkey.0123456789abcdef"), null);
  // Without a digest (no secure context) nothing can be checked.
  assert.equal(await matchesName(name, new Uint8Array(page), undefined), true);
});

test("a pack list must parse as one before it is kept", () => {
  assert.ok(parsePackList('{"packs":[{"file":"a.pack","files":[]}],"scenes":{}}'));
  for (const text of ["<!doctype html>", "", "null", '{"packs":[]}', '{"packs":[{"file":1}],"scenes":{}}', '{"pa']) {
    assert.equal(parsePackList(text), null, text);
  }
});

test("a fetch is given up when no byte has come for a while, however long it runs", () => {
  mock.timers.enable({ apis: ["setTimeout"] });
  try {
    let aborted = 0;
    const watch = watchStall(() => aborted++, 1000);
    for (let k = 0; k < 10; k++) { mock.timers.tick(900); watch.poke(); }
    assert.equal(aborted, 0, "a slow but moving fetch was given up");
    mock.timers.tick(1000);
    assert.equal(aborted, 1);
    const done = watchStall(() => aborted++, 1000);
    done.stop();
    mock.timers.tick(5000);
    assert.equal(aborted, 1, "a whole fetch was given up");
  } finally {
    mock.timers.reset();
  }
});

test("the notice's word: the network, a file missing on the host, or a file damaged", () => {
  const cases = [[httpTrouble(404), "missing"], [httpTrouble(410), "missing"], [httpTrouble(503), "lost"],
    [damaged(), "damaged"], [stalled(), "lost"], [new TypeError("Failed to fetch"), "lost"], [undefined, "lost"]];
  for (const [error, word] of cases) assert.equal(troubleWord(error), word, String(error && error.message));
});
