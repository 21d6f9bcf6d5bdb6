#pragma once
#include <string>

namespace eng {

// Renders a particle-definition file on an empty 768 x 1024 scene, the
// system at its centre, after `seconds` of simulation at 1/60 s, and saves
// the frame as PNG. The number of live particles then, or -1 (after a log
// line) when the file cannot be loaded or the picture cannot be written.
int previewParticle(const std::string& file, float seconds, const std::string& pngOut);

}  // namespace eng
