#include "engine/particles/embedded_image.h"

#include <cstring>

#include "engine/particles/base64.h"
#include "engine/particles/inflate.h"

namespace eng {

ImageKind imageKindOf(const std::vector<unsigned char>& bytes) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const unsigned char tiffLittle[] = {'I', 'I', 42, 0};
    static const unsigned char tiffBig[] = {'M', 'M', 0, 42};
    auto startsWith = [&](const unsigned char* magic, size_t n) {
        return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
    };
    if (startsWith(png, sizeof png)) return ImageKind::Png;
    if (startsWith(tiffLittle, sizeof tiffLittle) || startsWith(tiffBig, sizeof tiffBig))
        return ImageKind::Tiff;
    return ImageKind::Unknown;
}

bool decodeEmbeddedImage(std::string_view base64, std::vector<unsigned char>& image,
                         std::string& error) {
    std::vector<unsigned char> compressed;
    std::string why;
    if (!decodeBase64(base64, compressed, why)) {
        error = "embedded texture: " + why;
        return false;
    }
    if (!inflateStream(compressed, image, why)) {
        error = "embedded texture: " + why;
        return false;
    }
    if (imageKindOf(image) == ImageKind::Unknown) {
        error = "embedded texture is neither a PNG nor a TIFF image";
        return false;
    }
    return true;
}

}  // namespace eng
