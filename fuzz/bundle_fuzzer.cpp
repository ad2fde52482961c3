/*
 * Reads every file of a bundle made from the raw input, and of a sound bundle patched by it, which
 * gets further into the format. Anything thrown other than base::InvalidData escapes and ends the
 * run.
 */
#include "bake/common/zip_writer.hpp"
#include "engine/assets/bundle.hpp"
#include "patched.hpp"
#include "support/temporary_folder.hpp"

using namespace quarne;

namespace {

base::Bytes SoundBundle() {
    const tests::TemporaryFolder folder;
    bake::WriteZip(folder / "sound.bundle", {{"a/first", base::Bytes(300, 'x')}, {"second", {1, 2, 3}}});
    return base::ReadBytes(folder / "sound.bundle");
}

void Unpack(base::Bytes file) {
    try {
        const engine::Bundle bundle("fuzzed", std::move(file));
        for (const auto& name : bundle.FileNames())
            bundle.Read(name);
    } catch (const base::InvalidData&) {
        // The one permitted way to refuse.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once, through a file on disk; Patched changes its own copy.
    static const auto sound = SoundBundle();
    Unpack({data, data + size});
    Unpack(Patched(sound, {data, size}));
    return 0;
}
