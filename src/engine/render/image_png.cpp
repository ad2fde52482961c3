/*
 * Turns PNG files into pictures and back. Decoding goes through one reader, whose constructor does
 * all the work and leaves RGBA samples of one or two bytes per channel, which the two decoders
 * then copy or weigh into grey. A libpng failure runs through `Fail`, jumps back into `TryRead`
 * and becomes an exception in the constructor. Encoding takes the simplified interface, since its
 * input is 8-bit anyway.
 */
#include "base/errors.hpp"
#include "base/format.hpp"
#include "engine/render/image.hpp"

#include <cstring>
#include <png.h>

namespace quarne::engine {
namespace {

constexpr png_uint_32 MaxSide = 8193;
constexpr int Channels = 4;

/// Reads any PNG as RGBA. libpng's simplified interface is not used, because it alters 16-bit values.
class PngReader {
public:
    PngReader(base::ByteSpan file, int bytesPerChannel) : unread(file) {
        png_set_read_fn(png, this, &Feed);
        png_set_user_limits(png, MaxSide, MaxSide);
        // The class has no destructor, so libpng's structures are released on both paths here.
        // `problem` is a member and still holds its text after that.
        if (!TryRead(bytesPerChannel)) {
            png_destroy_read_struct(&png, &info, nullptr);
            throw base::InvalidData(base::Format("Not a readable PNG image ({0}).", problem));
        }
        png_destroy_read_struct(&png, &info, nullptr);
    }

    Int2 Size{0};
    /// The high byte of a wide channel comes first.
    base::Bytes Samples;

private:
    /// libpng leaves by a long jump when it fails, so nothing with a destructor may live in here.
    bool TryRead(int bytesPerChannel) {
        // The first call gives 0 and goes on; after a failure, `Fail` makes it return a second
        // time with 1.
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_read_info(png, info);
        png_set_expand(png);
        (bytesPerChannel == 1 ? png_set_scale_16 : png_set_expand_16)(png);
        png_set_gray_to_rgb(png);
        // Only an image without alpha gets this channel, filled as opaque, so a pixel has four
        // channels whatever the file holds.
        png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        // The row size reflects the conversions above only after this call, so it must come before
        // `png_get_rowbytes`.
        png_read_update_info(png, info);

        Size = Int2(png_get_image_width(png, info), png_get_image_height(png, info));
        const std::size_t rowBytes = png_get_rowbytes(png, info);
        Samples.resize(rowBytes * Size.y);
        // An interlaced image takes seven passes over the same rows, each adding pixels to what is
        // already there. With 4 rows, step 5 is row 1 of the second pass.
        for (int row = 0; row < passes * Size.y; ++row)
            png_read_row(png, &Samples[rowBytes * (row % Size.y)], nullptr);
        return true;
    }

    static void Feed(png_structp source, png_bytep target, std::size_t count) {
        auto& bytes = static_cast<PngReader*>(png_get_io_ptr(source))->unread;
        // `png_error` does not return, so the copy below runs only when enough bytes are left.
        if (count > bytes.size())
            png_error(source, "it ends too early");
        std::memcpy(target, bytes.data(), count);
        bytes = bytes.subspan(count);
    }

    static void Fail(png_structp source, png_const_charp message) {
        static_cast<PngReader*>(png_get_error_ptr(source))->problem = message;
        png_longjmp(source, 1);
    }

    base::ByteSpan unread;
    std::string problem;
    // Declared before `info`, which is made from it, because members are initialised in this
    // order. The empty function drops warnings.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Fail, [](png_structp, png_const_charp) {});
    png_infop info = png_create_info_struct(png);
};

}  // namespace

Image DecodePng(base::ByteSpan file) {
    const PngReader reader(file, 1);
    auto image = Image::Filled(reader.Size);
    // Both sides are packed rows of four bytes per pixel. libpng refuses an image without width or
    // height, so there is a first pixel.
    std::memcpy(&image.Pixels.front().r, reader.Samples.data(), reader.Samples.size());
    return image;
}

GreyImage DecodeGreyPng(base::ByteSpan file) {
    const PngReader reader(file, 2);
    const auto channel = [&](std::size_t index) {
        return static_cast<float>(reader.Samples[2 * index] << 8 | reader.Samples[2 * index + 1]) / 0xFFFF;
    };
    GreyImage image{.Size = reader.Size};
    // The index counts 16-bit samples rather than bytes, and each step passes over alpha, which
    // has no say in the brightness.
    for (std::size_t red = 0; red < reader.Samples.size() / 2; red += Channels)
        image.Values.push_back(0.299f * channel(red) + 0.587f * channel(red + 1) + 0.114f * channel(red + 2));
    return image;
}

base::Bytes EncodePng(const Image& image) {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(image.Size.x),
                     .height = static_cast<png_uint_32>(image.Size.y),
                     .format = PNG_FORMAT_RGBA};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(header);
    base::Bytes file(length);
    // `length` goes in as the largest size the file could need and comes back as the bytes
    // written, hence the cut below.
    if (!png_image_write_to_memory(&header, file.data(), &length, 0, image.Pixels.data(), 0, nullptr))
        throw base::InvalidArgument("image", base::Format("The image cannot be encoded ({0}).", +header.message));
    file.resize(length);
    return file;
}

}  // namespace quarne::engine
