/*
 * Checks the application object's static side: which instance is current, the stored surface
 * attributes and the choice of language. The language comes from an override or else from three
 * locale variables in a fixed order, reduced to a short code with "en" as the fallback. All of
 * this is state of the whole process, so the tests put it back for those that follow.
 */
#include "engine/director/application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/director/language_code.h"

using eng::Application;

namespace {

struct TestApp : Application {
    bool applicationDidFinishLaunching() override { return true; }
};

// Sets locale variables for one test and puts the old ones back.
class LocaleEnvironment {
public:
    // Starts the test with the three variables unset, whatever the machine has.
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = getenv(name);
            // Copies the text, as the pointer from getenv may not survive the changes below. An
            // unset variable is stored as nullopt, apart from one that is set but empty.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        for (auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
        // The override is static as well and would carry over into later tests.
        Application::setLanguageOverride("");
    }
    // In order of precedence; the language test pairs its values with these names by index.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(Application, TheNewestAppIsCurrentUntilItIsDestroyed) {
    // Holds only if no other test has left an application alive.
    EXPECT_EQ(Application::getInstance(), nullptr);
    auto first = std::make_unique<TestApp>();
    EXPECT_EQ(Application::getInstance(), first.get());
    auto second = std::make_unique<TestApp>();
    EXPECT_EQ(Application::getInstance(), second.get());
    first.reset();  // not the current one: changes nothing
    EXPECT_EQ(Application::getInstance(), second.get());
    second.reset();
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(Application, SurfaceAttributesAreKept) {
    Application::setSurfaceAttributes({5, 6, 5, 0, 16, 0});
    auto a = Application::surfaceAttributes();
    // The initialiser is positional: green is the second value and depth the fifth.
    EXPECT_EQ(a.green, 6);
    EXPECT_EQ(a.depth, 16);
    Application::setSurfaceAttributes({8, 8, 8, 8, 24, 8});
}

TEST(Language, FromLocaleNames) {
    // The language ends at "_", "-", "@" or "." and is put in lower case, as "EN_us" shows. Names
    // that give no language of at least two letters, such as "x" or "12_34", fall back to "en",
    // and so do "C" and "POSIX".
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"pt-BR", "pt"},   {"zh_TW", "zh"}, {"sr@latin", "sr"},
        {"EN_us", "en"},       {"fil_PH", "fil"}, {"ar", "ar"},    {"C", "en"},
        {"POSIX", "en"},       {"C.UTF-8", "en"}, {"", "en"},      {"x", "en"},
        {"12_34", "en"},
    };
    for (auto [locale, code] : cases)
        EXPECT_EQ(eng::languageFromLocale(locale), code) << locale;
}

TEST(Language, EnvironmentInItsOrderAndOverrideFirst) {
    LocaleEnvironment env;
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* code;
    };
    const Case cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", "ja"},
        {nullptr, "fr_FR", "de_DE", "fr"},
        {"es_ES", "fr_FR", "de_DE", "es"},
        {"", "", "ru_RU", "ru"},  // empty variables do not count
        {nullptr, nullptr, "C", "en"},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        // Sets or unsets all three variables in each round, so nothing remains from the case
        // before.
        for (int i = 0; i < 3; ++i) {
            if (values[i]) {
                setenv(LocaleEnvironment::kNames[i], values[i], 1);
            } else {
                unsetenv(LocaleEnvironment::kNames[i]);
            }
        }
        EXPECT_EQ(Application::getCurrentLanguageCode(), c.code) << c.code;
    }
    // LANG is still "C" from the last case, which alone would give "en".
    Application::setLanguageOverride("hi");
    EXPECT_EQ(Application::getCurrentLanguageCode(), "hi");
    Application::setLanguageOverride("");
    EXPECT_EQ(Application::getCurrentLanguageCode(), "en");
}
