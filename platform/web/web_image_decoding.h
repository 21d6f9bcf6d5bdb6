#pragma once
// Images decoded ahead by the browser's own decoder, off the page's main
// thread (page/image_decoding.js), into the engine's read-ahead.

namespace web {

// Sets the engine's read-ahead to the browser's decoder, unless the page
// says otherwise ("?decode=frame": every image decoded when it is needed).
void useBrowserImageDecoding();

}  // namespace web
