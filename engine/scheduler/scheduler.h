#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace eng {

// Timers of nodes' member callbacks. A timer fires when its interval has
// elapsed (interval 0: every frame), after an initial delay, `repeat` + 1
// times (Node::kRepeatForever: forever). Scheduling a selector that is
// already scheduled on that node keeps the existing timer (its interval is
// updated; a pending one-shot stays pending). Timers of a node that is not
// running are paused; a removed (cleaned-up) or destroyed node loses its timers.
// Callbacks may schedule and unschedule freely, also themselves.
class Scheduler {
public:
    void schedule(Node* target, Selector fn, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(Node* target, Selector fn);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, Selector fn) const;
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Runs update() callbacks, then timers, then the action manager is
    // stepped by the director.
    void update(float dt);
    size_t timerCount() const;

private:
    struct Timer {
        Node* target = nullptr;
        Selector fn = nullptr;
        float interval = 0;
        double elapsed = 0;  // double: a timer must not drift over hours
        float delay = 0;
        unsigned repeat = 0;
        unsigned fired = 0;
        bool paused = false;
        bool dead = false;
        bool isUpdate = false;
        bool waiting = false;  // the initial delay has not passed yet
    };
    Timer* findLive(const Node* target, Selector fn, bool isUpdate);
    void add(const Timer& timer);
    void kill(Timer& timer);
    void setPaused(Node* target, bool paused);
    void runTimer(size_t index, float dt);
    // Fires timers_[index]; false when the timer is gone afterwards.
    bool fire(size_t index, float dt);
    void compact();

    std::vector<Timer> timers_;
    // Live timers per node: most nodes have none, and they get asked on every
    // removal.
    std::unordered_map<const Node*, uint32_t> owners_;
    size_t live_ = 0;
    size_t dead_ = 0;
    bool inUpdate_ = false;
};

}  // namespace eng
