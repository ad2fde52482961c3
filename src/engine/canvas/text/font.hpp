#pragma once

#include "base/bytes.hpp"
#include "engine/scene/math.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace quarne::engine {

class Engine;

/// How much of each pixel a glyph covers. Rows run from the top.
struct GlyphBitmap {
    /// From the pen to the bottom left corner.
    Int2 Offset{0};
    Int2 Size{0};
    std::vector<std::uint8_t> Coverage;
};

/// One face. Its measures are fractions of the font size and are not hinted, so they hold at every resolution.
class Font {
public:
    static constexpr float LineHeight = 1.17f;
    /// From the top of a line to its baseline. It puts capitals in the middle of the line.
    static constexpr float Ascent = 0.94f;

    struct Glyph {
        std::uint32_t Index = 0;
        float Advance = 0;
    };

    /// Raises `IoError` or `InvalidData`, which name the file.
    explicit Font(const std::filesystem::path& path);

    /// A character that the face lacks gets an empty box.
    Glyph Find(char32_t character);
    float Kerning(std::uint32_t leftIndex, std::uint32_t rightIndex) const;
    /// `shift` moves the outline to the right by a fraction of a pixel.
    GlyphBitmap Rasterize(std::uint32_t index, float pixelSize, float shift);

    base::ByteSpan File() const { return file; }

private:
    struct Closer {
        void operator()(FT_LibraryRec_* opened) const;
    };

    base::Bytes file;
    std::unique_ptr<FT_LibraryRec_, Closer> library;
    /// Owned by the library.
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, Glyph> known;
};

/// Service: the faces of the built-in font, each read when it is first needed.
class Fonts {
public:
    explicit Fonts(Engine& engine);

    Font& Face(bool bold, bool italic = false);

private:
    std::filesystem::path folder;
    std::array<std::unique_ptr<Font>, 4> faces;
};

}  // namespace quarne::engine
