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

struct SDL_Surface;

namespace eng {

// Reads images into surfaces on a worker thread ahead of need, so a screen
// that is built later finds its pixels ready. Only decoding happens here:
// textures and renderers stay on the main thread. One thread: SDL shares
// pixel formats between surfaces behind a lock of its own, and one decoding
// thread handing its surfaces over under our lock keeps that plain.
class ImageDecoder {
public:
    struct Decoded {
        SDL_Surface* surface = nullptr;  // null when the file could not be read
        std::string error;
    };

    explicit ImageDecoder(int threads = 1);
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // The images wanted now, as (key, full path), most urgent first. Keys
    // already decoded or under way stay; decoded or queued keys not named any
    // more are dropped, so what is held is what the next screens need.
    void want(const std::vector<std::pair<std::string, std::string>>& files);
    // The decoded image of `key`, waiting for it when its decode is under way;
    // the caller owns the surface. None when the key was not asked for or not
    // started yet (then it is no longer queued: the caller reads it itself).
    std::optional<Decoded> take(const std::string& key);
    // Bytes of decoded pixels waiting to be taken.
    size_t heldBytes() const;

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
