#pragma once
// The players' build draws with WebGL only; a browser without it is given
// the build that can also draw in software (quorimbel-software).

namespace web {

// When this build cannot draw in software: asks the page to start again with
// the build that can ("?draw=software") and says true. False where this
// build draws in software itself, or the page has already been asked.
bool switchToSoftwareDrawing();

}  // namespace web
