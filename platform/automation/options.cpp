/*
 * Turns command line arguments into Options and builds the help text. parseOptions walks the
 * arguments once, looks each name up in the optionDefs table and lets that entry's apply store the
 * value or answer why it is wrong. The first error ends the walk. Rules that span several options
 * wait for checkCombination after the walk, so they do not depend on argument order. A new option
 * needs a table entry and, separately, its lines in usageText.
 */
#include "platform/automation/options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/base/parse_number.h"
#include "platform/sdl_shared/host_methods.h"

namespace automation {

using sdl_shared::findHostMethod;
using sdl_shared::HostMethod;
using sdl_shared::kHostMethods;

namespace {

// Whole text or nothing: "12x" is not a number.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    // Refuses an empty text up front, as from "--seed=" or the missing width in "x768".
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = eng::fromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x: "576x768" gives 576 and 768, while "576x768x2" fails because "768x2" is
// not a whole number. Both sides must be 1 to 16384, and out is left untouched on failure.
bool parseSize(std::string_view text, PixelSize& out) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    constexpr int kMaxSide = 16384;
    PixelSize s;
    if (!parseNumber(text.substr(0, x), s.width) || !parseNumber(text.substr(x + 1), s.height)) {
        return false;
    }
    if (s.width < 1 || s.height < 1 || s.width > kMaxSide || s.height > kMaxSide) return false;
    out = s;
    return true;
}

// Feeds the error for a bad --host-missing, so the message follows the table of methods.
std::string knownHostMethods() {
    std::string list;
    for (const HostMethod& m : kHostMethods) {
        if (!list.empty()) list += ", ";
        list += m.name;
    }
    return list;
}

// The methods for the help text, from `column` on, in lines of at most 80
// characters under its descriptions.
std::string wrappedHostMethods(size_t column) {
    // column counts the characters already on the line. From 65, a word of 14 with its comma ends
    // at 65 + 1 + 14 = 80 and stays; one of 15 moves down. A new line gets 24 spaces, and the
    // space put before each word brings the text to the descriptions' indent of 25.
    std::string text;
    for (size_t i = 0; i < kHostMethods.size(); ++i) {
        const std::string word =
            std::string(kHostMethods[i].name) + (i + 1 < kHostMethods.size() ? "," : "");
        if (column + 1 + word.size() > 80) {
            text += "\n" + std::string(24, ' ');
            column = 24;
        }
        text += " " + word;
        column += 1 + word.size();
    }
    return text;
}

// Applies a value; returns why it is wrong, or "".
using Apply = std::function<std::string(Options&, const std::string&)>;

// One row of the option table. When takesValue is false, apply gets an empty string and its answer
// is ignored, so such an option cannot report an error.
struct OptionDef {
    std::string_view name;
    bool takesValue;
    Apply apply;
};

// The member pointer picks the flag, so the options without a value share this one setter.
std::string setFlag(bool Options::*field, Options& o) {
    o.*field = true;
    return {};
}

const std::vector<OptionDef>& optionDefs() {
    // Built on the first call and kept until the program exits, so the pointers findOption hands
    // out stay valid. The lambdas capture nothing and write only to the Options they are given.
    static const std::vector<OptionDef> defs = {
        {"--help", false,
         [](Options& o, const std::string&) { return setFlag(&Options::help, o); }},
        {"--headless", false,
         [](Options& o, const std::string&) { return setFlag(&Options::headless, o); }},
        {"--demo", false,
         [](Options& o, const std::string&) { return setFlag(&Options::demo, o); }},
        {"--script", true,
         [](Options& o, const std::string& v) {
             // Text options are stored as given; whether the file exists is not checked while
             // parsing.
             o.script = v;
             return std::string();
         }},
        {"--data-dir", true,
         [](Options& o, const std::string& v) {
             o.dataDir = v;
             return std::string();
         }},
        {"--record-scene-images", true,
         [](Options& o, const std::string& v) {
             o.recordSceneImages = v;
             return std::string();
         }},
        {"--assets", true,
         [](Options& o, const std::string& v) {
             o.assets = v;
             return std::string();
         }},
        {"--lang", true,
         [](Options& o, const std::string& v) -> std::string {
             // The casts matter: isalpha is undefined for negative values, which a plain char can
             // hold for bytes above 127. Case is folded below, so "FR" is stored as "fr".
             const bool letters = v.size() == 2 && std::isalpha(static_cast<unsigned char>(v[0])) &&
                                  std::isalpha(static_cast<unsigned char>(v[1]));
             if (!letters) return "a two-letter language code such as en, fr or ja";
             o.lang = {char(std::tolower(v[0])), char(std::tolower(v[1]))};
             return {};
         }},
        {"--banner-scale", true,
         [](Options& o, const std::string& v) -> std::string {
             float f = 0;
             // isfinite is needed beside the range tests: NaN compares false with everything and
             // would pass both of them.
             if (!parseNumber(v, f) || !std::isfinite(f) || f <= 0 || f > 1) {
                 return "a number above 0 and at most 1 (1: no banner)";
             }
             o.bannerScale = f;
             return {};
         }},
        {"--reward", true,
         [](Options& o, const std::string& v) -> std::string {
             if (v == "ask") {
                 o.reward = RewardMode::Ask;
             } else if (v == "watch") {
                 o.reward = RewardMode::Watch;
             } else if (v == "skip") {
                 o.reward = RewardMode::Skip;
             } else {
                 return "ask, watch or skip";
             }
             return {};
         }},
        {"--host-missing", true,
         [](Options& o, const std::string& v) -> std::string {
             if (!findHostMethod(v)) return "one of " + knownHostMethods();
             // Adds to a list, so repeating the option names several missing methods, where most
             // other options keep the last value given.
             o.hostMissing.push_back(v);
             return {};
         }},
        {"--seed", true,
         [](Options& o, const std::string& v) -> std::string {
             uint64_t n = 0;
             if (!parseNumber(v, n)) return "a whole number of 0 or more";
             o.seed = n;
             return {};
         }},
        {"--size", true,
         [](Options& o, const std::string& v) -> std::string {
             PixelSize s;
             if (!parseSize(v, s)) return "WIDTHxHEIGHT in pixels, such as 576x768";
             o.size = s;
             return {};
         }},
        {"--monkey", true,
         [](Options& o, const std::string& v) -> std::string {
             uint64_t n = 0;
             if (!parseNumber(v, n)) return "a whole number of 0 or more (the seed)";
             // 0 is a seed like any other: later tests ask whether monkey is set, not whether its
             // value is nonzero.
             o.monkey = n;
             return {};
         }},
        {"--minutes", true,
         [](Options& o, const std::string& v) -> std::string {
             float f = 0;
             // Fractions are allowed: 0.5 makes a run of 30 simulated seconds. The upper bound is
             // a million minutes.
             if (!parseNumber(v, f) || !std::isfinite(f) || f <= 0 || f > 1e6f) {
                 return "a number of simulated minutes above 0";
             }
             o.minutes = f;
             // minutes has a default, so its value cannot tell whether the option was used.
             // checkCombination needs this flag to refuse --minutes without --monkey.
             o.minutesGiven = true;
             return {};
         }},
        {"--preview-particle", true,
         [](Options& o, const std::string& v) {
             o.previewParticle = v;
             return std::string();
         }},
        {"--at", true,
         [](Options& o, const std::string& v) -> std::string {
             float f = 0;
             // Unlike --minutes, 0 is accepted here.
             if (!parseNumber(v, f) || !std::isfinite(f) || f < 0) {
                 return "a number of seconds, 0 or more";
             }
             o.previewAt = f;
             return {};
         }},
        {"--shot", true,
         [](Options& o, const std::string& v) {
             o.shot = v;
             return std::string();
         }},
    };
    return defs;
}

// Names must match in full, with no abbreviations. Null means the option is unknown.
const OptionDef* findOption(std::string_view name) {
    for (const OptionDef& s : optionDefs()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Options that only make sense together.
std::string checkCombination(const Options& o) {
    // The tests run in order and the first conflict found is the one reported, even when there are
    // several.
    if (o.demo && !o.script.empty()) return "--demo and --script cannot be used together";
    const bool preview = !o.previewParticle.empty();
    if (preview && o.shot.empty()) return "--preview-particle needs --shot OUT.png";
    if (!preview && !o.shot.empty()) return "--shot is only for --preview-particle";
    if (!preview && o.previewAt) return "--at is only for --preview-particle";
    if (preview && (o.demo || !o.script.empty())) {
        return "--preview-particle cannot be used with --demo or --script";
    }
    // These options each decide what the run plays or shows, so only one of them can be in charge.
    if (o.monkey && (o.demo || !o.script.empty() || preview)) {
        return "--monkey cannot be used with --demo, --script or --preview-particle";
    }
    // --monkey is refused by name here, although a monkey run is headless too.
    if (!o.recordSceneImages.empty() && (o.monkey || preview || !o.wantsHeadless())) {
        return "--record-scene-images is only for --demo, --script or --headless";
    }
    if (!o.monkey && o.minutesGiven) return "--minutes is only for --monkey";
    return {};
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first "=" only: "--script=a=b" gives the value "a=b". "--data-dir=" gives
        // an empty value that still counts as given, so the next argument is not taken for it.
        // Arguments without the leading "--" are looked up whole.
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionDef* def = findOption(name);
        if (!def) {
            result.error = "unknown option " + args[i];
            return result;
        }
        if (!def->takesValue) {
            // Refuses "--demo=1" rather than dropping the value.
            if (value) {
                result.error = name + " takes no value";
                return result;
            }
            def->apply(o, {});
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // Takes the next argument whatever it looks like. That lets "--script -" work, and it
            // also means "--script --demo" reads "--demo" as the file name. The increment keeps
            // the loop from treating the value as an option.
            value = args[++i];
        }
        // apply supplies the end of the sentence: "--banner-scale 2" gives: bad value "2" for
        // --banner-scale: expected a number above 0 and at most 1 (1: no banner). Reasons in the
        // table must therefore read on after "expected".
        if (std::string why = def->apply(o, *value); !why.empty()) {
            result.error = "bad value \"" + *value + "\" for " + name + ": expected " + why;
            return result;
        }
    }
    // With --help, conflicts between options do not matter, but an unknown name or a bad value has
    // already returned its error above.
    if (!o.help) result.error = checkCombination(o);
    return result;
}

std::string usageText(const std::string& program) {
    // The text is cut after "(repeatable):" to insert the method names. The 65 passed below is the
    // length of that line so far, 25 of indent and 40 of words, and must change with its wording
    // or the wrapping goes off.
    return "Usage: " + program + R"( [options]

Plays Quorimbel in a window (576x768, resizable). Without a display it runs
headless instead.

Options:
  --headless             no window, no sound device: simulated time (frames of
                         exactly 1/60 s) and a transcript on standard output
  --script FILE          run the commands in FILE headless ("-": standard input)
  --demo                 run the built-in demo headless on a fresh saved game
                         (unless --data-dir), screenshots in out/demo/
  --data-dir DIR         folder of the saved game (default: the per-user folder)
  --assets DIR           folder of the game's files (default: assets beside the
                         program)
  --record-scene-images FILE
                         headless: write which files each screen asks for and
                         which screen follows which (the assets' own
                         scene_images.txt, the screen plan)
  --lang CODE            device language, two letters (en, fr, de, ja, ...)
  --banner-scale F       what the host answers for the banner scale, 0 < F <= 1
                         (default 1: no banner; otherwise a strip is drawn in
                         the space left at the bottom)
  --reward ask|watch|skip
                         rewarded videos: ask in a dialog (default with a
                         window), watch at once, or skip (default headless);
                         a watched video reports its reward 1 s later
  --host-missing NAME    the host lacks this method (repeatable):)" +
           wrappedHostMethods(65) + R"(
  --seed N               seed the random source, so runs repeat
  --size WxH             window size, or the size of screenshots (768x1024)
  --preview-particle FILE [--at S] --shot OUT.png
                         render one particle definition on an empty scene
                         after S simulated seconds (default 1) and print the
                         number of live particles
  --monkey SEED [--minutes M]
                         play headless like a toddler for M simulated minutes
                         (default 30) on a fresh saved game (unless
                         --data-dir), checking now and then that the level
                         screen can still be reached; prints a one-line
                         summary, or the seed and minute of a failure. The
                         same seed plays the same game
  --help                 this text

Script commands (one a line, # starts a comment; points are design units,
768x1024, origin bottom-left):
  wait S                 advance S seconds
  frames N               advance N frames
  tap X Y                touch down, one frame, touch up
  down X Y | move X Y | up X Y
  drag X1 Y1 X2 Y2 N S   down, N moves spread over S seconds, up
  back                   the back key
  background | foreground
                         the app leaves for the background or comes back
  reward [thread]        the host reports an earned reward (from another
                         thread with "thread")
  shot FILE.png          screenshot of the current frame
  dump FILE.json         the running scene tree as JSON
  expect TEXT            a transcript line after the last match contains TEXT
  expect-scene CLASS     CLASS is the running screen
A failed expectation or a bad line names its line number and exits 1.
Headless there is no dialog: the exit dialog answers Stay, and a video offer
(--reward ask) is declined.
)";
}

}  // namespace automation
