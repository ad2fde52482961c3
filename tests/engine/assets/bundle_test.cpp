/*
 * Checks that a bundle is read once per file, keeps its content when the file changes, and names
 * itself when it is damaged. The tests write real zip files into a temporary folder. One then
 * replaces a file on disk, and the other alters single bytes in a copy held in memory.
 */
#include "engine/assets/bundle.hpp"

#include "bake/common/zip_writer.hpp"
#include "support/error_of.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace quarne::engine {

TEST(Bundle, EachFileIsLoadedOnceAndOutlastsItsReplacement) {
    const tests::TemporaryFolder folder;
    bake::WriteZip(folder / "a/pack.bundle", {{"note", {1}}});
    bake::WriteZip(folder / "b/pack.bundle", {{"note", {2}}});
    LoadedBundles bundles;
    const auto first = bundles.Load(folder / "a/pack.bundle");
    base::WriteAtomically(folder / "a/pack.bundle", "replaced");

    // The detour through b leads to the same file, so the bundle in memory is returned and the
    // replaced file is not read.
    EXPECT_EQ(bundles.Load(folder / "b/../a/pack.bundle"), first);
    EXPECT_EQ(first->Read("note"), base::Bytes{1});
    EXPECT_EQ(bundles.Load(folder / "b/pack.bundle")->Read("note"), base::Bytes{2});
}

TEST(Bundle, ADamagedOrSwollenOneIsRefusedByName) {
    const tests::TemporaryFolder folder;
    bake::WriteZip(folder / "pack.bundle", {{"note", base::Bytes(1000, 'x')}});
    const auto sound = base::ReadBytes(folder / "pack.bundle");
    // This signature starts a file header in the central directory of a zip. The offsets below
    // count from it: the checksum is at 16 and the unpacked size at 24, low byte first.
    const auto directory = base::AsText(sound).find("PK\1\2");
    const auto changed = [&](std::size_t offset, std::uint8_t byte) {
        auto file = sound;
        file[directory + offset] = byte;
        return file;
    };

    // The size 1000 is stored as E8 03 00 00. Clearing byte 25 leaves 232, while 0x7F in byte 27
    // makes it more than two billion.
    const std::pair<base::Bytes, const char*> cases[] = {
        {{}, "it is not a zip file"},
        {{sound.begin(), sound.end() - 10}, "it is not a zip file"},
        {changed(16, 0), "'note' cannot be unpacked"},  // The checksum.
        {changed(25, 0), "'note' cannot be unpacked"},  // A size that is too small.
        {changed(27, 0x7F), "it is too large when unpacked"},
    };
    // Opening and reading share one lambda, as a case may fail at either step.
    for (const auto& [file, reason] : cases)
        EXPECT_EQ(tests::ErrorOf<base::InvalidData>([&] { Bundle("pack", file).Read("note"); }),
                  std::string("The bundle 'pack' cannot be used: ") + reason + ".");
}

}  // namespace quarne::engine
