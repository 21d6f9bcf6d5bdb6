#include "engine/director/application_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/testing/harness.h"

namespace eng {
namespace {

// Writes down what the platform asks of it, and when.
class NotingApp : public Application {
public:
    explicit NotingApp(std::vector<std::string>& notes) : notes_(notes) {}
    void initGLContextAttrs() override { notes_.push_back("attributes"); }
    bool applicationDidFinishLaunching() override {
        const View* view = Director::getInstance()->getOpenGLView();
        notes_.push_back(view ? "launch in a view of " +
                                    std::to_string(int(view->getFrameSize().width))
                              : "launch without a view");
        return true;
    }

private:
    std::vector<std::string>& notes_;
};

struct StartCase {
    const char* name;
    bool makesApp;
    bool makesSurface;
    ApplicationStart result;
    std::vector<std::string> notes;
};

TEST(ApplicationStart, AsksForAttributesBeforeTheSurfaceAndLaunchesOnlyInAView) {
    const StartCase cases[] = {
        {"launched",
         true,
         true,
         ApplicationStart::Launched,
         {"attributes", "surface", "launch in a view of 320"}},
        {"no surface", true, false, ApplicationStart::NoSurface, {"attributes", "surface"}},
        {"no app", false, true, ApplicationStart::NoApplication, {}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        Harness harness;
        Director::getInstance()->setOpenGLView(nullptr);
        NotingApp* app = nullptr;
        const ApplicationStart result = startApplication(
            [&] {
                if (c.makesApp) app = new NotingApp(notes);
            },
            [&]() -> std::optional<Size> {
                notes.push_back("surface");
                if (!c.makesSurface) return std::nullopt;
                return Size(320, 480);
            });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(notes, c.notes);
        delete app;
    }
}

}  // namespace
}  // namespace eng
