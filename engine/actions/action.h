#pragma once
#include "engine/base/ref.h"

namespace eng {

class Node;

// Something a node does over time. The action manager calls step(dt) once a
// frame; a finished action is released.
class Action : public Ref {
public:
    virtual bool init() { return true; }
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt; the default drives update(progress) of interval actions.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }
    // progress in [0, 1]
    virtual void update(float /*progress*/) {}
    // A fresh copy (sequences and repeats need to restart their parts).
    virtual Action* clone() const = 0;
    Node* getTarget() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    virtual const char* typeName() const { return "Action"; }

protected:
    friend class ActionManager;
    int tag_ = -1;  // first: it fits beside the reference count
    Node* target_ = nullptr;
    // The action that this one's next step runs, when it drives another
    // (repeats, sequences, easings); the manager fetches it from memory early.
    Action* driven_ = nullptr;
};

// An action with a duration. Instant actions have duration 0.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    // Time of the last step that a finished action did not use; sequences and
    // repeats hand it to what comes next. Slightly negative when the end was
    // reached within rounding.
    float getLeftover() const { return leftover_; }

protected:
    float duration_ = 0.f;
    float leftover_ = 0.f;
};

// Runs update(elapsed / duration) each step; done when elapsed >= duration,
// after exactly one update(1). A step of dt 0 only records the start
// (elapsed 0, update(0)) unless the duration is 0; otherwise it advances by
// dt like every other step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0.f;
    bool firstTick_ = true;

private:
    bool finished_ = false;
    float perSecond_ = 0.f;  // 1 / duration, fixed when started
    // Summed in double so long actions end on the frame they should.
    double clock_ = 0.0;
};

// Happens at once on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;

protected:
    bool done_ = false;
};

}  // namespace eng
