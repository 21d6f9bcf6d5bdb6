#include "platform/app_start.h"

#include "engine/base/log.h"
#include "game/app/Game_app.h"

void quorimbel_native_start(void* /*env*/) {
    eng::logTagged(eng::LogLevel::Debug, "main", "%s", __func__);
    // Lives until the process ends; the platform reaches it as the current
    // application.
    new Game_app;
}
