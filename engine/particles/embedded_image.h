#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ImageKind { Unknown, Png, Tiff };

// Tells an encoded image by its magic bytes.
ImageKind imageKindOf(const std::vector<unsigned char>& bytes);

// An image embedded in a particle definition: base64 of a gzip (or zlib)
// stream holding a complete PNG or TIFF file. False, with the reason, when
// any layer of that is broken.
bool decodeEmbeddedImage(std::string_view base64, std::vector<unsigned char>& image,
                         std::string& error);

}  // namespace eng
