#pragma once
// Starting the game the way a phone's platform does: the native-start hook
// creates the app object, which is asked for its surface attributes before
// the view exists, then gets the view and its launch call.

#include "engine/base/geometry.h"

namespace eng {
class Application;
}

namespace automation {

struct Options;

// Asset folders, the store's folder, the device language and the random
// seed, as the command line says.
void configureEngine(const Options& options);

// Native-start hook and surface attributes; null if no app object appeared.
eng::Application* createGame();

// Gives the director a view of `frameSize` pixels, then launches the app.
void launchGame(eng::Application* app, eng::Size frameSize);

}  // namespace automation
