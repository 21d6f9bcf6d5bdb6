#include "platform/web/web_image_decoding.h"

#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/textures/hand_off_decoder.h"

// clang-format off
EM_JS(int, web_images_available, (), {
    return Module.images && Module.images.available() ? 1 : 0;
});
EM_JS(void, web_images_start, (int id, const char* path), {
    Module.images.start(id, UTF8ToString(path));
});
EM_JS(void, web_images_cancel, (int id), {
    Module.images.cancel(id);
});
// clang-format on

namespace web {

namespace {

// The decoder the texture cache reads ahead with now, for the page's answers.
eng::HandOffDecoder* current = nullptr;

class PageDecoder : public eng::HandOffDecoder::Outside {
public:
    void start(int id, const std::string& path) override { web_images_start(id, path.c_str()); }
    void cancel(int id) override { web_images_cancel(id); }
};

class BrowserDecoder : public eng::HandOffDecoder {
public:
    BrowserDecoder() : HandOffDecoder(std::make_unique<PageDecoder>()) { current = this; }
    ~BrowserDecoder() override {
        if (current == this) current = nullptr;
    }
};

}  // namespace

void useBrowserImageDecoding() {
    if (!web_images_available()) {
        eng::logTagged(eng::LogLevel::Info, "web", "Images are decoded when they are needed");
        eng::setAheadDecoderMaker(nullptr);
        return;
    }
    eng::setAheadDecoderMaker([] { return std::make_unique<BrowserDecoder>(); });
}

}  // namespace web

// The page's answers (page/image_decoding.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE unsigned char* web_image_pixels(int id, int width, int height) {
    return web::current ? web::current->pixelsFor(id, width, height) : nullptr;
}

EMSCRIPTEN_KEEPALIVE void web_image_delivered(int id) {
    if (web::current) web::current->delivered(id);
}

EMSCRIPTEN_KEEPALIVE void web_image_failed(int id) {
    if (web::current) web::current->failed(id);
}

// How the read-ahead fared so far: delivered, taken, missed, failed, refused
// and the bytes held, for the page's figures.
EMSCRIPTEN_KEEPALIVE int web_image_count(int which) {
    if (!web::current) return -1;
    const eng::HandOffDecoder::Counts& c = web::current->counts();
    const int values[] = {c.delivered, c.taken,   c.missed,
                          c.failed,    c.refused, int(web::current->heldBytes())};
    return which >= 0 && which < int(sizeof values / sizeof *values) ? values[which] : -1;
}

// How many of `width` x `height` RGBA pixels at `pixels` differ from what
// SDL_image reads from `path`; -1 when it reads nothing of that size. The
// browser test holds the two decoders to the same pixels with it.
EMSCRIPTEN_KEEPALIVE int web_image_differences(const char* path, const unsigned char* pixels,
                                               int width, int height) {
    SDL_Surface* read = IMG_Load(path);
    SDL_Surface* rgba = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(read);
    int differ = -1;
    if (rgba && rgba->w == width && rgba->h == height) {
        differ = 0;
        for (int y = 0; y < height; ++y) {
            const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
            const unsigned char* theirs = pixels + size_t(y) * size_t(width) * 4;
            for (int x = 0; x < width * 4; x += 4) {
                if (std::memcmp(row + x, theirs + x, 4) != 0) ++differ;
            }
        }
    }
    SDL_FreeSurface(rgba);
    return differ;
}

}  // extern "C"
