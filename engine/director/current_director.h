#pragma once

namespace eng {

class ActionManager;
class Director;
class EventDispatcher;
class Scheduler;

// The director if one exists, without creating one: destructors and clean-up
// paths run during teardown, when making a fresh director would be wrong.
Director* currentDirector();
Scheduler* currentScheduler();
ActionManager* currentActionManager();
EventDispatcher* currentDispatcher();

}  // namespace eng
