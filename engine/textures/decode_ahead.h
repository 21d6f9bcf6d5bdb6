#pragma once
// Whether images can be decoded ahead on a worker thread: a page built
// without threads has none.

namespace eng {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kCanDecodeAhead = false;
#else
inline constexpr bool kCanDecodeAhead = true;
#endif

}  // namespace eng
