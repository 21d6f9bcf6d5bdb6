/*
 * Fades a node from its current opacity to a given one, from 0 to 255.
 */
#pragma once
#include <cstdint>

#include "engine/actions/action.h"

namespace eng {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    const char* typeName() const override { return "FadeTo"; }

private:
    // end_ comes from create(); start_ is read anew at each start.
    uint8_t end_ = 255, start_ = 255;
};

}  // namespace eng
