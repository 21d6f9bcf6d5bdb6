#pragma once
// Called by the platform when the native part of the app starts, with the
// native-interface environment (unused). Creates the one app object, which
// registers itself as the current application.
void quorimbel_native_start(void* env);
