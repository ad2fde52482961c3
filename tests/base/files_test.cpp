/*
 * Checks that a save leaves either the old content or the new, that a line file can be read while
 * it is being written, and that hashing works on a large file. The save tests rely on the new
 * content going first to a neighbour named with ".tmp": they block that name with a folder or a
 * pipe, or kill a saving process at varying moments. Each test works in its own temporary folder.
 */
#include "base/files.hpp"

#include "base/sha256.hpp"
#include "support/temporary_folder.hpp"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarne::base {

TEST(Files, AFailedReplacementKeepsTheOldContent) {
    const tests::TemporaryFolder folder;
    const auto file = folder / "new/folder/save.json";
    WriteAtomically(file, "first");
    WriteAtomically(file, "second");
    EXPECT_FALSE(FileExists(file.string() + ".tmp"));

    // A folder under the temporary name makes the next save fail before it can touch the real
    // file.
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

TEST(Files, AKillInTheMiddleOfASaveLeavesTheOldOrTheNewContent) {
    const tests::TemporaryFolder folder;
    const auto file = folder / "save.json";
    // The lengths and digits differ, so a cut or mixed file equals neither.
    const std::string first(300'000, '1');
    const std::string second(200'000, '2');
    for (int round = 0; round < 20; ++round) {
        WriteAtomically(file, first);
        std::array<int, 2> saved{};
        ASSERT_EQ(pipe(saved.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // Says after each save that it has begun the next, so that the kill falls in a different place each round.
            for (bool even = true;; even = !even) {
                // The file already holds the first content, so the child begins with the second.
                WriteAtomically(file, even ? second : first);
                if (write(saved[1], "s", 1) != 1)
                    _exit(1);
            }
        }
        // With the parent's copy of the writing end closed, a read returns 0 if the saver dies
        // early, instead of waiting forever.
        close(saved[1]);
        for (int save = 0; save < round; ++save) {
            char mark = 0;
            ASSERT_EQ(read(saved[0], &mark, 1), 1);
        }
        kill(saver, SIGKILL);
        // The child must be gone before the file is read, or it could still be changing it.
        waitpid(saver, nullptr, 0);
        close(saved[0]);

        const auto left = ReadText(file);
        EXPECT_TRUE(left == first || left == second) << "round " << round << ": " << left.size() << " bytes";
        // A kill may leave a temporary file behind, which must not hinder the next save and must
        // be gone after it.
        WriteAtomically(file, "next");
        EXPECT_EQ(ReadText(file), "next");
        EXPECT_FALSE(FileExists(file.string() + ".tmp"));
    }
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

    // The path is an existing folder, which cannot be opened as a file to write.
    EXPECT_THROW(LineFile{folder / "new"}, IoError);
}

TEST(Sha256, HashesAFileOfManyPieces) {
    const tests::TemporaryFolder folder;
    WriteAtomically(folder / "million", std::string(1'000'000, 'a'));
    EXPECT_EQ(Sha256::OfFile(folder / "million"), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_THROW(Sha256::OfFile(folder / "missing"), IoError);
}

}  // namespace quarne::base
