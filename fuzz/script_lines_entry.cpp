#include <string_view>

#include "fuzz/fuzz_entries.h"
#include "platform/automation/script_command.h"

namespace fuzzing {

int scriptLines(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        automation::parseScriptLine(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}

}  // namespace fuzzing
