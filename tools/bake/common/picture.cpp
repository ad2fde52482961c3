/*
 * Paints shapes into a grid of pixels and encodes it as PNG. `Cover` replaces the pixels, while
 * `Fill` blends a shape over what is there, so the order of the calls matters. Colours stay
 * multiplied by their alpha until `EncodePng` divides it out again.
 */
#include "bake/common/picture.hpp"

#include "base/errors.hpp"

#include <algorithm>
#include <png.h>

namespace quarne::bake {
namespace {

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * UINT8_MAX));
}

}  // namespace

Paint Plain(glm::vec3 color) {
    return [color](glm::vec2) { return color; };
}

Picture::Picture(glm::ivec2 pixelCount, Edges edgeRule)
    : size(pixelCount), edges(edgeRule), pixels(static_cast<std::size_t>(size.x) * size.y) {}

glm::vec3 Picture::ColorAt(glm::vec2 point) const {
    // Outside points land on the border: (-3, 2.7) reads pixel (0, 2).
    return pixels[IndexOf(glm::clamp(glm::ivec2(point), glm::ivec2(0), size - 1))];
}

void Picture::Cover(const Paint& paint) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            pixels[IndexOf({x, y})] = {paint(glm::vec2(x, y) + 0.5f), 1};
    }
}

void Picture::Fill(const Shape& shape, const Paint& paint, Brush brush) {
    // The box grows by half the fading width, because the fade reaches that far beyond the
    // outline.
    glm::ivec2 first = glm::floor(shape.Min - brush.Softness / 2);
    glm::ivec2 end = glm::ceil(shape.Max + brush.Softness / 2);
    if (edges == Edges::Clip) {
        first = glm::max(first, 0);
        end = glm::min(end, size);
    }
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const auto point = glm::vec2(x, y) + 0.5f;
            // Distances are negative inside. The outline itself is covered by half; with a
            // softness of 1, a point 0.25 pixels outside gets about 0.16.
            const float coverage = glm::smoothstep(-0.5f, 0.5f, -shape.Distance(point) / brush.Softness);
            if (coverage <= 0)
                continue;
            // `%` keeps the sign, hence the added size: -3 in a width of 64 becomes 61. The paint
            // still gets the unwrapped point, so its pattern runs on across the edge.
            auto& pixel = pixels[IndexOf((glm::ivec2(x, y) % size + size) % size)];
            // Mixing colour and alpha together is right only for premultiplied pixels:
            // half-covering a transparent one with red gives (0.5, 0, 0, 0.5).
            pixel = glm::mix(pixel, glm::vec4(glm::min(paint(point), 1.0f), 1), coverage * brush.Opacity);
        }
    }
}

base::Bytes Picture::EncodePng() const {
    // Judged after rounding, so an alpha of 0.999 counts as opaque.
    const bool opaque = std::ranges::all_of(pixels, [](glm::vec4 pixel) { return ToByte(pixel.a) == UINT8_MAX; });
    base::Bytes samples;
    for (const auto& pixel : pixels) {
        for (int channel = 0; channel < 3; ++channel)
            samples.push_back(ToByte(pixel.a > 0 ? pixel[channel] / pixel.a : 0));
        if (!opaque)
            samples.push_back(ToByte(pixel.a));
    }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
    // An upper bound at first; the call below replaces it with the length really used.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    base::Bytes file(length);
    if (!png_image_write_to_memory(&image, file.data(), &length, /*convert_to_8_bit=*/0, samples.data(), 0, nullptr))
        throw base::Error(image.message);
    file.resize(length);
    return file;
}

}  // namespace quarne::bake
