#pragma once
// The browser's audio context that SDL's sound plays through: it rests
// with the game, so that a hidden or sideways page costs no sound callbacks.

namespace web {

// Suspends the context, or asks it to run again (a browser may still want
// a tap first: the page resumes it then).
void pageAudioResting(bool resting);

}  // namespace web
