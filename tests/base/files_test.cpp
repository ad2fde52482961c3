#include "base/files.hpp"

#include "base/sha256.hpp"
#include "support/temporary_folder.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(Files, ASaveThatReachesAPipeNeverReplacesTheFile) {
    const tests::TemporaryFolder folder;
    const auto file = folder / "save.json";
    WriteAtomically(file, "first");
    const auto pipe = file.string() + ".tmp";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    const int reader = open(pipe.c_str(), O_RDWR | O_NONBLOCK);  // So that opening it to write does not wait.
    ASSERT_GE(reader, 0);

    EXPECT_THROW(WriteAtomically(file, "second"), IoError);
    close(reader);
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadText(file), "first");
}

TEST(Files, ALineFileStartsAfreshAndEachLineCanBeReadAtOnce) {
    const tests::TemporaryFolder folder;
    const auto file = folder / "new/folder/report.log";
    WriteAtomically(file, "an earlier run\n");

    LineFile lines(file);
    EXPECT_EQ(ReadText(file), "");
    lines.WriteLine("first");
    lines.WriteLine("");
    lines.WriteLine("third");
    EXPECT_EQ(ReadText(file), "first\n\nthird\n");
    EXPECT_FALSE(lines.HasFailed());

    EXPECT_THROW(LineFile{folder / "new"}, IoError);
}

TEST(Sha256, HashesAFileOfManyPieces) {
    const tests::TemporaryFolder folder;
    WriteAtomically(folder / "million", std::string(1'000'000, 'a'));
    EXPECT_EQ(Sha256::OfFile(folder / "million"), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_THROW(Sha256::OfFile(folder / "missing"), IoError);
}

}  // namespace quarne::base
