#include "platform/web/web_saves.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/store/key_value_store.h"
#include "engine/store/store_format.h"
#include "game/app/reward_callback.h"

// clang-format off
EM_JS(void, web_saves_written, (const char* lines), {
    Module.saves && Module.saves.written(UTF8ToString(lines));
});
EM_JS(char*, web_saves_incoming, (), {
    return stringToNewUTF8((Module.saves && Module.saves.incoming) || "");
});
EM_JS(void, web_saves_take_starting, (), {
    Module.saves && Module.saves.takeStarting();
});
EM_JS(void, web_saves_started, (), {
    Module.saves && Module.saves.gameStarted();
});
// clang-format on

extern "C" void web_store_merge();

namespace web {

void saveWrittenKeys(const std::vector<eng::StoreChange>& written) {
    std::string lines;
    for (const eng::StoreChange& change : written) {
        // A default goes where the browser has no value for the key yet.
        if (change.onlyIfAbsent) lines += '?';
        lines += eng::encodeStoreLine(change.record);
        lines += '\n';
    }
    web_saves_written(lines.c_str());
}

void savesTakeStored() {
    web_saves_take_starting();
    web_store_merge();
}

void savesGameStarted() {
    web_saves_started();
}

}  // namespace web

// The page calls these (page/saves.js). A text handed back stays valid until
// the next call.
extern "C" {

// Takes the keys the page read from the browser's storage (other tabs' saves).
// A record the store cannot read is dropped alone, never the whole set.
EMSCRIPTEN_KEEPALIVE void web_store_merge() {
    char* text = web_saves_incoming();
    std::vector<std::string> bad;
    std::vector<eng::StoreRecord> records = eng::decodeEachStoreLine(text ? text : "", bad);
    for (const std::string& line : bad)
        eng::logTagged(eng::LogLevel::Warning, "web", "Saved record unreadable, left out: \"%s\"",
                       line.c_str());
    eng::KeyValueStore::getInstance()->merge(records);
    std::free(text);
}

// Every key the game holds, one record line each.
EMSCRIPTEN_KEEPALIVE const char* web_store_lines() {
    static std::string lines;
    lines.clear();
    for (const eng::StoreRecord& r : eng::KeyValueStore::getInstance()->records())
        lines += eng::encodeStoreLine(r) + '\n';
    return lines.c_str();
}

// The record lines a reward would write now, for the page to keep before the
// game is told.
EMSCRIPTEN_KEEPALIVE const char* web_reward_keys() {
    static std::string lines;
    lines.clear();
    for (const std::string& key : rewardKeys())
        lines += eng::encodeStoreLine(eng::StoreRecord{key, true, 1}) + '\n';
    return lines.c_str();
}
}
