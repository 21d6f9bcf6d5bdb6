#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/key_code.h"

namespace eng {

class Application;
class Node;
class RecordingAudio;
class Scene;
class SdlRenderer;

// Runs the real director without a window: fixed 1/60 s frames, touches at
// design points delivered through the same view conversion as real input,
// recorded sounds and log lines, a store in a temporary folder.
class Harness {
public:
    struct Options {
        Size frameSize{768, 1024};
        std::string assetDir;  // "" = the build's asset folder
        std::string dataDir;   // "" = a fresh temporary folder, removed at the end
        uint64_t seed = 1;
        std::string language = "en";
        bool render = false;  // draw every frame on an offscreen software renderer
    };
    Harness();
    explicit Harness(Options options);
    ~Harness();

    // Constructs the app through `makeApp` (which must create the one
    // eng::Application, with new: the harness deletes it at the end) and
    // calls its launch handler.
    void launch(const std::function<void()>& makeApp);
    // Or runs a scene directly, for engine tests.
    void runScene(Scene* scene);

    static constexpr float kFrame = 1.f / 60;
    void frame();
    void frames(int n);
    // Whole frames until at least `seconds` of simulated time have passed.
    void advance(float seconds);
    double time() const;

    void touchDown(Vec2 designPoint, int id = 0);
    void touchMove(Vec2 designPoint, int id = 0);
    void touchUp(Vec2 designPoint, int id = 0);
    // Down, one frame, up.
    void tap(Vec2 designPoint, int id = 0);
    void drag(Vec2 from, Vec2 to, int moves, float seconds, int id = 0);
    void back();

    // Log lines ("tag: text" is not used: the plain text) in order.
    const std::vector<std::string>& logs() const { return logs_; }
    bool logged(const std::string& text) const;  // exact line
    size_t countLogged(const std::string& text) const;
    void clearLogs() { logs_.clear(); }
    RecordingAudio& audio() const { return *audio_; }
    std::vector<std::string> effects() const;  // sound effects started, in order

    Scene* runningScene() const;
    // The layer a scene class adds to its scene (the scene's first child).
    Node* runningLayer() const;
    std::vector<Node*> findByImage(const std::string& file) const;
    Node* findByTag(int tag) const;
    std::vector<Node*> findByType(const std::string& typeName) const;
    std::vector<Node*> allNodes() const;

    // Offscreen frame as PNG (creates the software renderer when needed).
    bool screenshot(const std::string& pngFile);
    const std::string& dataDir() const { return dataDir_; }
    // Where the build puts generated assets.
    static std::string defaultAssetDir();

private:
    Options options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::vector<std::string> logs_;
    RecordingAudio* audio_ = nullptr;  // owned by the audio engine slot
    std::unique_ptr<SdlRenderer> renderer_;
    Application* app_ = nullptr;  // owned
    double time_ = 0;
    bool echoLogs_ = false;
};

}  // namespace eng
