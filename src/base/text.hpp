#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Every text in the program is UTF-8 in a std::string.
namespace quarne::base {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Reads the character at `offset` and moves past it. A bad sequence reads as the replacement character.
char32_t DecodeCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);

std::string ReplaceInvalidUtf8(std::string_view text);

/// Limits on typed text count UTF-16 units. The cut never splits a character.
std::size_t Utf16Length(std::string_view text);
std::string_view CutToUtf16Length(std::string_view text, std::size_t maxUnits);

bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);
/// Digits, and the letters of the Latin and Cyrillic scripts.
bool IsLetterOrDigit(char32_t character);

/// These return a view into their argument.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text, char character);
std::string_view TrimEnd(std::string_view text, char character);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// Case is known for the Latin and Cyrillic scripts.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);

/// Orders the keys of a map or set without regard to case.
struct LessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

}  // namespace quarne::base
