#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
class TemporaryFolder;

// Runs the real director without a window or a person: fixed 1/60 s frames,
// touches at design points delivered through the same view conversion as
// real input, trips to the background, recorded sounds and log lines, a
// store in a temporary folder. Tests, benchmarks and the headless runs all
// drive the game through this.
class Harness {
public:
    struct Options {
        Size frameSize{768, 1024};
        std::string assetDir;  // "" = the build's asset folder
        std::string dataDir;   // "" = a fresh temporary folder, removed at the end
        // With no dataDir: the store stays where the platform keeps saved
        // games, as for a player.
        bool platformDataDir = false;
        std::optional<uint64_t> seed = 1;  // none: as unpredictable as on a device
        std::string language = "en";       // "" = the device's language
        bool render = false;               // draw every frame on an offscreen software renderer
        // Receives every log line instead of logs(), which then stays empty.
        std::function<void(const std::string& text)> logLine;
    };
    // Told of every frame: before the director runs it (time() is already
    // the time it reaches) and after.
    class FrameWatcher {
    public:
        virtual void frameStarts() {}
        virtual void frameEnded() {}

    protected:
        ~FrameWatcher() = default;
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();

    // Starts the app as a platform does, through `makeApp` (which must create
    // the one eng::Application, with new: the harness deletes it at the end).
    // False when no new app object appeared.
    bool launch(const std::function<void()>& makeApp);
    // Or runs a scene directly, for engine tests.
    void runScene(Scene* scene);

    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrame = 1.f / kFramesPerSecond;
    void frame();
    void frames(long n);
    // Whole frames until at least `seconds` more have passed; seconds written
    // in decimals are not rounded up by a frame ("0.1" is 6 frames, not 7).
    void advance(double seconds);
    // Counted in whole frames, so it does not drift over a long run.
    double time() const { return double(frames_) / kFramesPerSecond; }
    long long frameCount() const { return frames_; }
    void watchFrames(FrameWatcher* watcher) { watcher_ = watcher; }

    void touchDown(Vec2 designPoint, int id = 0);
    void touchMove(Vec2 designPoint, int id = 0);
    void touchUp(Vec2 designPoint, int id = 0);
    // Down, one frame, up.
    void tap(Vec2 designPoint, int id = 0);
    // Down at `from`, `moves` moves spread evenly over `seconds` towards
    // `to`, up at `to`. With no moves the finger stays down for `seconds`
    // where it landed and lifts at `to`.
    void drag(Vec2 from, Vec2 to, long moves, double seconds, int id = 0);
    void back();
    // The app leaves the screen / comes back, as when the player switches
    // away; nothing happens before launch.
    void background();
    void foreground();

    // Log lines ("tag: text" is not used: the plain text) in order.
    const std::vector<std::string>& logs() const { return logs_; }
    bool logged(const std::string& text) const;  // exact line
    size_t countLogged(const std::string& text) const;
    void clearLogs() { logs_.clear(); }
    RecordingAudio& audio() const { return *audio_; }
    std::vector<std::string> effects() const;  // sound effects started, in order

    Application* app() const { return app_; }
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
    // Where the build puts generated assets: beside the tests and tools, as
    // beside the game.
    static std::string defaultAssetDir();

private:
    Options options_;
    std::unique_ptr<TemporaryFolder> freshDataDir_;
    std::string dataDir_;
    std::vector<std::string> logs_;
    RecordingAudio* audio_ = nullptr;  // owned by the audio engine slot
    std::unique_ptr<SdlRenderer> renderer_;
    Application* app_ = nullptr;  // owned
    FrameWatcher* watcher_ = nullptr;
    long long frames_ = 0;
    bool echoLogs_ = false;
};

}  // namespace eng
