// quorimbel: the game on a desktop, in a window or headless.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/automation/monkey.h"
#include "platform/automation/options.h"
#include "platform/desktop/freed_memory.h"
#include "platform/desktop/headless_main.h"
#include "platform/desktop/particle_preview_main.h"
#include "platform/desktop/window_loop.h"

namespace {

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::returnFreedImagesToTheSystem();
    const std::string program = "quorimbel";
    const automation::ParsedOptions parsed =
        automation::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), parsed.error.c_str(),
                     automation::usageText(program).c_str());
        return 2;
    }
    const automation::Options& options = parsed.options;
    if (options.help) {
        std::fputs(automation::usageText(program).c_str(), stdout);
        return 0;
    }
    if (!options.previewParticle.empty()) return desktop::runParticlePreview(options);
    if (options.monkey) return automation::runMonkey(options);

    if (!options.wantsHeadless()) {
        if (!hasDisplay()) {
            std::fprintf(stderr, "%s: no display found: running headless (the demo)\n",
                         program.c_str());
        } else if (std::optional<int> code = desktop::runWindowed(options)) {
            return *code;
        }
    }
    return desktop::runHeadless(options);
}
