#include "base/files.hpp"

#include "base/sha256.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

namespace quarne::base {

TEST(Files, AFailedReplacementKeepsTheOldContent) {
    const tests::TemporaryFolder folder;
    const auto file = folder / "new/folder/save.json";
    WriteAtomically(file, "first");
    WriteAtomically(file, "second");
    EXPECT_FALSE(FileExists(file.string() + ".tmp"));

    CreateFolder(file.string() + ".tmp");
    EXPECT_THROW(WriteAtomically(file, "third"), IoError);
    EXPECT_EQ(ReadText(file), "second");
}

TEST(Sha256, HashesAFileOfManyPieces) {
    const tests::TemporaryFolder folder;
    WriteAtomically(folder / "million", std::string(1'000'000, 'a'));
    EXPECT_EQ(Sha256::OfFile(folder / "million"), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_THROW(Sha256::OfFile(folder / "missing"), IoError);
}

}  // namespace quarne::base
