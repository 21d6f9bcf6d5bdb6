#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/textures/ahead_decoder.h"

namespace eng {

// Reads images into surfaces on a worker thread ahead of need, so a screen
// that is built later finds its pixels ready. Only decoding happens here:
// textures and renderers stay on the main thread. One thread: SDL shares
// pixel formats between surfaces behind a lock of its own, and one decoding
// thread handing its surfaces over under our lock keeps that plain.
class ImageDecoder : public AheadDecoder {
public:
    explicit ImageDecoder(int threads = 1);
    ~ImageDecoder() override;
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    void want(const Files& files) override;
    // Waits for a decode under way; one not started yet is no longer queued.
    std::optional<Decoded> take(const std::string& key) override;
    size_t heldBytes() const override;

private:
    enum class State { Queued, Decoding, Done };
    struct Job {
        std::string path;
        State state = State::Queued;
        bool wanted = true;  // false: dropped while decoding, freed when done
        Decoded result;
    };
    void work();
    void free(Job& job);

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable done_;
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Job> jobs_;
    size_t heldBytes_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace eng
