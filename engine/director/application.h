#pragma once
#include <string>

namespace eng {

// The app object the platform drives. Constructing one makes it the current
// application.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Surface attributes asked for before the view exists.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Two-letter code of the device language ("en"), from the locale unless
    // overridden.
    static std::string getCurrentLanguageCode();
    static void setLanguageOverride(const std::string& code);  // "" clears

    struct SurfaceAttributes {
        int red, green, blue, alpha, depth, stencil;
    };
    static void setSurfaceAttributes(SurfaceAttributes a);
    static SurfaceAttributes surfaceAttributes();
};

}  // namespace eng
