/*
 * Presses a real image button through the harness and checks who hears the touch: the button's
 * callback or a listener on the layer behind it. Both write into one list of strings, so a single
 * comparison shows what fired, in what order, and that nothing else did. The fixture builds the
 * whole tree before the scene runs; each test then changes one thing and sends touches. A touch
 * the menu takes is swallowed, so "screen began" in the list means the menu let it through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/testing/harness.h"
#include "tests/engine/support/harness_fixture.h"
#include "tests/engine/support/test_images.h"

namespace eng {
namespace {

using eng::testing::TempFolder;
using eng::testing::writePng;

// A menu with one 60 x 40 button at (200, 300), inside a holder node, on a
// layer whose own listener stands for the screen behind the menu.
class MenuTest : public testing::HarnessFixture {
protected:
    void SetUp() override {
        // The images and the asset folder have to be ready before harness() is first called and
        // the sprites are loaded by bare file name.
        ASSERT_TRUE(writePng(folder_.file("button.png"), 60, 40, Color4B{200, 0, 0, 255}));
        ASSERT_TRUE(writePng(folder_.file("button_down.png"), 60, 40, Color4B{0, 200, 0, 255}));
        options.assetDir = folder_.path();
        harness();

        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        holder_ = Node::create();
        layer->addChild(holder_);
        item_ = MenuItemImage::create("button.png", "button_down.png",
                                      [this](Ref*) { events_.push_back("pressed"); });
        item_->setPosition(Vec2(200, 300));
        menu_ = Menu::create(item_);
        holder_->addChild(menu_);

        auto* screen = EventListenerTouchOneByOne::create();
        screen->onTouchBegan = [this](Touch*, Event*) {
            events_.push_back("screen began");
            // Claiming the touch is what brings the matching end, so a touch that reaches the
            // screen leaves two entries.
            return true;
        };
        screen->onTouchEnded = [this](Touch*, Event*) { events_.push_back("screen ended"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            screen, layer);
        harness().runScene(scene);
    }

    TempFolder folder_;
    Node* holder_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemImage* item_ = nullptr;
    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(MenuTest, APressShowsTheSelectedImageAndFiresOnRelease) {
    EXPECT_EQ(item_->getContentSize(), Size(60, 40));
    // The button is centred on (200, 300), so it covers x 170 to 230 and y 280 to 320; this point
    // is one unit inside both edges.
    harness().touchDown(Vec2(229, 319));  // inside, near the top-right corner
    EXPECT_TRUE(item_->isSelected());
    EXPECT_TRUE(item_->getSelectedImage()->isVisible());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());
    EXPECT_TRUE(events_.empty());  // swallowed; nothing fired yet
    harness().touchUp(Vec2(229, 319));
    EXPECT_EQ(events_, (Events{"pressed"}));
    EXPECT_FALSE(item_->isSelected());
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
}

TEST_F(MenuTest, ATouchThatLeavesTheItemDoesNotPressIt) {
    harness().touchDown(Vec2(200, 300));
    // Moving off the item drops the highlight at once, before the finger is lifted.
    harness().touchMove(Vec2(400, 300));
    EXPECT_FALSE(item_->isSelected());
    harness().touchUp(Vec2(400, 300));
    // Ended elsewhere without any move in between.
    harness().touchDown(Vec2(200, 300));
    // With no move to clear the selection, the release itself has to check where it happened. The
    // empty list also shows that the screen behind heard neither touch.
    harness().touchUp(Vec2(400, 300));
    EXPECT_TRUE(events_.empty());
}

struct BlockCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the nodes
    // they may change as arguments.
    void (*apply)(Node* holder, Menu* menu, MenuItemImage* item);
};

// Each of these makes the menu let the touch through to the screen behind,
// and the button must not fire.
const BlockCase kBlockCases[] = {
    {"hidden_item", [](Node*, Menu*, MenuItemImage* item) { item->setVisible(false); }},
    {"disabled_item", [](Node*, Menu*, MenuItemImage* item) { item->setEnabled(false); }},
    {"hidden_menu", [](Node*, Menu* menu, MenuItemImage*) { menu->setVisible(false); }},
    {"disabled_menu", [](Node*, Menu* menu, MenuItemImage*) { menu->setEnabled(false); }},
    {"hidden_ancestor", [](Node* holder, Menu*, MenuItemImage*) { holder->setVisible(false); }},
    {"item_scaled_to_0", [](Node*, Menu*, MenuItemImage* item) { item->setScale(0); }},
};

// MenuTest is already a gtest fixture, so only the parameter interface is added. The leading ::
// matters, because a plain testing inside eng means eng::testing.
class MenuBlockTest : public MenuTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(MenuBlockTest, TheTouchGoesToTheScreenBehind) {
    // Applied after the scene has started, so the menu must look at the current state when the
    // touch arrives.
    GetParam().apply(holder_, menu_, item_);
    harness().touchDown(Vec2(210, 310));
    harness().touchUp(Vec2(210, 310));
    EXPECT_EQ(events_, (Events{"screen began", "screen ended"}));
}

INSTANTIATE_TEST_SUITE_P(Blocks, MenuBlockTest, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, AMissOnTheMenuGoesToTheScreenBehind) {
    harness().touchDown(Vec2(231, 300));  // just right of the button
    harness().touchUp(Vec2(231, 300));
    EXPECT_EQ(events_, (Events{"screen began", "screen ended"}));
}

TEST_F(MenuTest, InputSwitchedOffWhileHeldDropsThePressAndClearsTheHighlight) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    harness().touchDown(Vec2(200, 300));
    dispatcher->setEnabled(false);
    harness().touchUp(Vec2(200, 300));
    // The release was dropped with input off, so the highlight must be cleared by some other way
    // than the normal end of a touch.
    EXPECT_FALSE(item_->isSelected());
    dispatcher->setEnabled(true);
    harness().tap(Vec2(200, 300));  // and the menu takes the next press
    EXPECT_EQ(events_, (Events{"pressed"}));
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
    item_->setCallback([this](Ref*) {
        events_.push_back("pressed");
        // Removal comes last because it may free the menu and its item while their callback is
        // still running. Afterwards menu_ and item_ must be treated as gone.
        menu_->removeFromParent();
    });
    harness().tap(Vec2(200, 300));
    // A frame passes so that any clean-up put off during the dispatch is done before the second
    // tap, which now finds no menu and reaches the screen.
    harness().frame();
    EXPECT_EQ(events_, (Events{"pressed"}));
    harness().tap(Vec2(200, 300));
    EXPECT_EQ(events_, (Events{"pressed", "screen began", "screen ended"}));
}

}  // namespace
}  // namespace eng
