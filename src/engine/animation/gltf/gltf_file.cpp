/*
 * Parses a binary glTF file and hands out its numbers as floats, vectors and matrices. The
 * constructor first checks the header and the nesting of the JSON, and then lets the library parse
 * the document. Later reads all pass through one function that checks shape, total amount and
 * bounds before it touches the data. Vectors and matrices come out as the file has them, and the
 * callers mirror them into the engine's space.
 */
#include "engine/animation/gltf/gltf_file.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "base/json.hpp"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace quarne::engine {

namespace {

// The file header takes 12 bytes. The length and the type of the JSON chunk follow with four bytes
// each, so its text starts at 20.
constexpr std::size_t JsonLengthOffset = 12;
constexpr std::size_t JsonOffset = 20;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::size_t MaxNumbersRead = 1 << 24;

template <class T>
float NumberAt(const std::uint8_t* bytes, bool normalized) {
    T value;
    // The data may lie at any address, so it is copied instead of being read through a cast
    // pointer.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Signed types reach one step further down than up: -128 / 127 is about -1.008 and is raised
    // to -1. An unsigned byte of 255 gives 1.
    return normalized ? std::max(-1.0f, number / static_cast<float>(std::numeric_limits<T>::max())) : number;
}

float NumberAt(const std::uint8_t* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAt<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAt<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>(bytes, false);
    default: RefuseGltf("it has numbers of an unknown kind");
    }
}

/// The library recurses as deep as a document is nested; our own parser has a limit.
void CheckNesting(base::ByteSpan content) {
    // The size check also covers the four bytes of the length read below. A length beyond the end
    // does no harm, since `substr` stops at the end.
    if (content.size() < JsonOffset || !base::AsText(content).starts_with("glTF"))
        RefuseGltf("it is no binary glTF file");
    std::uint32_t length = 0;
    std::memcpy(&length, &content[JsonLengthOffset], sizeof length);
    // The result is dropped. The call is there for the exception.
    base::Json::Parse(base::AsText(content).substr(JsonOffset, length));
}

}  // namespace

// The reason continues a sentence, so it is passed without a capital or a full stop.
void RefuseGltf(std::string_view reason) {
    throw base::InvalidData(base::Format("The model cannot be read: {0}.", reason));
}

Mat4 MirroredMatrix(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    // The right mirror leads from engine space to the file's and the left one back, so a mirrored
    // matrix times a mirrored vector is the mirrored product. A translation of 2 along X becomes
    // -2, and the determinant keeps its sign.
    return mirror * matrix * mirror;
}

GltfFile::GltfFile(base::ByteSpan content) {
    CheckNesting(content);
    // The library's check of the binary chunk's length forgets the chunk's own header.
    base::Bytes padded(content.begin(), content.end());
    padded.resize(content.size() + ChunkHeaderBytes);

    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({});
    // Reporting success without decoding lets a model with textures load while its pixels stay
    // unread.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    std::string error;
    std::string warning;
    // The size passed is that of the content, without the padding. The library's message is cut at
    // its first full stop or line break to fit into ours.
    if (!loader.LoadBinaryFromMemory(&document, &error, &warning, padded.data(), static_cast<unsigned>(content.size())))
        RefuseGltf(error.substr(0, error.find_first_of(".\n")));
    // An extension that is merely used, but not required, is let through.
    if (!document.extensionsRequired.empty())
        RefuseGltf("it needs the extension " + document.extensionsRequired.front());
}

std::vector<float> GltfFile::ReadNumbers(const tinygltf::Accessor& accessor) const {
    const auto& view = ItemAt(document.bufferViews, accessor.bufferView);
    const auto& buffer = ItemAt(document.buffers, view.buffer).data;
    const int stride = accessor.ByteStride(view);
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int numberBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // Refusing a count of 0 gives every caller at least one element and keeps `count - 1` below
    // from wrapping.
    if (stride <= 0 || width <= 0 || numberBytes <= 0 || accessor.count == 0 || accessor.sparse.isSparse)
        RefuseGltf("it has an accessor of an unusable shape");
    // The count is checked on its own first, so that its product with the width cannot overflow.
    // The sum grows over all reads of this file.
    if (accessor.count > MaxNumbersRead || (numbersRead += accessor.count * width) > MaxNumbersRead)
        RefuseGltf("it is too large");

    // The last element needs its own bytes but no full stride: ten elements of three floats at a
    // stride of 32 need 9 * 32 + 12 = 300 bytes.
    const auto neededBytes = (accessor.count - 1) * stride + static_cast<std::size_t>(width) * numberBytes;
    const auto fits = [](std::size_t offset, std::size_t length, std::size_t room) {
        // Subtracting after the first comparison avoids a sum that could wrap around.
        return offset <= room && length <= room - offset;
    };
    if (!fits(view.byteOffset, view.byteLength, buffer.size()) ||
        !fits(accessor.byteOffset, neededBytes, view.byteLength))
        RefuseGltf("an accessor reaches beyond its data");

    std::vector<float> numbers(accessor.count * width);
    const auto* first = &buffer[view.byteOffset + accessor.byteOffset];
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        // At a width of 3, number 7 is component 1 of element 2.
        numbers[index] = NumberAt(first + index / width * stride + index % width * numberBytes, accessor);
        if (!std::isfinite(numbers[index]))
            RefuseGltf("it has a number that is not finite");
    }
    return numbers;
}

std::vector<Vec4> GltfFile::ReadVectors(int accessorIndex) const {
    const auto& accessor = ItemAt(document.accessors, accessorIndex);
    const auto numbers = ReadNumbers(accessor);
    const auto width = numbers.size() / accessor.count;
    // More than four numbers would run past the end of a `Vec4` in the copy below.
    if (width > Vec4::length())
        RefuseGltf("it has matrices in place of vectors");
    // Starting from 1 makes a colour of three numbers opaque.
    std::vector<Vec4> vectors(accessor.count, Vec4(1));
    for (std::size_t index = 0; index < vectors.size(); ++index)
        std::copy_n(&numbers[index * width], width, glm::value_ptr(vectors[index]));
    return vectors;
}

std::vector<Mat4> GltfFile::ReadMatrices(int accessorIndex) const {
    const auto& accessor = ItemAt(document.accessors, accessorIndex);
    if (accessor.type != TINYGLTF_TYPE_MAT4)
        RefuseGltf("it has vectors in place of matrices");
    const auto numbers = ReadNumbers(accessor);
    std::vector<Mat4> matrices;
    // The type check makes the numbers a multiple of 16. Both glTF and glm store columns one after
    // another, so nothing is transposed.
    for (std::size_t index = 0; index < numbers.size(); index += sizeof(Mat4) / sizeof(float))
        matrices.push_back(glm::make_mat4(&numbers[index]));
    return matrices;
}

}  // namespace quarne::engine
