#pragma once
// The cheer after a successful choice in the wardrobe and at the makeup
// table: one of three sound-and-particle pairs, drawn with arc4random().

namespace eng {
class ParticleSystem;
}

// Draws the cheer, logs its line ("case1" to "case3"), plays its sound and
// returns its particle system, not yet placed nor added (null when the file
// cannot be loaded; the sound has played all the same).
eng::ParticleSystem* startRandomCheer();
