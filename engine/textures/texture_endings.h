#pragma once
// Tells whoever keeps copies of images (renderers) when an image is gone,
// so its copy can go too instead of waiting to be forgotten.

#include <cstdint>
#include <functional>

namespace eng {

namespace textureEndings {

// `listener` gets the id of every texture destroyed from now on, on the
// thread that destroys it. Returns a handle for unsubscribe().
int subscribe(std::function<void(uint64_t textureId)> listener);
void unsubscribe(int handle);
void ended(uint64_t textureId);

}  // namespace textureEndings

}  // namespace eng
