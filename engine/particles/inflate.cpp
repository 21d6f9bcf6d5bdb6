#include "engine/particles/inflate.h"

#include <zlib.h>

#include <climits>

namespace eng {

bool inflateStream(std::span<const unsigned char> in, std::vector<unsigned char>& out,
                   std::string& error, size_t maxOutput) {
    out.clear();
    if (in.empty()) {
        error = "compressed data is empty";
        return false;
    }
    if (in.size() > UINT_MAX) {
        error = "compressed data is too large";
        return false;
    }
    z_stream zs{};
    // 15 + 32: the largest window, and detect a gzip or a zlib header.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) {
        error = "cannot start inflating";
        return false;
    }
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    unsigned char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        status = ::inflate(&zs, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const size_t produced = sizeof chunk - zs.avail_out;
        if (out.size() + produced > maxOutput) {
            inflateEnd(&zs);
            error = "inflated data exceeds " + std::to_string(maxOutput) + " bytes";
            return false;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // No progress possible: the input ended before the stream did.
        if (status == Z_OK && zs.avail_in == 0 && produced == 0) status = Z_BUF_ERROR;
    }
    const std::string detail = zs.msg ? std::string(" (") + zs.msg + ")" : "";
    inflateEnd(&zs);
    if (status == Z_STREAM_END) return true;
    error = status == Z_BUF_ERROR ? "compressed data is truncated"
                                  : "compressed data is corrupt" + detail;
    return false;
}

}  // namespace eng
