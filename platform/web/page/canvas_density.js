// The canvas's pixels per CSS pixel: the screen's, but at most two. The art
// is drawn for 768 x 1024; a phone's page is about 390 CSS pixels wide, so
// two already give the canvas as many pixels as the art has, and a third
// (1170 x 1560) would only fill 2.25 times the pixels with interpolation.
// "?density=full" keeps the screen's own (the page reads the address).
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio === "number" && devicePixelRatio) || 1.0;
    if (Module.page && Module.page.fullDensity) return ratio;
    return Math.min(ratio, 2);
  }
});
