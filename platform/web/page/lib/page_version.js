// Which version a page (index.html as scripts/web.sh writes it) runs: the
// content name of its code, from its build line.
export function codeOf(html) {
  const m = /var Module = \{ build: \{[^}]*?\bcode: "([^"]+)"/.exec(String(html));
  return m ? m[1] : null;
}

// True when the host's page runs another version than `build` (this page's).
export function replacedBy(html, build) {
  const code = codeOf(html);
  return !!code && !!build && !!build.code && code !== build.code;
}
