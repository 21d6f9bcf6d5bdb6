#pragma once
// What the platform wants done once the store's file has been written, such
// as copying it to storage that outlives the page. Called from the flushing
// thread; null: nothing.

namespace eng {

using StoreAfterFlush = void (*)();
void setStoreAfterFlush(StoreAfterFlush hook);
void runStoreAfterFlush();

}  // namespace eng
