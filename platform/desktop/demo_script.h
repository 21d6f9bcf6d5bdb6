#pragma once
// The demo's script (platform/desktop/demo.script), built into the program.

namespace desktop {

const char* demoScript();

}  // namespace desktop
