#pragma once
// The host reports an earned rewarded video: the item touched last in the
// makeup scene and in the dress-up scene (if any) are unlocked for good.
//
// Safe from any thread and in any state of the app (background, before the
// first scene, during a scene change). When it returns the unlock is on disk.
// It touches neither the director nor a scene: the screens see the unlock
// when they next read the store.
#include <string>
#include <vector>

void callCppMethod();

// The unlock keys callCppMethod() would write if called now (none, one or
// two); changes nothing. A host that must record the reward before handing
// it over names these.
std::vector<std::string> rewardKeys();
