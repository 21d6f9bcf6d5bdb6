#include "engine/director/application.h"

#include <SDL.h>

#include <cstdlib>
#include <mutex>

#include "engine/director/language_code.h"

namespace eng {
namespace {

struct Registry {
    std::mutex mutex;
    Application* current = nullptr;
    std::string languageOverride;
    Application::SurfaceAttributes surface{8, 8, 8, 8, 24, 8};
};

Registry& registry() {
    static Registry r;
    return r;
}

// The locale variables in the order that decides the language of messages.
std::string localeFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

// Desktops that keep the language elsewhere (not in the environment).
std::string localeFromSystem() {
    std::string result;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) result = locales[0].language;
        SDL_free(locales);
    }
    return result;
}

}  // namespace

Application::Application() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.current = this;
}

Application::~Application() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (r.current == this) r.current = nullptr;
}

Application* Application::getInstance() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.current;
}

std::string Application::getCurrentLanguageCode() {
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        if (!r.languageOverride.empty()) return r.languageOverride;
    }
    std::string locale = localeFromEnvironment();
    if (locale.empty()) locale = localeFromSystem();
    return languageFromLocale(locale);
}

void Application::setLanguageOverride(const std::string& code) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.languageOverride = code;
}

void Application::setSurfaceAttributes(SurfaceAttributes a) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.surface = a;
}

Application::SurfaceAttributes Application::surfaceAttributes() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.surface;
}

}  // namespace eng
