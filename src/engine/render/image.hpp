#pragma once

#include "base/bytes.hpp"
#include "engine/scene/math.hpp"

#include <glm/ext/vector_uint4_sized.hpp>

namespace quarne::engine {

/// Red, green, blue and alpha, in sRGB, not premultiplied.
using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

/// A picture in memory. Rows run from the top, and texture coordinate (0, 0) is the top left corner.
struct Image {
    Int2 Size{0};
    std::vector<Pixel> Pixels;

    static Image Filled(Int2 size, Color color = Transparent);

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Size.x + x]; }
    Pixel At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Size.x + x]; }

    /// Each new pixel is the mean of those that it covers.
    Image Resized(Int2 size) const;
    Color Average() const;
};

/// Brightness from 0 to 1 at the file's full precision, as height images need it. Rows run from the top.
struct GreyImage {
    Int2 Size{0};
    std::vector<float> Values;
};

/// Both raise `InvalidData` for a damaged or absurdly large file.
Image DecodePng(base::ByteSpan file);
GreyImage DecodeGreyPng(base::ByteSpan file);

base::Bytes EncodePng(const Image& image);

}  // namespace quarne::engine
