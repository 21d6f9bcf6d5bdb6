// The canvas's box on a page of the given size in CSS pixels: the game's
// portrait shape, as large as fits, centred, in whole pixels. page.css gives
// the same box before any code runs, so the canvas never jumps.
export const DESIGN_ASPECT = 768 / 1024;

export function canvasBox(width, height) {
  const w = Math.min(width, height * DESIGN_ASPECT), h = w / DESIGN_ASPECT;
  return { width: Math.floor(w), height: Math.floor(h),
    left: Math.floor((width - w) / 2), top: Math.floor((height - h) / 2), unit: w / 100 };
}

// The page's own size, not the zoomed window's: innerWidth grows when a
// browser zooms out, and a canvas fitted to it keeps the page zoomed out.
export function pageSize(doc) {
  const root = doc.documentElement;
  return { width: root.clientWidth, height: root.clientHeight };
}
