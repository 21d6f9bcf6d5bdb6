/*
 * Keeps a job for each wanted key and moves it from queued to started, then to done or failed as
 * the outside decoder answers. want() sets the jobs and their order, startQueued() hands files out
 * up to the limit, pixelsFor() gives the memory to fill, and delivered() makes the texture that
 * take() passes on. keys_ holds an id only while its job is started, so a late answer finds no job
 * and is dropped.
 */
#include "engine/textures/hand_off_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>

#include "engine/textures/texture.h"

namespace eng {

namespace {

// Larger than any image of ours by far, small enough that rows of texels
// cannot overflow an int.
constexpr int kLargestSide = 16384;

// Four bytes a texel: 256 by 128 gives 131072.
size_t pixelBytes(const Texture* texture) {
    return texture ? size_t(texture->pixelsWide()) * size_t(texture->pixelsHigh()) * 4 : 0;
}

}  // namespace

HandOffDecoder::HandOffDecoder(std::unique_ptr<Outside> outside, int mostAtOnce)
    : outside_(std::move(outside)), mostAtOnce_(std::max(1, mostAtOnce)) {}

HandOffDecoder::~HandOffDecoder() {
    for (auto& [key, job] : jobs_) {
        if (job.state == State::Started) outside_->cancel(job.id);
        SDL_FreeSurface(job.surface);
        if (job.texture) job.texture->release();
    }
}

// What the job holds goes, and an answer still to come is refused.
void HandOffDecoder::release(Job& job) {
    if (job.state == State::Started) {
        outside_->cancel(job.id);
        finish(job);
    }
    SDL_FreeSurface(job.surface);
    job.surface = nullptr;
    if (job.texture) {
        heldBytes_ -= pixelBytes(job.texture);
        job.texture->release();
        job.texture = nullptr;
    }
}

void HandOffDecoder::want(const Files& files) {
    std::unordered_set<std::string> named;
    std::deque<std::string> queue;
    for (const auto& [key, path] : files) {
        if (!named.insert(key).second) continue;
        auto [it, added] = jobs_.try_emplace(key);
        if (added) it->second.path = path;
        // The queue is rebuilt in the new order from jobs not yet started. A failed job stays
        // failed while it is named, so it is not sent out again.
        if (it->second.state == State::Queued) queue.push_back(key);
    }
    queue_.swap(queue);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        Job& job = it->second;
        if (named.count(it->first)) {
            ++it;
            continue;
        }
        release(job);
        it = jobs_.erase(it);
    }
    // Jobs dropped above may have freed slots for the files now most urgent.
    startQueued();
}

void HandOffDecoder::startQueued() {
    // An answer within start() comes back here: the loop below goes on.
    if (starting_) return;
    starting_ = true;
    while (atOnce_ < mostAtOnce_ && !queue_.empty()) {
        const std::string key = queue_.front();
        queue_.pop_front();
        Job& job = jobs_.at(key);
        // State and id are recorded before start(), since an answer within that call looks them
        // up.
        job.state = State::Started;
        job.id = ++nextId_;
        keys_.emplace(job.id, key);
        ++atOnce_;
        const std::string path = job.path;
        outside_->start(job.id, path);
    }
    starting_ = false;
}

std::optional<AheadDecoder::Decoded> HandOffDecoder::take(const std::string& key) {
    auto it = jobs_.find(key);
    if (it == jobs_.end()) return std::nullopt;
    Job& job = it->second;
    if (job.state != State::Done) {
        // A failed job was already counted as failed, so it is not a miss too.
        if (job.state != State::Failed) ++counts_.missed;
        if (job.state == State::Queued) queue_.erase(std::find(queue_.begin(), queue_.end(), key));
        release(job);
        jobs_.erase(it);
        startQueued();
        return std::nullopt;
    }
    Decoded out;
    out.texture = job.texture;
    heldBytes_ -= pixelBytes(job.texture);
    // Erased without release(): the job's reference to the texture passes to the caller.
    jobs_.erase(it);
    ++counts_.taken;
    return out;
}

HandOffDecoder::Job* HandOffDecoder::started(int id) {
    auto key = keys_.find(id);
    if (key == keys_.end()) return nullptr;
    Job& job = jobs_.at(key->second);
    return job.state == State::Started ? &job : nullptr;
}

unsigned char* HandOffDecoder::pixelsFor(int id, int width, int height) {
    Job* job = started(id);
    if (!job) {
        ++counts_.refused;
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        failed(id);
        return nullptr;
    }
    // A second call for the same id gets the same surface; another size fails the job below.
    if (!job->surface)
        job->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* surface = job->surface;
    // The writer is promised rows without gaps, so a width of 100 needs a pitch of exactly 400.
    if (!surface || surface->w != width || surface->h != height || surface->pitch != width * 4) {
        failed(id);
        return nullptr;
    }
    return static_cast<unsigned char*>(surface->pixels);
}

// Each started job must pass through here once, or atOnce_ no longer matches the slots in use.
void HandOffDecoder::finish(Job& job) {
    keys_.erase(job.id);
    --atOnce_;
}

void HandOffDecoder::delivered(int id) {
    Job* job = started(id);
    if (!job) return;
    // What the screen that needs it would do on its first frame, done now:
    // a texture sees which of its pixels are opaque.
    Texture* texture =
        job->surface ? Texture::createFromSurface(job->surface, keys_.at(id)) : nullptr;
    // The texture took the surface over, so failed() must not free it again. A delivery with no
    // surface ends as a failure.
    job->surface = nullptr;
    if (!texture) {
        failed(id);
        return;
    }
    texture->retain();
    job->texture = texture;
    finish(*job);
    job->state = State::Done;
    heldBytes_ += pixelBytes(texture);
    ++counts_.delivered;
    startQueued();
}

void HandOffDecoder::failed(int id) {
    Job* job = started(id);
    if (!job) return;
    finish(*job);
    // The job is kept so that take() can tell the caller to read the file itself.
    job->state = State::Failed;
    SDL_FreeSurface(job->surface);
    job->surface = nullptr;
    ++counts_.failed;
    startQueued();
}

}  // namespace eng
