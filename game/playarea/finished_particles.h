#pragma once
// One-shot particle bursts are dropped from their scene once they are over,
// so a screen that runs for hours keeps only the bursts still on show.

namespace eng {
class Node;
class ParticleSystem;
}  // namespace eng

// Removes the finished particle systems among `parent`'s children; `newest`
// (the scene's pointer to its latest burst) is cleared if it was one of them.
void removeFinishedParticles(eng::Node* parent, eng::ParticleSystem*& newest);
