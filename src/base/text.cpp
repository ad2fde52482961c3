/*
 * Decodes, encodes, compares, cuts and splits UTF-8 text. Work on whole characters goes through
 * `DecodeCharacter`, which moves a byte offset forward and turns damage into U+FFFD, so damaged
 * input needs no error path. Changes of case and comparisons share one table of ranges, read
 * forwards by `Lower` and backwards by `Upper`. The functions that return views copy nothing, so
 * their argument must outlive the result.
 */
#include "base/text.hpp"

#include <algorithm>

namespace quarne::base {
namespace {

/// Capitals from `First` to `Last`, every `Stride`-th; the small letter lies `Distance` further on.
struct CaseRange {
    // A stride of 2 with a distance of 1 describes alternating pairs: 0x100 is a capital, 0x101
    // its small letter, 0x102 the next capital.
    char32_t First, Last, Stride, Distance;

    bool HasCapital(char32_t character) const {
        return character >= First && character <= Last && (character - First) % Stride == 0;
    }
};

// Rows stay in ascending order, because `Lower` and `Upper` stop at the first row that begins past
// the character. The gaps are deliberate in effect: 0xD7, the multiplication sign, has no small
// form.
constexpr CaseRange CaseRanges[] = {
    {U'A', U'Z', 1, 32},  {0xC0, 0xD6, 1, 32},  {0xD8, 0xDE, 1, 32},  {0x100, 0x12E, 2, 1},  {0x132, 0x136, 2, 1},
    {0x139, 0x147, 2, 1}, {0x14A, 0x176, 2, 1}, {0x179, 0x17D, 2, 1}, {0x400, 0x40F, 1, 80}, {0x410, 0x42F, 1, 32},
    {0x460, 0x480, 2, 1}, {0x48A, 0x4BE, 2, 1}, {0x4C1, 0x4CD, 2, 1}, {0x4D0, 0x52E, 2, 1},
};

char32_t Lower(char32_t character) {
    for (const auto& range : CaseRanges) {
        if (character < range.First)
            break;
        if (range.HasCapital(character))
            return character + range.Distance;
    }
    return character;
}

char32_t Upper(char32_t character) {
    for (const auto& range : CaseRanges) {
        if (character < range.First)
            break;
        // Steps back by the distance and asks whether a capital lies there. For 0x451, 80 less is
        // 0x401, which the row from 0x400 holds, so that is the result.
        if (range.HasCapital(character - range.Distance))
            return character - range.Distance;
    }
    return character;
}

std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
    std::string result;
    // Only a first estimate: one damaged byte grows to the three bytes of U+FFFD.
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        AppendCharacter(result, change(DecodeCharacter(text, offset)));
    return result;
}

// Compares capitals by code point and returns -1, 0 or 1. The order is that of the numbers, not of
// any language's alphabet.
int CompareIgnoreCase(std::string_view left, std::string_view right) {
    std::size_t leftOffset = 0;
    std::size_t rightOffset = 0;
    while (leftOffset < left.size() && rightOffset < right.size()) {
        const char32_t a = Upper(DecodeCharacter(left, leftOffset));
        const char32_t b = Upper(DecodeCharacter(right, rightOffset));
        if (a != b)
            return a < b ? -1 : 1;
    }
    // At least one side is used up here. "ab" against "ABC" gives 0 - 1, so the text that ends
    // first sorts first.
    return int(leftOffset < left.size()) - int(rightOffset < right.size());
}

// Characters past U+FFFF take a surrogate pair in UTF-16.
std::size_t Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

}  // namespace

// The offset must lie inside the text. At least one byte is consumed, which is what lets the loops
// over a text end. After a bad sequence the offset rests on the byte that did not fit, so E2 82 41
// reads as U+FFFD and then as "A".
char32_t DecodeCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // anything above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return ReplacementCharacter;

    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload bits: 5, 4 or 3 of them for 1, 2 or 3 following bytes. E2
    // 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
    char32_t character = lead & (0x3F >> following);
    // The narrowed range holds for the second byte alone, so each step resets it to 0x80 to 0xBF.
    for (int index = 0; index < following; ++index, ++offset, low = 0x80, high = 0xBF) {
        // The end of the text reads as 0, which is below every lower bound and so counts as a bad
        // byte.
        const unsigned byte = offset < text.size() ? static_cast<unsigned char>(text[offset]) : 0;
        if (byte < low || byte > high)
            return ReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    // Surrogates and values past U+10FFFF have no UTF-8 form.
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        character = ReplacementCharacter;
    constexpr unsigned Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The lead carries the topmost bits and each later byte six more. U+0416 has one following
    // byte: 0xC0 | 0x10 gives D0, then 0x80 | 0x16 gives 96.
    text += static_cast<char>(Leads[following] | character >> (6 * following));
    for (int index = following - 1; index >= 0; --index)
        text += static_cast<char>(0x80 | (character >> (6 * index) & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();)
        result += DecodeCharacter(text, offset);
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text)
        AppendCharacter(result, character);
    return result;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    // The mapping changes nothing; decoding and encoding again does the repair.
    return Map(text, [](char32_t character) { return character; });
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size();)
        units += Utf16Units(DecodeCharacter(text, offset));
    return units;
}

// Returns the part before the first character that would pass the limit. With a limit of 2, "a"
// and an emoji come to 1 + 2 units, so only "a" remains.
std::string_view CutToUtf16Length(std::string_view text, std::size_t maxUnits) {
    for (std::size_t offset = 0, units = 0; offset < text.size();) {
        const auto start = offset;
        units += Utf16Units(DecodeCharacter(text, offset));
        if (units > maxUnits)
            return text.substr(0, start);
    }
    return text;
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view Others = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= U'\t' && character <= U'\r') || (character >= 0x2000 && character <= 0x200A) ||
           Others.find(character) != std::u32string_view::npos;
}

// Tab and the line breaks count as control characters here and as white space above, so a caller
// that tests both must choose the order.
bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

bool IsLetterOrDigit(char32_t character) {
    // Having two cases marks a letter. The sharp s and the range from 0xFF are named because the
    // table does not pair all the letters there.
    return (character >= U'0' && character <= U'9') || Lower(character) != Upper(character) || character == U'ß' ||
           (character >= 0xFF && character <= 0x24F);
}

// Decoding only runs forwards, so one pass notes the first visible character and the end of the
// latest one. " a b " gives 1 and 4. Both start at the size, which makes blank text an empty view.
std::string_view Trim(std::string_view text) {
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const auto start = offset;
        if (!IsWhiteSpace(DecodeCharacter(text, offset))) {
            begin = std::min(begin, start);
            end = offset;
        }
    }
    return text.substr(begin, end - begin);
}

std::string_view TrimStart(std::string_view text, char character) {
    // When nothing else is found the position is `npos`, and `substr` would throw without the
    // `min`.
    return text.substr(std::min(text.find_first_not_of(character), text.size()));
}

std::string_view TrimEnd(std::string_view text, char character) {
    // `npos` + 1 wraps to 0, so a text of nothing but that character becomes empty.
    return text.substr(0, text.find_last_not_of(character) + 1);
}

bool IsBlank(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(DecodeCharacter(text, offset)))
            return false;
    }
    return true;
}

std::string ToLower(std::string_view text) {
    return Map(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Map(text, Upper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return CompareIgnoreCase(left, right) == 0;
}

// A letter's two cases take the same number of bytes, so the next two may cut by bytes.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size test comes first, since the subtraction would otherwise wrap.
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
    return ToLower(text).find(ToLower(piece)) != std::string::npos;
}

bool LessIgnoreCase::operator()(std::string_view left, std::string_view right) const {
    return CompareIgnoreCase(left, right) < 0;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Inserted text is
    // not searched again: "aaa" with "aa" to "b" gives "ba".
    for (auto found = text.find(from); !from.empty() && found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece, not none.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    // White space of every kind becomes a plain space first, as `Split` knows one separator byte.
    // Runs leave empty pieces, which are then erased.
    auto words = Split(Map(text, [](char32_t character) { return IsWhiteSpace(character) ? U' ' : character; }), ' ');
    std::erase(words, "");
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const auto& piece : pieces)
        result.append(&piece == pieces.data() ? "" : separator).append(piece);
    return result;
}

}  // namespace quarne::base
