/*
 * Reads font files through FreeType and supplies metrics as fractions of the em, which hold at any
 * size, and coverage bitmaps for one pixel size. Glyph loads share the face's single slot, so each
 * result is copied out before the next load. Fonts opens a face when it is first asked for and
 * keeps it.
 */
#include "engine/canvas/text/font.hpp"

#include "base/errors.hpp"
#include "base/files.hpp"
#include "engine/scene/engine.hpp"

#include <cmath>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace quarne::engine {

namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

// This also closes the faces opened from the library, so `face` needs no release of its own.
void Font::Closer::operator()(FT_LibraryRec_* opened) const {
    FT_Done_FreeType(opened);
}

Font::Font(const std::filesystem::path& path) : file(base::ReadBytes(path)) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0)
        throw base::Error("FreeType could not be started.");
    // Owned before the face is opened, so that a throw below still closes the library.
    library.reset(opened);
    // FreeType does not copy the bytes, so `file` must live as long as the face.
    if (FT_New_Memory_Face(opened, file.data(), static_cast<FT_Long>(file.size()), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face))
        throw base::InvalidData("The font '" + path.string() + "' is damaged.");
}

Font::Glyph Font::Find(char32_t character) {
    const auto [entry, isNew] = known.try_emplace(character);
    auto& glyph = entry->second;
    if (isNew) {
        glyph.Index = FT_Get_Char_Index(face, character);
        // Unscaled, the advance is in font units: 1024 of 2048 to the em gives 0.5.
        if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE) == 0)
            glyph.Advance = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    }
    return glyph;
}

float Font::Kerning(std::uint32_t leftIndex, std::uint32_t rightIndex) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face, leftIndex, rightIndex, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphBitmap Font::Rasterize(std::uint32_t index, float pixelSize, float shift) {
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    constexpr int PointsPerInch = 72;
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), PointsPerInch, PointsPerInch) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // A part of a pixel can be shifted only while the glyph is an outline, so this stands between
    // loading and rendering.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0)
        return {};

    const auto& rendered = face->glyph->bitmap;
    const Int2 size(rendered.width, rendered.rows);
    // FreeType measures up to the top row; the offset is to the bottom: a top of 10 with 12 rows
    // gives -2.
    GlyphBitmap bitmap{.Offset{face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}, .Size = size};
    // Rows may be padded up to the pitch, so they are copied singly and end up packed.
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        const auto* start = rendered.buffer + row * rendered.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), start, start + size.x);
    }
    return bitmap;
}

Fonts::Fonts(Engine& engine) : folder(engine.AssetFolder() / "Fonts") {}

Font& Fonts::Face(bool bold, bool italic) {
    // The condensed cut, because Russian labels are long.
    static constexpr std::array FileNames{"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf",
                                          "DejaVuSansCondensed-Oblique.ttf", "DejaVuSansCondensed-BoldOblique.ttf"};
    // Matches the order of the names: bold and italic together give 3.
    const std::size_t index = (bold ? 1 : 0) + (italic ? 2 : 0);
    if (!faces[index])
        faces[index] = std::make_unique<Font>(folder / FileNames[index]);
    return *faces[index];
}

}  // namespace quarne::engine
