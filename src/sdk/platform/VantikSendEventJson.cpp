#include "sdk/platform/VantikSendEventJson.h"

#include "sdk/platform/TextCut.h"

namespace VantikSpace {

std::string VantikSendEventJson::CutContext(std::string_view context) {
  // Most contexts are far shorter than the limit even counted in bytes.
  if (context.size() <= MaxContextLength || CharacterCount(context) <= MaxContextLength)
    return std::string(context);
  return FirstCharacters(context, MaxContextLength) + " [Max context length " +
         std::to_string(MaxContextLength) + " chars reached]";
}

}  // namespace VantikSpace
