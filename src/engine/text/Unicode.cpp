// Character properties for the text module, on HarfBuzz's Unicode tables.
#include "engine/text/Unicode.h"

#include <hb.h>

namespace engine::unicode {

namespace {

// The function table is HarfBuzz's shared default, borrowed on each call, so there is nothing to
// release here.
hb_unicode_general_category_t Category(char32_t c) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

// The three mark categories together. ExtendsCluster and IsWordCharacter both rest on this, so a
// change here moves cluster and word boundaries alike.
bool IsMark(char32_t c) {
  switch (Category(c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

// Writes one to four bytes by the size of `c`: a lead byte that carries the length, then six bits
// per continuation byte. U+20AC takes the three-byte branch and gives E2 82 AC. Surrogates and
// values above 0x10FFFF are not checked here; EncodeUtf8 replaces them first.
void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  constexpr char32_t Replacement = 0xFFFD;
  std::u32string out;
  // Enough for any input: each pass of the loop uses at least one byte and adds exactly one
  // character.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    // The lead byte's top bits give the length. 0 marks a byte that cannot start a sequence, such
    // as a stray continuation byte (0x80 to 0xBF) or 0xF8 and above.
    int length = byte < 0x80           ? 1
                 : (byte >> 5) == 0x6  ? 2
                 : (byte >> 4) == 0xE  ? 3
                 : (byte >> 3) == 0x1E ? 4
                                       : 0;
    // The length check keeps the loop below from reading past the end. A sequence cut off there
    // gives one U+FFFD for each byte left.
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
      out += Replacement;
      ++i;
      continue;
    }
    // Drops the length bits of the lead byte: for length 3 the mask is 0x7F >> 3 = 0x0F, so 0xE2
    // leaves 2.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    // Smallest value that needs each length, indexed by length; anything below it is an overlong
    // form.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok) {
      // Resynchronise on the byte that broke the sequence.
      out += Replacement;
      // Only the lead byte is skipped, so the bytes after it are each looked at again: E2 82 41
      // gives U+FFFD for E2, another for 82, then A.
      ++i;
      continue;
    }
    // Here the sequence is well formed but its value is not allowed, so all its bytes become a
    // single U+FFFD: C0 80 decodes to 0, below 0x80, and is replaced once.
    if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    out += c;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  // A lower bound, one byte per character; the string grows for text beyond ASCII.
  out.reserve(text.size());
  for (char32_t c : text) Append(out, c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c);
  return out;
}

bool IsLineSeparator(char32_t c) {
  return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Joiners and tags are format characters and skin tones are symbols, so IsMark would miss them and
// they are listed by range.
bool ExtendsCluster(char32_t c) {
  if (c == 0x200C || c == 0x200D) return true;                                      // joiners
  if ((c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) return true;  // variation selectors
  if (c >= 0x1F3FB && c <= 0x1F3FF) return true;                                    // skin tones
  if (c >= 0xE0020 && c <= 0xE007F) return true;                                    // tag sequences
  return IsMark(c);
}

// LINE and PARAGRAPH SEPARATOR have categories of their own, and variation selectors count as
// marks, so the category test alone would miss both.
bool IsInvisible(char32_t c) {
  auto category = Category(c);
  return category == HB_UNICODE_GENERAL_CATEGORY_CONTROL || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT ||
         IsLineSeparator(c) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// The no-break space 0xA0 is not in the set.
bool IsCollapsibleSpace(char32_t c) {
  return c == 0x20 || c == 0x09 || c == 0x3000 || c == 0x1680;
}

bool IsRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Syllables first, then the blocks of conjoining and compatibility jamo.
bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

bool IsSmallKana(char32_t c) {
  switch (c) {
    case 0x3041:
    case 0x3043:
    case 0x3045:
    case 0x3047:
    case 0x3049:
    case 0x3063:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x308E:
    case 0x3095:
    case 0x3096:
    case 0x30A1:
    case 0x30A3:
    case 0x30A5:
    case 0x30A7:
    case 0x30A9:
    case 0x30C3:
    case 0x30E3:
    case 0x30E5:
    case 0x30E7:
    case 0x30EE:
    case 0x30F5:
    case 0x30F6:
    case 0x30FC:
    case 0x1B132:
    case 0x1B155:
      return true;
    default:
      // Katakana phonetic extensions, the halfwidth small kana with their prolonged sound mark
      // (0xFF70), and small kana of the supplementary plane.
      return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70) || (c >= 0x1B150 && c <= 0x1B152) ||
             (c >= 0x1B164 && c <= 0x1B167);
  }
}

bool IsWordCharacter(char32_t c) {
  switch (Category(c)) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER:
      return true;
    default:
      // Marks count, so a letter followed by a combining accent does not split its word.
      // Punctuation, the underscore included, does not count.
      return IsMark(c);
  }
}

// Maps by fixed ranges, one character to one character. The order of the tests matters, as the
// special cases must come before the pair rules.
char32_t ToLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c < 0xC0) return c;
  // The gaps are 0xD7, the multiplication sign, and 0x3A2, which has no letter.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
      (c >= 0x410 && c <= 0x42F))
    return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c == 0x178) return 0xFF;
  // Must precede the pair rule: 0x130 is even and inside the first range, so it would otherwise
  // become 0x131, the dotless i.
  if (c == 0x130) return U'i';
  // Latin Extended-A and the later Cyrillic letters come in upper-lower pairs.
  bool evenPair = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177) || (c >= 0x460 && c <= 0x481) ||
                  (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F);
  if (evenPair && c % 2 == 0) return c + 1;
  // In these ranges the capital is the odd one: 0x139 becomes 0x13A, while 0x13A stays.
  bool oddPair = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E) || (c >= 0x4C1 && c <= 0x4CE);
  if (oddPair && c % 2 == 1) return c + 1;
  return c;
}

// Goes through UTF-32, so malformed input comes back as U+FFFD and the byte length may change:
// 0x130 takes two bytes, its `i` one.
std::string ToLowerUtf8(std::string_view utf8) {
  std::u32string text = DecodeUtf8(utf8);
  for (auto& c : text) c = ToLower(c);
  return EncodeUtf8(text);
}

}  // namespace engine::unicode
