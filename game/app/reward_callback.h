#pragma once
// The host reports an earned rewarded video: the item touched last in the
// makeup scene and in the dress-up scene (if any) are unlocked for good.
//
// Safe from any thread. On the main thread the unlock happens at once;
// elsewhere it is handed to the main thread and happens at the start of the
// next frame, so the game's variables are only ever read where they are
// written.
void callCppMethod();
