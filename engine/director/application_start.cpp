#include "engine/director/application_start.h"

#include "engine/base/main_thread.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/view.h"

namespace eng {

ApplicationStart startApplication(const std::function<void()>& makeApp,
                                  const std::function<std::optional<Size>()>& makeSurface) {
    // A host thread that reports a reward before the first frame must not
    // become the frame thread.
    pinMainThread();
    Application* before = Application::getInstance();
    makeApp();
    Application* app = Application::getInstance();
    if (!app || app == before) return ApplicationStart::NoApplication;
    app->initGLContextAttrs();
    const std::optional<Size> frameSize = makeSurface();
    if (!frameSize) return ApplicationStart::NoSurface;
    Director::getInstance()->setOpenGLView(View::create("quorimbel", *frameSize));
    app->applicationDidFinishLaunching();
    return ApplicationStart::Launched;
}

}  // namespace eng
