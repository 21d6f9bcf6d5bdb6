import assert from "node:assert/strict";
import { test } from "node:test";

import { codeFiles } from "../lib/code_choice.js";
import { readParams } from "../lib/url_params.js";

const build = {
  code: "quorimbel.aaaa.js.gz", wasm: "quorimbel.bbbb.wasm.gz",
  monkeyCode: "quorimbel-monkey.cccc", monkeyWasm: "quorimbel-monkey.dddd",
  softwareCode: "quorimbel-software.eeee", softwareWasm: "quorimbel-software.ffff"
};

test("the code the page loads: the players', the monkey's, or the one that draws without WebGL", () => {
  const cases = [
    ["", build, ["quorimbel.aaaa.js.gz", "quorimbel.bbbb.wasm.gz"]],
    ["?log=1&draw=webgl", build, ["quorimbel.aaaa.js.gz", "quorimbel.bbbb.wasm.gz"]],
    ["?draw=software", build, ["quorimbel-software.eeee.js.gz", "quorimbel-software.ffff.wasm.gz"]],
    ["?monkey=5&draw=software", build, ["quorimbel-monkey.cccc.js.gz", "quorimbel-monkey.dddd.wasm.gz"]],
    // A page of a build that has no such code loads the players'.
    ["?draw=software", { code: "q.js.gz", wasm: "q.wasm.gz" }, ["q.js.gz", "q.wasm.gz"]]
  ];
  for (const [search, names, [code, wasm]] of cases) {
    assert.deepEqual(codeFiles(names, readParams(search)), { code, wasm }, search);
  }
});
