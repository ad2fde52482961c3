/*
 * Packs glyph bitmaps into one square coverage image and mirrors it in a texture. Find rounds size
 * and shift to steps and looks them up; on a miss the font rasterizes, Store gets room on a shelf
 * from Allocate and copies the pixels in, and the range of stale rows grows until Bind uploads it.
 * When no room is left, StartAfresh empties the image and the map and raises the edition, so areas
 * handed out before no longer hold.
 */
#include "engine/canvas/text/glyph_atlas.hpp"

#include "engine/canvas/text/font.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarne::engine {

namespace {

constexpr float SizeStepsPerPixel = 4;
constexpr float ShiftStepsPerPixel = 3;
/// Above this size in pixels, no eye sees a glyph that stands a fraction of a pixel off.
constexpr float MaxShiftedSize = 40;
constexpr float MaxPixelSize = 512;
/// Keeps smooth sampling from reaching a neighbour.
constexpr int Gap = 1;
constexpr int ShelfHeightStep = 8;
constexpr int SolidSpotSide = 2;

/// Blending happens in sRGB, which starves light strokes on a dark ground; this gives them their weight back.
std::uint8_t Thicken(std::uint8_t coverage) {
    // An exponent below 1 lifts the middle and leaves the ends alone: 0 stays 0, 255 stays 255,
    // and 128 becomes 147.
    constexpr float Exponent = 0.8f;
    return static_cast<std::uint8_t>(std::lround(255 * std::pow(coverage / 255.0f, Exponent)));
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t Prime = 8191;
    return ((std::hash<const Font*>()(key.Face) * Prime + key.Index) * Prime + key.SizeSteps) * Prime + key.ShiftSteps;
}

GlyphAtlas::GlyphAtlas() {
    StartAfresh();
}

const AtlasGlyph& GlyphAtlas::Find(Font& font, std::uint32_t index, float pixelSize, float shift) {
    // Near sizes share an entry: 13.3 becomes 53 steps and is drawn at 13.25, while a shift of 0.5
    // becomes step 1, a third of a pixel.
    const float sizeSteps = std::round(Clamp(pixelSize, 1, MaxPixelSize) * SizeStepsPerPixel);
    const float shiftSteps = pixelSize > MaxShiftedSize ? 0 : std::floor(shift * ShiftStepsPerPixel);
    const Key key{&font, index, static_cast<int>(sizeSteps), static_cast<int>(shiftSteps)};
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;

    // Store must finish before the map is touched, since it may clear the map. The returned
    // reference lasts until the atlas next starts afresh.
    const auto stored = Store(font.Rasterize(index, sizeSteps / SizeStepsPerPixel, shiftSteps / ShiftStepsPerPixel));
    return glyphs[key] = stored;
}

void GlyphAtlas::StartAfresh() {
    ++edition;
    glyphs.clear();
    pixels.assign(static_cast<std::size_t>(Side) * Side, 0);
    for (std::size_t row = 0; row < SolidSpotSide; ++row)
        std::fill_n(&pixels[row * Side], SolidSpotSide, 255);
    shelves = {{.Next{SolidSpotSide + Gap, 0}, .Height = ShelfHeightStep}};
    firstStaleRow = 0;
    endOfStaleRows = Side;
}

Int2 GlyphAtlas::Allocate(Int2 size) {
    // Rounds up to a multiple of 8, so that glyphs of 13 and 16 rows share a shelf.
    const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.Height == height && candidate.Next.x + size.x <= Side;
    });
    if (shelf == shelves.end()) {
        if (shelves.back().Next.y + shelves.back().Height + height > Side)
            StartAfresh();
        shelf = shelves.insert(shelves.end(), {{0, shelves.back().Next.y + shelves.back().Height}, height});
    }
    return std::exchange(shelf->Next, shelf->Next + Int2(size.x, 0));
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const Int2 size = bitmap.Size;
    if (bitmap.Coverage.empty() || std::max(size.x, size.y) > Side / 2)
        return {};

    // The gap lies before the glyph on both axes; the far sides are covered by the gap of whatever
    // comes next.
    const Int2 corner = Allocate(size + Gap) + Gap;
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        const auto source = bitmap.Coverage.begin() + row * size.x;
        std::transform(source, source + size.x, pixels.begin() + (corner.y + row) * Side + corner.x, Thicken);
    }
    firstStaleRow = std::min(firstStaleRow, corner.y);
    endOfStaleRows = std::max(endOfStaleRows, corner.y + size.y);
    // Bitmap rows run from the top, so the area starts at the last row and has a negative height.
    return {.Area{bitmap.Offset, size},
            .Uv{Vec2(corner.x, corner.y + size.y) / Vec2(Side), Vec2(size.x, -size.y) / Vec2(Side)}};
}

void GlyphAtlas::Bind(gl::ObjectPool& pool) {
    if (!texture.BelongsTo(pool))
        texture = gl::Texture(pool, Int2(Side), gl::PixelFormat::Red, pixels.data());
    else if (firstStaleRow < endOfStaleRows)
        texture.Write({0, firstStaleRow}, {Side, endOfStaleRows - firstStaleRow},
                      &pixels[static_cast<std::size_t>(firstStaleRow) * Side]);
    // An empty range, written so that the next min and max in Store take over its rows as they
    // are.
    firstStaleRow = Side;
    endOfStaleRows = 0;
    texture.Bind(0);
}

}  // namespace quarne::engine
