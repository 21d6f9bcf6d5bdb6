/*
 * Keeps the timers of all nodes in one vector and runs them from update(), per-frame update
 * callbacks first, then interval timers, both in the order they were added. Killing a timer only
 * marks it dead; compact() erases the entry later, since the loops and fire() address timers by
 * index while callbacks run. owners_ counts live timers per node, so a question about a node
 * without any skips the scan.
 */
#include "engine/scheduler/scheduler.h"

#include <algorithm>
#include <climits>

#include "engine/actions/action_manager.h"
#include "engine/director/current_director.h"
#include "engine/director/director.h"

namespace eng {

namespace {
// A timer this close to its mark has reached it; the sliver is carried as a
// negative remainder, so nothing drifts.
constexpr double kDueTolerance = 1e-6;

bool forever(unsigned repeat) {
    return repeat == Node::kRepeatForever;
}
}  // namespace

// The result points into timers_ and goes stale at the next add() or compact(). For update timers
// fn is ignored.
Scheduler::Timer* Scheduler::findLive(const Node* target, Selector fn, bool isUpdate) {
    if (!owners_.count(target)) return nullptr;
    for (Timer& timer : timers_) {
        if (!timer.dead && timer.target == target && timer.isUpdate == isUpdate &&
            (isUpdate || timer.fn == fn)) {
            return &timer;
        }
    }
    return nullptr;
}

void Scheduler::add(const Timer& timer) {
    // Erasing is put off until it pays: 17 dead of 30 entries are compacted, 17 dead of 40 are
    // not. During update() it would shift the indices in use.
    if (!inUpdate_ && dead_ > 16 && dead_ * 2 > timers_.size()) compact();
    timers_.push_back(timer);
    ++live_;
    ++owners_[timer.target];
}

// Keeps live_, dead_ and owners_ in step. Killing twice changes nothing, which unscheduleAll()
// relies on when it meets dead entries. Afterwards the target may be destroyed, so a dead timer's
// pointer must not be followed.
void Scheduler::kill(Timer& timer) {
    if (timer.dead) return;
    timer.dead = true;
    --live_;
    ++dead_;
    auto owner = owners_.find(timer.target);
    if (owner != owners_.end() && --owner->second == 0) owners_.erase(owner);
}

void Scheduler::compact() {
    std::erase_if(timers_, [](const Timer& timer) { return timer.dead; });
    dead_ = 0;
}

void Scheduler::schedule(Node* target, Selector fn, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (!target || !fn) return;
    if (Timer* existing = findLive(target, fn, false)) {
        // Asking again keeps the timer where it is: a pending one-shot is
        // not pushed back.
        existing->interval = std::max(interval, 0.f);
        return;
    }
    Timer timer;
    timer.target = target;
    timer.fn = fn;
    timer.interval = std::max(interval, 0.f);
    timer.delay = std::max(delay, 0.f);
    timer.repeat = repeat;
    timer.paused = paused;
    // With no delay the first call comes after one interval; otherwise it comes when the delay
    // ends. Delay 2 and interval 0.5 give calls at 2, 2.5 and 3.
    timer.waiting = timer.delay > 0.f;
    add(timer);
}

void Scheduler::unschedule(Node* target, Selector fn) {
    if (Timer* timer = findLive(target, fn, false)) kill(*timer);
}

void Scheduler::unscheduleAll(Node* target) {
    if (!owners_.count(target)) return;
    for (Timer& timer : timers_) {
        if (timer.target == target) kill(timer);
    }
}

bool Scheduler::isScheduled(const Node* target, Selector fn) const {
    return const_cast<Scheduler*>(this)->findLive(target, fn, false) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (!target || findLive(target, nullptr, true)) return;
    Timer timer;
    timer.target = target;
    timer.repeat = Node::kRepeatForever;
    timer.paused = paused;
    timer.isUpdate = true;
    add(timer);
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Timer* timer = findLive(target, nullptr, true)) kill(*timer);
}

void Scheduler::setPaused(Node* target, bool paused) {
    if (!owners_.count(target)) return;
    for (Timer& timer : timers_) {
        if (timer.target == target && !timer.dead) timer.paused = paused;
    }
}

void Scheduler::pauseTarget(Node* target) {
    setPaused(target, true);
}

void Scheduler::resumeTarget(Node* target) {
    setPaused(target, false);
}

size_t Scheduler::timerCount() const {
    return live_;
}

// Target and selector are copied out because a callback that schedules may reallocate timers_ and
// invalidate the reference. With repeat 2, the third call raises fired to 3 and kills the timer
// just before it runs. The count stops at UINT_MAX instead of wrapping to 0.
bool Scheduler::fire(size_t index, float dt) {
    Timer& timer = timers_[index];
    if (timer.fired < UINT_MAX) ++timer.fired;
    Node* target = timer.target;
    const Selector fn = timer.fn;
    // Done before the call, so the callback may ask for itself again.
    if (!forever(timer.repeat) && timer.fired > timer.repeat) kill(timer);
    (target->*fn)(dt);
    // The callback may have grown the vector: look again by index.
    return !timers_[index].dead && !timers_[index].paused;
}

void Scheduler::runTimer(size_t index, float dt) {
    timers_[index].elapsed += dt;
    if (timers_[index].waiting) {
        Timer& timer = timers_[index];
        if (timer.elapsed + kDueTolerance < timer.delay) return;
        // Time beyond the delay counts towards the first interval: delay 1, interval 0.4 and
        // elapsed 1.5 fire once for the delay, once for the interval, and leave 0.1.
        timer.elapsed -= timer.delay;
        timer.waiting = false;
        if (!fire(index, timer.delay)) return;
        if (timers_[index].interval <= kDueTolerance) {
            timers_[index].elapsed = 0;
            return;  // every-frame timers fire once a frame
        }
    } else if (timers_[index].interval <= kDueTolerance) {
        timers_[index].elapsed = 0;
        fire(index, dt);
        return;
    }
    // Fire once per interval passed and keep the remainder: no drift.
    while (timers_[index].interval > kDueTolerance &&
           timers_[index].elapsed + kDueTolerance >= timers_[index].interval) {
        // Read afresh on each pass, since the callback may have rescheduled itself with another
        // interval. The callback gets this interval, not the frame's dt.
        const float interval = timers_[index].interval;
        timers_[index].elapsed -= interval;
        if (!fire(index, interval)) return;
    }
}

void Scheduler::update(float dt) {
    if (Director* director = currentDirector(); director && director->getScheduler() == this) {
        if (ActionManager* actions = director->getActionManager()) actions->markClockAdvanced();
    }
    inUpdate_ = true;
    // Timers added by callbacks wait for the next frame.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        const Timer& timer = timers_[i];
        // Checked just before each call, so a timer killed or paused by an earlier callback is
        // skipped in this same frame.
        if (timer.dead || timer.paused || !timer.isUpdate) continue;
        timer.target->update(dt);
    }
    for (size_t i = 0; i < count; ++i) {
        const Timer& timer = timers_[i];
        if (timer.dead || timer.paused || timer.isUpdate) continue;
        runTimer(i, dt);
    }
    inUpdate_ = false;
    if (dead_ > 0) compact();
}

}  // namespace eng
