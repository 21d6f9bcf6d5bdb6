#include "platform/automation/monkey.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/testing/temporary_folder.h"
#include "platform/automation/headless_runner.h"
#include "platform/automation/monkey_alarm.h"
#include "platform/automation/monkey_dice.h"
#include "platform/automation/monkey_guide.h"
#include "platform/automation/options.h"
#include "platform/automation/screen_census.h"
#include "platform/automation/toddler.h"
#include "platform/automation/transcript.h"

namespace automation {

namespace {

constexpr double kCheckEvery = 120;       // simulated seconds between proofs
constexpr double kCheckLimit = 30;        // to reach the level screen
constexpr double kInputGuardLimit = 5;    // for its input to come back on
constexpr double kWatchdogSeconds = 120;  // real seconds without a gesture ending

// What a long run should have shown; any of them missing is reported.
constexpr const char* kScreens[] = {
    "Loading_Screen",
    "HelloWorld",
    "HelloWorld + LanguageSelection",
    "HelloWorld + Baby_setting_panel",
    "level_screen",
    "level_screen + Rate_Us_Popup_screen",
    "spa_screen_playarea",
    "spa_screen_playarea + Setting_Playarea",
    "Makeup_screen_playarea",
    "Makeup_screen_playarea + Setting_Playarea",
    "Dressup_playarea",
    "Dressup_playarea + Setting_Playarea",
};

// FNV-1a over what the run saw, to show that a seed repeats.
class Fingerprint {
public:
    void add(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xff;
            hash_ *= 0x100000001b3ull;
        }
    }
    void add(const std::string& text) {
        for (unsigned char c : text) {
            hash_ ^= c;
            hash_ *= 0x100000001b3ull;
        }
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

class MonkeyRun {
public:
    MonkeyRun(const Options& options, Transcript& transcript)
        : seed_(*options.monkey),
          end_(double(options.minutes) * 60),
          dice_(seed_),
          game_(options, transcript),
          transcript_(transcript),
          toddler_(game_, dice_),
          watchdog_("monkey: FAILED with seed " + std::to_string(seed_), kWatchdogSeconds) {}

    int run();

private:
    enum class Plan { PlayOn, MainMenu, LevelScreen, Spa, Makeup, Wardrobe, Count };
    bool guide(Plan plan);
    // A long stay is not interrupted by the proofs: it ends with one.
    void playFor(double seconds, bool settled, bool longStay);
    bool check();
    int fail(const std::string& what);
    std::string minute() const;
    void printSummary() const;

    uint64_t seed_;
    double end_;
    MonkeyDice dice_;
    HeadlessRunner game_;
    Transcript& transcript_;
    Toddler toddler_;
    MonkeyWatchdog watchdog_;
    ScreenTally tally_;
    Fingerprint fingerprint_;
    double nextCheck_ = kCheckEvery;
    long checks_ = 0;
    bool failedCheck_ = false;
};

std::string MonkeyRun::minute() const {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", game_.time() / 60);
    return text;
}

int MonkeyRun::fail(const std::string& what) {
    const long minutes = long(game_.time() / 60) + 1;
    std::printf(
        "monkey: FAILED with seed %llu at simulated minute %s on %s: %s; repeat with "
        "--monkey %llu --minutes %ld\n",
        static_cast<unsigned long long>(seed_), minute().c_str(), shownScreen().c_str(),
        what.c_str(), static_cast<unsigned long long>(seed_), minutes);
    std::fflush(stdout);
    return 1;
}

bool MonkeyRun::guide(Plan plan) {
    switch (plan) {
        case Plan::PlayOn:
        case Plan::Count:
            return true;
        case Plan::MainMenu:
            return reachMainMenu(game_, kCheckLimit);
        case Plan::LevelScreen:
            return reachLevelScreen(game_, kCheckLimit);
        case Plan::Spa:
            return openPlayArea(game_, PlayAreaChoice::Spa, kCheckLimit);
        case Plan::Makeup:
            return openPlayArea(game_, PlayAreaChoice::Makeup, kCheckLimit);
        case Plan::Wardrobe:
            return openPlayArea(game_, PlayAreaChoice::Wardrobe, kCheckLimit);
    }
    return true;
}

// The proof that the game still answers: from wherever it is, the level
// screen can be reached, and it takes touches again once its guards end.
bool MonkeyRun::check() {
    ++checks_;
    if (!reachLevelScreen(game_, kCheckLimit)) return false;
    const double end = game_.time() + kInputGuardLimit;
    const eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
    while (!input->isEnabled() && game_.time() < end)
        game_.harness().frame();
    return input->isEnabled();
}

void MonkeyRun::playFor(double seconds, bool settled, bool longStay) {
    const double until = std::min(game_.time() + seconds, end_);
    while (game_.time() < until && !game_.ended()) {
        const std::string screen = shownScreen();
        const double before = game_.time();
        toddler_.play(settled);
        tally_.add(screen, game_.time() - before);
        fingerprint_.add(transcript_.size());
        fingerprint_.add(screen);
        watchdog_.beat(screen + " at simulated minute " + minute());
        if (!longStay && game_.time() >= nextCheck_) {
            nextCheck_ = game_.time() + kCheckEvery;
            if (!check()) {
                failedCheck_ = true;
                return;
            }
        }
    }
}

int MonkeyRun::run() {
    if (!game_.launch()) return fail("the game did not start");
    // The first session plays where the game starts: on the loading screen.
    for (bool first = true; game_.time() < end_; first = false) {
        const auto plan = first ? Plan::PlayOn : Plan(dice_.below(int(Plan::Count)));
        if (!guide(plan)) return fail("could not be taken where it was asked to go");
        // Now and then a long stay, for what builds up over an hour on one screen.
        const bool longStay = dice_.chance(0.05);
        playFor(longStay ? dice_.between(1200.0, 6000.0) : dice_.between(30.0, 240.0),
                plan != Plan::PlayOn, longStay);
        if (longStay && !failedCheck_ && !game_.ended()) {
            nextCheck_ = game_.time() + kCheckEvery;
            failedCheck_ = !check();
        }
        if (failedCheck_) return fail("the level screen could not be reached or took no touch");
        if (game_.ended()) return fail("the game ended");
        transcript_.forget();
    }
    if (!check()) return fail("at the end, the level screen could not be reached or took no touch");
    printSummary();
    return 0;
}

void MonkeyRun::printSummary() const {
    const ToddlerCounts& c = toddler_.counts();
    std::string unseen;
    for (const char* screen : kScreens) {
        if (!tally_.seconds().count(screen))
            unseen += std::string(unseen.empty() ? "" : ", ") + screen;
    }
    std::printf(
        "monkey: seed %llu, %.1f simulated minutes, no failure: %ld checks passed, %ld "
        "gestures (%ld taps, %ld drags, %ld holds, %ld back keys, %ld trips to the "
        "background), %ld rewards on the main thread and %ld from other threads; "
        "screens: %s; not seen: %s; fingerprint %016llx\n",
        static_cast<unsigned long long>(seed_), game_.time() / 60, checks_, c.gestures, c.taps,
        c.drags, c.holds, c.backs, c.trips, c.mainThreadRewards, c.otherThreadRewards,
        tally_.text().c_str(), unseen.empty() ? "none" : unseen.c_str(),
        static_cast<unsigned long long>(fingerprint_.value()));
    std::fflush(stdout);
}

}  // namespace

int runMonkey(const Options& given) {
    Options options = given;
    options.headless = true;
    options.seed = *given.monkey;
    // A video the child asks for is watched, so rewards come as on a phone.
    if (!options.reward) options.reward = RewardMode::Watch;
    // The saved game of a monkey run is its own, unless the command line names one.
    eng::TemporaryFolder store("quorimbel-monkey");
    if (options.dataDir.empty()) options.dataDir = store.path();

    const unsigned long long seed = *given.monkey;
    std::fprintf(stderr, "monkey: seed %llu, %g simulated minutes\n", seed,
                 double(options.minutes));
    char note[128];
    std::snprintf(note, sizeof note, "\nmonkey: FAILED with seed %llu (the process died)\n", seed);
    setDyingNote(note);

    // The whole transcript, for looking into a failure found by a seed.
    const char* echo = std::getenv("QUORIMBEL_MONKEY_TRANSCRIPT");
    Transcript transcript(echo && *echo == '1' ? stderr : nullptr);
    int code = MonkeyRun(options, transcript).run();
    setDyingNote("");
    return code;
}

}  // namespace automation
