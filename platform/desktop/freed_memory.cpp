#include "platform/desktop/freed_memory.h"

#include <cstdlib>  // says whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace desktop {

void returnFreedImagesToTheSystem() {
#if defined(__GLIBC__)
    // Any block of a quarter megabyte or more: an image of 256 x 256 pixels.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace desktop
