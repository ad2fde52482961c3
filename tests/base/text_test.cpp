/*
 * Checks that text helpers work on whole characters: mending broken UTF-8, cutting by UTF-16
 * length, and trimming and changing case beyond ASCII.
 */
#include "base/text.hpp"

#include <gtest/gtest.h>

namespace quarne::base {

TEST(Text, ReplacesEachBadSequenceAndKeepsWhatFollows) {
    const std::pair<const char*, const char*> cases[] = {
        {"я😀", "я😀"},
        {"\xD1z", "\uFFFDz"},
        {"\xC0\x80", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"a\xF0\x9F\x98", "a\uFFFD"},
    };
    for (const auto& [given, mended] : cases)
        EXPECT_EQ(ReplaceInvalidUtf8(given), mended);
}

TEST(Text, CutsNeverSplitACharacter) {
    // The letters count 1 each and the emoji 2, being a surrogate pair. A cut at 3 would fall
    // inside the pair, so the emoji goes entirely.
    EXPECT_EQ(Utf16Length("aя😀"), 4u);
    EXPECT_EQ(CutToUtf16Length("aя😀", 3), "aя");
}

TEST(Text, KnowsUnicodeBlanksAndCyrillicCase) {
    EXPECT_EQ(Trim("\u00A0\t имя два\u2003"), "имя два");
    EXPECT_EQ(Trim(" \n"), "");
    EXPECT_EQ(ToLower("ЁЖИК Éa"), "ёжик éa");
    EXPECT_EQ(ToUpper("ёжик ÷"), "ЁЖИК ÷");
    EXPECT_TRUE(ContainsIgnoreCase("Каменная Стена", "стЕН"));
    EXPECT_FALSE(EqualsIgnoreCase("дом", "дома"));
}

}  // namespace quarne::base
