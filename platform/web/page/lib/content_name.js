// Files named by their content (scripts/web.sh, make_packs.py):
// name.<first 16 hex digits of the SHA-256 of the plain bytes>.ext, with
// ".gz" after it for the compressed copy. A file whose bytes do not match
// its name is another file (a host's fallback page, a half upload) and is
// never kept.

export function nameHash(name) {
  const m = /\.([0-9a-f]{16})\.[a-z]+(?:\.gz)?$/.exec(String(name).split(/[?#]/)[0]);
  return m ? m[1] : null;
}

export function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

// True when `plain` (unpacked) is the file `name` names; true as well for a
// name that carries no hash, or where no digest can be had (`subtle` is
// missing outside a secure context).
export async function matchesName(name, plain, subtle) {
  const want = nameHash(name);
  if (!want || !subtle) return true;
  return hex(await subtle.digest("SHA-256", plain)).slice(0, 16) === want;
}

// A pack list, as make_packs.py writes it, or null.
export function parsePackList(text) {
  try {
    const list = JSON.parse(text);
    const fine = list && Array.isArray(list.packs) && list.scenes && typeof list.scenes === "object" &&
      list.packs.every((p) => p && typeof p.file === "string" && Array.isArray(p.files));
    return fine ? list : null;
  } catch (e) {
    return null;
  }
}
