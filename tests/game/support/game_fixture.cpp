#include "tests/game/support/game_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/director/director.h"
#include "engine/scene/node.h"
#include "engine/store/key_value_store.h"
#include "game/app/shared_state.h"
#include "platform/app_start.h"
#include "platform/host.h"

namespace testing_support {

GameFixture::GameFixture() : dataDir_("quorimbel-game") {
    options.dataDir = dataDir_.path();
    resetSharedState();
    host::setCurrentHost(&host);
}

GameFixture::~GameFixture() {
    host::setCurrentHost(nullptr);
    resetSharedState();
}

eng::KeyValueStore& GameFixture::store() {
    harness();
    return *eng::KeyValueStore::getInstance();
}

void GameFixture::launch() {
    harness().launch([] { quorimbel_native_start(nullptr); });
}

void GameFixture::launchToMainMenu() {
    launch();
    advance(10.f);
    frames(1);
}

void GameFixture::relaunch() {
    endHarness();
    resetSharedState();
    host.clearCalls();
    options.dataDir = dataDir_.path();
    launch();
}

void GameFixture::replaceScene(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
    frames(1);
}

std::vector<std::string> GameFixture::logsStartingWith(const std::string& prefix) {
    std::vector<std::string> lines;
    for (const std::string& line : harness().logs()) {
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
}

size_t GameFixture::countEffect(const std::string& file) {
    const std::vector<std::string> all = effects();
    return std::count(all.begin(), all.end(), file);
}

eng::Vec2 GameFixture::worldCentre(const eng::Node* node) {
    const eng::Rect box = node->boundingBox();
    const eng::Vec2 centre{box.midX(), box.midY()};
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

}  // namespace testing_support
