#pragma once

#include "base/bytes.hpp"
#include "engine/scene/math.hpp"

#include <tiny_gltf.h>

namespace quarne::engine {

/// Raises `InvalidData`.
[[noreturn]] void RefuseGltf(std::string_view reason);

/// The item that an index in the file names.
template <class T>
const T& ItemAt(const std::vector<T>& items, int index) {
    if (index < 0 || index >= std::ssize(items))
        RefuseGltf("it refers to something that it does not hold");
    return items[index];
}

/// glTF is right-handed and the engine is not, so everything is mirrored along X on the way in.
inline Vec3 MirroredVector(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

inline Quat MirroredRotation(Vec4 xyzw) {
    return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}

Mat4 MirroredMatrix(const Mat4& matrix);

/// A parsed binary glTF file that never reaches for other files, and whose numbers are read within their bounds.
class GltfFile {
public:
    explicit GltfFile(base::ByteSpan content);

    const tinygltf::Model* operator->() const { return &document; }

    /// The elements of an accessor with up to four numbers each. Missing numbers are 1.
    std::vector<Vec4> ReadVectors(int accessorIndex) const;
    std::vector<Mat4> ReadMatrices(int accessorIndex) const;

private:
    std::vector<float> ReadNumbers(const tinygltf::Accessor& accessor) const;

    tinygltf::Model document;
    /// Accessors can be used again and again, which would let a small file ask for endless memory.
    mutable std::size_t numbersRead = 0;
};

}  // namespace quarne::engine
