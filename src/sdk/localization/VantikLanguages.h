// The SDK's languages are the device's languages, numbered as the engine
// reports them, so that a reported value passes straight on.
#pragma once
#include "engine/device/SystemLanguage.h"

#include <string_view>

using VantikLanguages = engine::SystemLanguage;

// The language's name as logs show it ("Polish"); "Hugarian" for 18, the
// first of its two names.
[[nodiscard]] std::string_view LanguageName(VantikLanguages language);
