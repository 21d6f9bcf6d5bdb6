#pragma once
#include <span>
#include <string>
#include <vector>

namespace eng {

// Inflates a gzip or zlib stream (told apart by its header). Refuses a
// stream that is corrupt, cut off, or would grow beyond `maxOutput` bytes.
bool inflateStream(std::span<const unsigned char> in, std::vector<unsigned char>& out,
                   std::string& error, size_t maxOutput = 64u << 20);

}  // namespace eng
