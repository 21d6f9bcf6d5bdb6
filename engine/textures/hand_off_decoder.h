#pragma once
// Reads ahead through a decoder outside the engine that works on its own
// time and answers on the main thread later (a host's own image decoder).
// The files go out a few at a time, most urgent first; the pixels come back
// into surfaces made here, and are made textures at once, between frames. An answer nobody wants
// any more (its screen went away, or the image was read at once meanwhile) is refused, not kept.
// Everything here runs on the main thread.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/textures/ahead_decoder.h"

namespace eng {

class HandOffDecoder : public AheadDecoder {
public:
    class Outside {
    public:
        virtual ~Outside() = default;
        // Decode the file at `path` and answer under `id`: pixelsFor() then
        // delivered(), or failed(). May answer within the call.
        virtual void start(int id, const std::string& path) = 0;
        // `id` is not wanted any more; an answer may still come.
        virtual void cancel(int id) = 0;
    };
    // How a screen's images fared, for whoever measures.
    struct Counts {
        int delivered = 0;  // answered with pixels
        int taken = 0;      // of those, asked for while held
        int missed = 0;     // asked for before their pixels came
        int failed = 0;
        int refused = 0;  // answered when no longer wanted
    };
    static constexpr int kMostAtOnce = 3;

    explicit HandOffDecoder(std::unique_ptr<Outside> outside, int mostAtOnce = kMostAtOnce);
    ~HandOffDecoder() override;
    HandOffDecoder(const HandOffDecoder&) = delete;
    HandOffDecoder& operator=(const HandOffDecoder&) = delete;

    void want(const Files& files) override;
    // Pixels that have not come yet are not waited for: the caller reads the
    // file itself, and their answer is refused.
    std::optional<Decoded> take(const std::string& key) override;
    size_t heldBytes() const override { return heldBytes_; }

    // Where `id`'s pixels go: `height` rows of `width` RGBA texels (straight
    // alpha, top row first), `width` * 4 bytes apart. Null when the answer is
    // not wanted (or the size is no image's): nothing is to be written.
    unsigned char* pixelsFor(int id, int width, int height);
    // `id`'s pixels are written.
    void delivered(int id);
    // `id` could not be decoded outside; it is read at once when asked for.
    void failed(int id);
    const Counts& counts() const { return counts_; }

private:
    enum class State { Queued, Started, Done, Failed };
    struct Job {
        int id = 0;
        std::string path;
        State state = State::Queued;
        SDL_Surface* surface = nullptr;  // being written
        Texture* texture = nullptr;      // done (retained)
    };
    Job* started(int id);
    void release(Job& job);
    void finish(Job& job);
    void startQueued();

    std::unique_ptr<Outside> outside_;
    int mostAtOnce_;
    std::unordered_map<std::string, Job> jobs_;
    std::unordered_map<int, std::string> keys_;  // started jobs by id
    std::deque<std::string> queue_;
    int nextId_ = 0;
    int atOnce_ = 0;
    bool starting_ = false;
    size_t heldBytes_ = 0;
    Counts counts_;
};

}  // namespace eng
