// The running screen's backdrop behind the canvas, carried out to the edges
// of a screen of another shape (page.css blurs it): the game names the image
// (web_game.cpp), read from the game's own files.
export function makeBackdrop(element, readFile, objectUrl = (blob) => URL.createObjectURL(blob)) {
  const urls = new Map();
  return function show(file) {
    if (!file) { element.style.backgroundImage = ""; return; }
    let url = urls.get(file);
    if (!url) {
      let bytes;
      // Not there: the screen before keeps its picture.
      try { bytes = readFile(file); } catch (e) { return; }
      url = objectUrl(new Blob([bytes], { type: "image/png" }));
      urls.set(file, url);
    }
    element.style.backgroundImage = 'url("' + url + '")';
  };
}
