import assert from "node:assert/strict";
import { test } from "node:test";

import { codeOf, replacedBy } from "../lib/page_version.js";

const page = (code) => `<script>var Module = { build: {code: "${code}", wasm: "quorimbel.1111111111111111.wasm.gz", ` +
  `packs: "packs.2222222222222222.json.gz"} };</script>`;

test("an open tab is replaced only by a page that runs other code", () => {
  const build = { code: "quorimbel.aaaaaaaaaaaaaaaa.js.gz" };
  assert.equal(codeOf(page(build.code)), build.code);
  const cases = [
    [page("quorimbel.bbbbbbbbbbbbbbbb.js.gz"), true],
    [page(build.code), false],
    ["", false],                                // offline, or a host's error page
    ["<!doctype html><title>Not found</title>", false],
    ['<script>var Module = { build: {/*@BUILD@*/} };</script>', false]
  ];
  for (const [html, replaced] of cases) assert.equal(replacedBy(html, build), replaced, html);
  assert.equal(replacedBy(page("quorimbel.bbbbbbbbbbbbbbbb.js.gz"), {}), false, "a page without a build line of its own");
});
