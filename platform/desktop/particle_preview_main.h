#pragma once
// --preview-particle FILE [--at S] --shot OUT.png: one particle definition on
// an empty scene, so an effect can be judged by eye without the game.

namespace automation {
struct Options;
}

namespace desktop {

inline constexpr float kDefaultPreviewSeconds = 1.f;

// Prints the number of live particles; the exit code (1 when the file could
// not be loaded or the picture not written).
int runParticlePreview(const automation::Options& options);

}  // namespace desktop
