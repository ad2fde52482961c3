/*
 * Converts colours between floats and bytes, and resizes pictures by averaging blocks of pixels.
 * The average colour is a resize to a single pixel, so both follow the same rules.
 */
#include "engine/render/image.hpp"

namespace quarne::engine {

Pixel ToPixel(Color color) {
    return Pixel(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

Color ToColor(Pixel pixel) {
    return Color(pixel) / 255.0f;
}

Image Image::Filled(Int2 size, Color color) {
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y, ToPixel(color))};
}

Image Image::Resized(Int2 size) const {
    auto resized = Filled(size);
    if (Pixels.empty())
        return resized;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The covered block comes from integer division: from 5 columns to 2, pixel 0 takes
            // columns 0 to 1 and pixel 1 takes 2 to 4. When enlarging, a block could be empty, so
            // it keeps at least one pixel.
            const Int2 first = Int2(x, y) * Size / size;
            const Int2 end = glm::max(Int2(x + 1, y + 1) * Size / size, first + 1);
            glm::dvec4 sum(0);
            for (int row = first.y; row < end.y; ++row) {
                for (int column = first.x; column < end.x; ++column)
                    sum += glm::dvec4(At(column, row));
            }
            resized.At(x, y) = Pixel(glm::round(sum / static_cast<double>((end.x - first.x) * (end.y - first.y))));
        }
    }
    return resized;
}

Color Image::Average() const {
    return ToColor(Resized({1, 1}).At(0, 0));
}

}  // namespace quarne::engine
