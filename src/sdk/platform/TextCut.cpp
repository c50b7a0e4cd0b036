/*
 * Decodes UTF-8 into code points before measuring or cutting, so a three-byte euro sign counts as
 * 1, then re-encodes what is kept.
 */
#include "sdk/platform/TextCut.h"

#include "engine/text/Unicode.h"

namespace VantikSpace {

std::size_t CharacterCount(std::string_view utf8) {
  return engine::unicode::DecodeUtf8(utf8).size();
}

std::string FirstCharacters(std::string_view utf8, std::size_t count) {
  auto text = engine::unicode::DecodeUtf8(utf8);
  if (text.size() > count) text.resize(count);
  return engine::unicode::EncodeUtf8(text);
}

}  // namespace VantikSpace
