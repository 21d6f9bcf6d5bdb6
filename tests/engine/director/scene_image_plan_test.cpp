#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/scene_image_plan.h"
#include "engine/director/scene_image_recorder.h"

namespace eng {
namespace {

using Images = std::vector<std::string>;

// A screen's own images first, then those of the screens that can follow
// it, nearest first, each once, however the screens loop back.
TEST(SceneImagePlan, ImagesAheadAreTheScreensOwnThenTheNearestFollowersFirst) {
    const SceneImagePlan plan = SceneImagePlan::parse(
        "scene Loading\nimage load.png\nnext Menu\n"
        "scene Menu\r\nimage menu.png\nimage shared.png\nnext Level\n"
        "scene Level\nimage level.png\nimage shared.png\nnext Spa\nnext Menu\n"
        "scene Spa\nimage spa.png\nnext Level\n"
        "image stray.png\n"  // still Spa's
        "nonsense\nnext\n");
    const struct {
        const char* scene;
        Images images;
    } cases[] = {
        {"Loading", {"load.png", "menu.png", "shared.png", "level.png", "spa.png", "stray.png"}},
        {"Level", {"level.png", "shared.png", "spa.png", "stray.png", "menu.png"}},
        {"Spa", {"spa.png", "stray.png", "level.png", "shared.png", "menu.png"}},
        {"Unknown", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plan.imagesAhead(c.scene), c.images) << c.scene;
}

// A screen is built in the frame before it starts: what is read then is
// its own; what is read while it runs (an overlay) is its own too. The
// text written reads back as the same plan.
TEST(SceneImageRecorder, CreditsImagesToTheScreenThatUsesThemAndNotesWhatFollows) {
    SceneImageRecorder recorder;
    recorder.imageRead("load.png");
    recorder.sceneStarted("Loading");
    recorder.frameStarted();
    recorder.imageRead("spinner.png");  // the loading screen's own, later
    recorder.frameStarted();
    recorder.frameStarted();
    recorder.imageRead("menu.png");                 // the menu is built
    recorder.imageRead("/somewhere/particle.png");  // a full path is not shipped
    recorder.frameStarted();
    recorder.sceneStarted("Menu");
    recorder.frameStarted();
    recorder.frameStarted();
    recorder.imageRead("overlay.png");
    recorder.imageRead("menu.png");  // read again after eviction: once
    recorder.frameStarted();
    recorder.frameStarted();
    recorder.sceneStarted("Loading");

    EXPECT_EQ(recorder.text(),
              "scene Loading\nimage load.png\nimage spinner.png\nnext Menu\n"
              "scene Menu\nimage menu.png\nimage overlay.png\nnext Loading\n");
    EXPECT_EQ(SceneImagePlan::parse(recorder.text()).imagesAhead("Menu"),
              (Images{"menu.png", "overlay.png", "load.png", "spinner.png"}));
}

}  // namespace
}  // namespace eng
