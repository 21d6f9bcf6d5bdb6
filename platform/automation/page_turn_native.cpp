/*
 * Both calls are empty, so a run goes on without pauses.
 */
#include "platform/automation/page_turn.h"

namespace automation {

void pageTurn(long long) {}

void setPageTurnDrawing(void (*)()) {}

}  // namespace automation
