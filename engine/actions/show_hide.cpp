#include "engine/actions/show_hide.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace eng {

Show* Show::create() {
    return createObject<Show>();
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Action* Show::clone() const {
    return Show::create();
}

Hide* Hide::create() {
    return createObject<Hide>();
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Action* Hide::clone() const {
    return Hide::create();
}

}  // namespace eng
