#pragma once
// The one application object. The native-start hook creates it; the platform
// drives it through the base class's lifecycle hooks.

#include "engine/director/application.h"

class Game_app : public eng::Application {
public:
    void initGLContextAttrs() override;
    // Sets up the view, music and the first-run keys, then shows the loading
    // screen.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
