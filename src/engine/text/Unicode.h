// Character properties that the text module needs beyond what the shaping
// and line-breaking libraries give: decoding, grapheme clusters, and the
// characters that are laid out but never drawn.
#pragma once
#include <string>
#include <string_view>

namespace engine::unicode {

// Decodes UTF-8; malformed sequences, surrogates and overlong forms become
// U+FFFD, so that whatever a file or a server hands us can be laid out.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view utf8);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view text);

// Ends a line: LF, CR, VT, FF, NEL, LINE and PARAGRAPH SEPARATOR.
[[nodiscard]] bool IsLineSeparator(char32_t c);
// Marks, joiners, variation selectors, emoji modifiers and tags: characters
// that belong to the cluster of the character before them.
[[nodiscard]] bool ExtendsCluster(char32_t c);
// Controls and format characters that take no room and show nothing of
// their own (line separators and tabs included); never reported as missing.
[[nodiscard]] bool IsInvisible(char32_t c);
// Spaces that hang at the end of a line instead of taking room there.
[[nodiscard]] bool IsCollapsibleSpace(char32_t c);
[[nodiscard]] bool IsRegionalIndicator(char32_t c);
[[nodiscard]] bool IsHangul(char32_t c);
// Small kana and the prolonged sound mark: no line may start with them.
[[nodiscard]] bool IsSmallKana(char32_t c);
// A letter, mark or digit: the stuff of words.
[[nodiscard]] bool IsWordCharacter(char32_t c);
// The lower-case letter of `c` for the scripts of the game's languages
// (Latin with its accents, Greek, Cyrillic); any other character as it is.
[[nodiscard]] char32_t ToLower(char32_t c);
// `utf8` with every letter lower-cased by ToLower.
[[nodiscard]] std::string ToLowerUtf8(std::string_view utf8);

}  // namespace engine::unicode
