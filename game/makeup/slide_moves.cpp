#include "game/makeup/slide_moves.h"

#include "engine/actions/action_manager.h"
#include "engine/actions/move.h"
#include "engine/director/director.h"
#include "engine/scene/node.h"

namespace {

// Marks the moves started here among a node's other actions.
constexpr int kSlideTag = 0x511de;

void endSlide(eng::Node* node) {
    eng::ActionManager* actions = eng::Director::getInstance()->getActionManager();
    for (eng::Action* action : actions->actionsOf(node)) {
        if (action->getTag() == kSlideTag) node->stopAction(action);
    }
}

}  // namespace

void slideTo(eng::Node* node, float seconds, eng::Vec2 to) {
    endSlide(node);
    eng::Action* slide = eng::MoveTo::create(seconds, to);
    slide->setTag(kSlideTag);
    node->runAction(slide);
}

void jumpTo(eng::Node* node, eng::Vec2 to) {
    endSlide(node);
    node->setPosition(to);
}
