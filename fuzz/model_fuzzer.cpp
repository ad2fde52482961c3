#include "bake/common/glb_writer.hpp"
#include "base/errors.hpp"
#include "engine/animation/model.hpp"
#include "engine/assets/assets.hpp"

using namespace quarne;

namespace {

base::Bytes SoundModel() {
    bake::MeshBuilder mesh;
    mesh.AddPolygon({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    const bake::Pose pose{{.Offset = {1, 0, 0}}, {}};
    return bake::EncodeGlb({{{"Part", mesh}}, {{"Root"}, {"Tip", 0}}, {{"Clip", 0.1f, {pose, pose}}}});
}

}  // namespace

/// Random bytes hardly ever pass for glTF, so the input is a list of changes to a sound file: a place and a byte each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto sound = SoundModel();
    engine::AssetFile file{.Content = sound};
    for (std::size_t index = 0; index + 2 < size; index += 3)
        file.Content[(data[index] << 8 | data[index + 1]) % sound.size()] = data[index + 2];
    try {
        engine::Model::Load(file);
    } catch (const base::InvalidData&) {
    }
    return 0;
}
