#include "engine/textures/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <unordered_set>

namespace eng {

namespace {

size_t surfaceBytes(const SDL_Surface* surface) {
    return surface ? size_t(surface->pitch) * size_t(surface->h) : 0;
}

AheadDecoder::Decoded decode(const std::string& path) {
    // Only the read: what a surface shares with others (its pixel format) is
    // left for the main thread to touch, as the texture converts it.
    AheadDecoder::Decoded out;
    out.surface = IMG_Load(path.c_str());
    // SDL keeps the error per thread: it must be copied here.
    if (!out.surface) out.error = IMG_GetError();
    return out;
}

}  // namespace

ImageDecoder::ImageDecoder(int threads) {
    // Initialised once on the calling thread, so workers never race to do it.
    IMG_Init(IMG_INIT_PNG);
    for (int i = 0; i < std::max(1, threads); ++i)
        workers_.emplace_back([this] { work(); });
}

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (auto& worker : workers_)
        worker.join();
    for (auto& [key, job] : jobs_)
        free(job);
}

void ImageDecoder::free(Job& job) {
    if (!job.result.surface) return;
    heldBytes_ -= surfaceBytes(job.result.surface);
    SDL_FreeSurface(job.result.surface);
    job.result.surface = nullptr;
}

void ImageDecoder::want(const Files& files) {
    std::unordered_set<std::string> named;
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        for (const auto& [key, path] : files) {
            if (!named.insert(key).second) continue;
            auto [it, added] = jobs_.try_emplace(key);
            Job& job = it->second;
            job.wanted = true;
            if (added) job.path = path;
            if (job.state == State::Queued) queue_.push_back(key);
        }
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            if (named.count(it->first)) {
                ++it;
            } else if (it->second.state == State::Decoding) {
                it->second.wanted = false;
                ++it;
            } else {
                free(it->second);
                it = jobs_.erase(it);
            }
        }
    }
    queued_.notify_all();
}

std::optional<AheadDecoder::Decoded> ImageDecoder::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    auto it = jobs_.find(key);
    if (it == jobs_.end()) return std::nullopt;
    if (it->second.state == State::Queued) {
        queue_.erase(std::remove(queue_.begin(), queue_.end(), key), queue_.end());
        jobs_.erase(it);
        return std::nullopt;
    }
    it->second.wanted = true;  // dropped while decoding, but asked for after all
    done_.wait(lock, [&] { return it->second.state == State::Done; });
    Decoded out = std::move(it->second.result);
    heldBytes_ -= surfaceBytes(out.surface);
    jobs_.erase(it);
    return out;
}

size_t ImageDecoder::heldBytes() const {
    std::lock_guard lock(mutex_);
    return heldBytes_;
}

void ImageDecoder::work() {
    // On a single core the frames come first: decoding fills the time
    // between them.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        const std::string key = queue_.front();
        queue_.pop_front();
        Job& job = jobs_.at(key);  // nodes of an unordered_map stay put
        job.state = State::Decoding;
        const std::string path = job.path;
        lock.unlock();
        Decoded result = decode(path);
        lock.lock();
        job.result = std::move(result);
        job.state = State::Done;
        heldBytes_ += surfaceBytes(job.result.surface);
        if (!job.wanted) {
            free(job);
            jobs_.erase(key);
        }
        done_.notify_all();
    }
    lock.unlock();
    // SDL keeps an error buffer per thread; only its own threads free theirs.
    SDL_TLSCleanup();
}

}  // namespace eng
