#include "game/front/Loading_Screen.h"

#include "engine/actions/actions.h"
#include "game/app/numbered_names.h"
#include "game/front/HelloWorld.h"

namespace {

struct Drift {
    const char* image;
    eng::Vec2 start, farSide;
};
constexpr Drift kClouds[] = {
    {"Cloud-1.png", {1000, 680}, {-200, 680}},
    {"Cloud-2.png", {-384, 830}, {850, 830}},
    {"Cloud-3.png", {1000, 950}, {-200, 950}},
};
constexpr float kCloudCrossing = 12.f;

struct Rocking {
    const char* image;
    eng::Vec2 position;
    float firstAngle, secondAngle;
};
constexpr Rocking kTrees[] = {
    {"Tree-1.png", {252.216034f, 108.498505f}, -2, 2},
    {"Tree-2.png", {396.978241f, 135.454239f}, 2, -2},
    {"Tree-3.png", {528.761841f, 133.45752f}, -2, 2},
};

// From the second flight on a bird starts from its return point.
struct Flight {
    eng::Vec2 start, end;
    float seconds;
    eng::Vec2 returnPoint;
};
constexpr Flight kBirds[] = {
    {{-30, 650.772095f}, {770, 940}, 5.f, {-210, 650}},
    {{-120, 700.772095f}, {770, 740}, 5.5f, {-30, 650}},
    {{-210, 500.772095f}, {770, 840}, 6.f, {-120, 650}},
};
constexpr float kReturnSeconds = 0.1f;

eng::Action* loopFrames(const char* format, int last, float secondsPerFrame) {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::Animate::create(numberedNames(format, 1, last), secondsPerFrame)));
}

eng::Action* rockForever(float seconds, float firstAngle, float secondAngle) {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::RotateTo::create(seconds, firstAngle), eng::RotateTo::create(seconds, secondAngle)));
}

}  // namespace

bool Loading_Screen::init() {
    if (!Layer::init()) return false;
    switchInputOn();
    enableBackKey();
    readVisibleSize();
    setAnchorPoint({0.5f, 1.f});

    background = makeSprite("Loading_Background.png", 384, 512);
    addChild(background, 0);
    addClouds();
    addTrees();
    addBirds();
    addTitle();
    addLoadingIndicator();
    addChildren();

    startViewScale();
    scheduleOnce(&Loading_Screen::Replace_scene, kShowSeconds);
    registerTouchListener();
    enableBackKey();
    return true;
}

void Loading_Screen::addClouds() {
    for (int i = 1; i <= 3; ++i) {
        const Drift& d = kClouds[i - 1];
        clouds[i] = makeSprite(d.image, d.start.x, d.start.y);
        clouds[i]->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveTo::create(kCloudCrossing, designPoint(d.farSide.x, d.farSide.y)),
            eng::Hide::create(),
            eng::MoveTo::create(kReturnSeconds, designPoint(d.start.x, d.start.y)),
            eng::Show::create())));
        addChild(clouds[i], 0);
    }
}

void Loading_Screen::addTrees() {
    for (int i = 1; i <= 3; ++i) {
        const Rocking& t = kTrees[i - 1];
        trees[i] = makeSprite(t.image, t.position.x, t.position.y);
        trees[i]->setAnchorPoint({0.5f, 0.f});
        trees[i]->runAction(rockForever(1.f, t.firstAngle, t.secondAngle));
        addChild(trees[i], 0);
    }
}

void Loading_Screen::addBirds() {
    for (int i = 1; i <= 3; ++i) {
        const Flight& f = kBirds[i - 1];
        birds[i] = makeSprite("Bird-1.png", f.start.x, f.start.y);
        birds[i]->runAction(loopFrames("Bird-%d.png", 5, 0.2f));
        birds[i]->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveTo::create(f.seconds, designPoint(f.end.x, f.end.y)), eng::Hide::create(),
            eng::MoveTo::create(kReturnSeconds, designPoint(f.returnPoint.x, f.returnPoint.y)),
            eng::Show::create())));
        addChild(birds[i], 0);
    }
}

void Loading_Screen::addTitle() {
    title = makeSprite("ZephyrineStudio_Title.png", 384, 1500);
    title->runAction(eng::Sequence::create(eng::DelayTime::create(2.f),
                                           eng::MoveTo::create(2.f, designPoint(384, 800))));
    title->runAction(rockForever(1.f, 5, -5));
    addChild(title, 0);
}

void Loading_Screen::addLoadingIndicator() {
    loading = eng::Sprite::create("Loading-1.png");
    loading->setPosition(designPoint(384, 480));
    loading->setScale(0.f);
    loading->runAction(
        eng::Sequence::create(eng::DelayTime::create(3.f), eng::ScaleTo::create(3.f, 1.f)));
    loading->runAction(loopFrames("Loading-%d.png", 4, 0.5f));
    addChild(loading, 0);
}

void Loading_Screen::addChildren() {
    boy = makeSprite("boy1.png", 800, 175.552643f);
    boy->runAction(eng::MoveTo::create(2.f, designPoint(642.574829f, 225.552643f)));
    boy->runAction(loopFrames("boy%d.png", 10, 0.5f));
    addChild(boy, 0);

    girl = makeSprite("girl1.png", -200, 175.552643f);
    girl->runAction(
        eng::Sequence::create(eng::DelayTime::create(2.f),
                              eng::MoveTo::create(2.f, designPoint(135.414459f, 210.552643f))));
    girl->runAction(loopFrames("girl%d.png", 10, 0.5f));
    addChild(girl, 0);
}

void Loading_Screen::onKeyReleased(eng::KeyCode key, eng::Event* /*event*/) {
    if (pressedBack(key)) AdmobHelper::exitDialog();
}

void Loading_Screen::Replace_scene(float /*dt*/) {
    eng::Director::getInstance()->replaceSceneWith<HelloWorld>();
}
