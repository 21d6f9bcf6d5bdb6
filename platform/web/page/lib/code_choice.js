// Which build of the game's code the page loads (the names are
// scripts/web.sh's): the monkey's for ?monkey=SEED; where the browser has no
// WebGL, the one that can draw in software (?draw=software, which the
// players' build asks for when it finds none); else the players'.
export function codeFiles(build, params) {
  if (params.has("monkey")) return { code: build.monkeyCode + ".js.gz", wasm: build.monkeyWasm + ".wasm.gz" };
  if (params.is("draw", "software") && build.softwareCode) {
    return { code: build.softwareCode + ".js.gz", wasm: build.softwareWasm + ".wasm.gz" };
  }
  return { code: build.code, wasm: build.wasm };
}
