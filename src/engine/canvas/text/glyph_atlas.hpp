#pragma once

#include "engine/render/gl/texture.hpp"

#include <cstdint>
#include <unordered_map>

namespace quarne::engine {

class Font;
struct GlyphBitmap;

struct AtlasGlyph {
    /// In pixels from the pen.
    Rect Area;
    /// From the bottom left corner of `Area` to its top right.
    Rect Uv;
};

/// Service: one texture with every glyph in use, each drawn at the size in pixels at which it is shown.
class GlyphAtlas {
public:
    static constexpr int Side = 2048;
    /// A fully covered spot, through which plain fills share a batch with text.
    static constexpr Vec2 SolidUv{1.0f / Side};

    GlyphAtlas();

    /// `shift` is the fraction of a pixel by which the pen stands right of a pixel's border.
    const AtlasGlyph& Find(Font& font, std::uint32_t index, float pixelSize, float shift);
    /// A full atlas starts afresh under a new edition, and all that was painted from it must be painted again.
    std::uint32_t Edition() const { return edition; }

    /// Uploads what is new and binds the texture to unit 0.
    void Bind(gl::ObjectPool& pool);

private:
    struct Key {
        const Font* Face;
        std::uint32_t Index;
        int SizeSteps;
        int ShiftSteps;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of glyphs of about one height.
    struct Shelf {
        Int2 Next{0};
        int Height = 0;
    };

    void StartAfresh();
    Int2 Allocate(Int2 size);
    AtlasGlyph Store(const GlyphBitmap& bitmap);

    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
    std::vector<Shelf> shelves;
    std::vector<std::uint8_t> pixels;
    std::uint32_t edition = 0;
    int firstStaleRow = 0;
    int endOfStaleRows = 0;
    gl::Texture texture;
};

}  // namespace quarne::engine
