// Why a level was lost; the level-failed popup shows it.
#pragma once
#include <cstdint>

namespace Quibbel::UI::Game {

enum class LoseType : std::int32_t { Time = 0, Lives = 1 };

}  // namespace Quibbel::UI::Game
