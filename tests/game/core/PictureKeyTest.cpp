// Content picture names as load addresses.
#include "game/core/GameDataLoaderService.h"

#include <gtest/gtest.h>

TEST(PictureKey, DropsALeadingNumberAndTurnsBackslashesIntoSlashes) {
  struct Case {
    const char* img;
    const char* key;
  } cases[] = {
      {"12. Cats\\Tabby.png", "Assets/Art/Images/Cats/Tabby.png"},
      {"Cats/Tabby.png", "Assets/Art/Images/Cats/Tabby.png"},
      {"3.fruit/apple.webp", "Assets/Art/Images/fruit/apple.webp"},
      {"fruit/3. apple.webp", "Assets/Art/Images/fruit/3. apple.webp"},  // only at the start
      {"12 fruit/apple.webp", "Assets/Art/Images/12 fruit/apple.webp"},  // a number needs its dot
      {"1. 2. fruit/apple.webp", "Assets/Art/Images/2. fruit/apple.webp"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Quibbel::Core::GameDataLoaderService::PictureKey(c.img), c.key) << c.img;
}
