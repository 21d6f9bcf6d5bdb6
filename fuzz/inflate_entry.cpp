#include <span>
#include <string>
#include <vector>

#include "engine/particles/inflate.h"
#include "fuzz/fuzz_entries.h"

namespace fuzzing {

int inflate(const uint8_t* data, size_t size) {
    std::vector<unsigned char> out;
    std::string error;
    // A small limit, so a bomb is refused quickly and the limit itself is tried.
    eng::inflateStream(std::span(data, size), out, error, 1u << 20);
    return 0;
}

}  // namespace fuzzing
