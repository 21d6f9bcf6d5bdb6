#include "platform/desktop/headless_main.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/director/scene_image_recorder.h"
#include "engine/testing/temporary_folder.h"
#include "platform/automation/headless_runner.h"
#include "platform/automation/options.h"
#include "platform/automation/script_runner.h"
#include "platform/automation/transcript.h"
#include "platform/desktop/demo_script.h"

namespace desktop {

using automation::HeadlessRunner;
using automation::Options;
using automation::ScriptRunner;
using automation::Transcript;

namespace {

bool readFile(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

int runHeadless(const Options& given) {
    Options options = given;
    std::string scriptText;
    if (!options.script.empty() && options.script != "-" && !readFile(options.script, scriptText)) {
        std::fprintf(stderr, "quorimbel: cannot read the script \"%s\"\n", options.script.c_str());
        return 1;
    }
    const bool demo = options.script.empty();
    // The demo leaves the player's own saved game alone: a fresh store, removed
    // afterwards.
    eng::TemporaryFolder demoStore("quorimbel-demo");
    if (demo && options.dataDir.empty()) options.dataDir = demoStore.path();

    eng::SceneImageRecorder recorder;
    if (!options.recordSceneImages.empty()) eng::SceneImageRecorder::setActive(&recorder);
    const int status = [&] {
        Transcript transcript;
        HeadlessRunner game(options, transcript);
        if (!game.launch()) return 1;
        if (demo) return ScriptRunner(game, transcript, "demo").runText(demoScript());
        if (options.script == "-")
            return ScriptRunner(game, transcript, "stdin").runStream(std::cin);
        return ScriptRunner(game, transcript, options.script).runText(scriptText);
    }();
    eng::SceneImageRecorder::setActive(nullptr);
    if (options.recordSceneImages.empty() || status != 0) return status;
    std::ofstream out(options.recordSceneImages, std::ios::binary);
    out << recorder.text();
    if (!out.flush()) {
        std::fprintf(stderr, "quorimbel: cannot write \"%s\"\n", options.recordSceneImages.c_str());
        return 1;
    }
    return 0;
}

}  // namespace desktop
