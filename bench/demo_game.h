#pragma once
// The game as the demo plays it: headless, on a fresh saved game of its own
// (removed afterwards), with a transcript that prints nothing.

#include <string>

#include "engine/testing/harness.h"
#include "engine/testing/temporary_folder.h"
#include "platform/automation/headless_runner.h"
#include "platform/automation/options.h"
#include "platform/automation/transcript.h"

struct DemoGame {
    explicit DemoGame(const std::string& name)
        : store("quorimbel-bench-" + name),
          options(demoOptions(store.path())),
          game(options, transcript) {}

    static automation::Options demoOptions(const std::string& dataDir) {
        automation::Options options;
        options.demo = true;
        options.dataDir = dataDir;
        options.assets = eng::Harness::defaultAssetDir();
        options.seed = 1;
        return options;
    }

    // Declared in the order they must end in reverse: the game first, the
    // folder of its saved game last.
    eng::TemporaryFolder store;
    automation::Options options;
    automation::Transcript transcript{nullptr};
    automation::HeadlessRunner game;
};
