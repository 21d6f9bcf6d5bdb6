#pragma once
// Decoded images come and go by the megabyte as screens change. glibc's
// allocator raises its threshold for mapping blocks of their own each time
// such a block is freed; blocks of that size then come from the heap and stay
// with the process once freed. A fixed threshold hands every image buffer
// back to the system when the image goes.

namespace desktop {

void returnFreedImagesToTheSystem();

}  // namespace desktop
