/*
 * Feeds inflateStream with streams made by zlib itself and checks the bytes, the size cap and the
 * error text. Whole streams come from deflated(), very large ones from deflatedZeros(), and
 * sample() supplies the contents. The last test damages a good stream in one way per case and
 * expects the matching reason.
 */
#include "engine/particles/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace eng {
namespace {

using Bytes = std::vector<unsigned char>;

// `data` deflated with a zlib header (windowBits 15) or a gzip one (31).
Bytes deflated(const Bytes& data, int windowBits) {
    z_stream zs{};
    // Adding 16 to the window bits is how zlib is asked for a gzip wrapper instead of its own.
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // A single deflate call with Z_FINISH reaches the stream's end only if all output fits, hence
    // the bound plus some slack.
    Bytes out(deflateBound(&zs, uLong(data.size())) + 32);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = uInt(data.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // total_out is the real length; what lies beyond it is unused buffer.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// `count` zero bytes deflated with a gzip header, fed a megabyte at a time.
Bytes deflatedZeros(size_t count) {
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
    const Bytes zeros(1u << 20, 0);
    Bytes out;
    unsigned char chunk[16384];
    for (size_t fed = 0; fed < count; fed += zeros.size()) {
        const bool last = fed + zeros.size() >= count;
        zs.next_in = const_cast<Bytef*>(zeros.data());
        // The last piece may be shorter than the buffer: for a count of 1.5 MB the second round
        // feeds half a megabyte.
        zs.avail_in = uInt(std::min(zeros.size(), count - fed));
        // A full chunk may mean more output is waiting, so deflate is called again until it leaves
        // room to spare.
        do {
            zs.next_out = chunk;
            zs.avail_out = sizeof chunk;
            deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    return out;
}

// Varied bytes, so the deflated stream is not all one back-reference.
Bytes sample(size_t size) {
    // Multiplying by 131 alone would repeat every 256 bytes; i / 7 shifts the pattern. Byte 7 is
    // 917 + 1 = 918, which is 150 after the mask.
    Bytes data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<unsigned char>((i * 131 + i / 7) & 0xff);
    return data;
}

constexpr int kZlib = 15, kGzip = 31;

TEST(Inflate, ReadsZlibAndGzipStreamsLargerThanOneChunk) {
    const Bytes data = sample(100000);
    for (int header : {kZlib, kGzip}) {
        Bytes out;
        std::string error;
        ASSERT_TRUE(inflateStream(deflated(data, header), out, error)) << header << ": " << error;
        EXPECT_EQ(out, data) << header;
    }
}

TEST(Inflate, TheSizeCapHoldsAtItsByteAndRefusesABomb) {
    const Bytes data = sample(50000);
    const Bytes stream = deflated(data, kZlib);
    Bytes out;
    std::string error;
    EXPECT_TRUE(inflateStream(stream, out, error, data.size()));
    EXPECT_EQ(out.size(), data.size());

    // One byte under the real size must fail, while the exact size above passed.
    EXPECT_FALSE(inflateStream(stream, out, error, data.size() - 1));
    EXPECT_EQ(error, "inflated data exceeds 49999 bytes");
    EXPECT_LT(out.size(), data.size());

    // 128 MB of zeros deflate to an eighth of a megabyte; the default cap
    // stops it without holding more than the cap.
    const Bytes bomb = deflatedZeros(128u << 20);
    // Makes sure the input really is small, so that it is the output that meets the cap.
    ASSERT_LT(bomb.size(), 1u << 20);
    error.clear();
    EXPECT_FALSE(inflateStream(bomb, out, error));
    EXPECT_EQ(error, "inflated data exceeds " + std::to_string(64u << 20) + " bytes");
    EXPECT_LE(out.size(), 64u << 20);
}

struct Damage {
    const char* name;
    void (*apply)(Bytes&);
    const char* error;  // the start of the message
};

// A zlib stream is a two-byte header, deflate blocks and a four-byte checksum. Cutting four bytes
// removes just the checksum; setting bits 1 and 2 of byte 2 gives the first block the reserved
// type.
const Damage kDamages[] = {
    {"empty", [](Bytes& s) { s.clear(); }, "compressed data is empty"},
    {"cut_in_the_middle", [](Bytes& s) { s.resize(s.size() / 2); }, "compressed data is truncated"},
    {"checksum_missing", [](Bytes& s) { s.resize(s.size() - 4); }, "compressed data is truncated"},
    {"checksum_wrong", [](Bytes& s) { s.back() ^= 0x55; }, "compressed data is corrupt"},
    {"not_a_header", [](Bytes& s) { s[0] = 0x12; }, "compressed data is corrupt"},
    {"block_type_reserved", [](Bytes& s) { s[2] |= 0x06; }, "compressed data is corrupt"},
    {"noise_after_the_header",
     [](Bytes& s) {
         // Starts after the header, which stays valid. Byte 2 becomes 2 * 97 + 13 = 207, whose
         // block type bits are both set, so the first block is already refused.
         for (size_t i = 2; i < s.size(); ++i)
             s[i] = static_cast<unsigned char>(i * 97 + 13);
     },
     "compressed data is corrupt"},
};

class DamagedStream : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStream, IsRefusedWithTheReason) {
    Bytes stream = deflated(sample(20000), kZlib);
    GetParam().apply(stream);
    Bytes out;
    std::string error;
    EXPECT_FALSE(inflateStream(stream, out, error));
    // rfind from position 0 matches at the start or not at all, so detail may follow the expected
    // text.
    EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStream, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
