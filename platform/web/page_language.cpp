/*
 * Works out each frame which language the game speaks, from the saved choice and the device's
 * code, and passes it through Module.page only when it differs from told_, the last one sent.
 */
#include "platform/web/page_language.h"

#include <emscripten.h>

#include <array>

#include "engine/director/application.h"
#include "engine/store/key_value_store.h"

// clang-format off
EM_JS(void, web_page_language, (const char* code), {
    var page = Module.page;
    if (page && page.setLanguage) page.setLanguage(UTF8ToString(code));
});
// clang-format on

namespace web {

namespace {

// In the order of the language overlay's buttons.
constexpr std::array<std::string_view, 11> kLanguages = {"ar", "zh", "en", "fr", "de", "hi",
                                                         "it", "ja", "ko", "ru", "es"};
constexpr std::string_view kFallback = "en";

}  // namespace

std::string_view gameLanguage(int stored, std::string_view device) {
    // The saved number counts from one: 5 gives index 4, "de". 0 or 12 falls through to the
    // device's language.
    if (stored >= 1 && stored <= int(kLanguages.size())) return kLanguages[size_t(stored - 1)];
    for (std::string_view code : kLanguages) {
        if (code == device) return code;
    }
    return kFallback;
}

void PageLanguage::update() {
    const int stored = eng::KeyValueStore::getInstance()->getIntegerForKey("set_language");
    const std::string device = eng::Application::getCurrentLanguageCode();
    const std::string_view code = gameLanguage(stored, device);
    // told_ starts empty and no code is empty, so the first call gets through.
    if (code == told_) return;
    told_ = code;
    web_page_language(told_.c_str());
}

}  // namespace web
