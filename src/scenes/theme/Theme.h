// The game's one look: palette, type, spacing, corner radii, shadows and the
// interface icons. Every layout in scenes/ takes its colours and sizes from
// here and builds from the shared pieces; none has a colour or a font size of
// its own. Sizes are canvas units of the 1080 × 1920 reference.
#pragma once
#include "engine/render/Color.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontMaterial.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace Quibbel::Scenes {

// 0xRRGGBB as a designer writes it.
constexpr engine::Color Rgb(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// What a text lies on decides how it is painted: dark ink on cream, white
// with a dark rim on the sky, white with a rim of the button's lip on a
// coloured button.
enum class Surface { Cream, Backdrop, Button };

// The text styles of the game, largest first.
enum class TextStyle {
  Title,    // a screen's name
  Heading,  // a card's title
  Button,   // the words on a chunky button
  Counter,  // coins, tickets, the timer
  Body,     // a line of a list or a message
  Caption,  // small print: the version line, badge titles
};

struct TypeStyle {
  float size;     // the largest size; labels shrink to fit down to `minSize`
  float minSize;  // never smaller than this, so text stays readable at 540 × 960
  engine::FontWeight weight;
};

// A chunky button's face and the darker lip under it.
struct ButtonColors {
  engine::Color face, lip;
};

class Theme {
 public:
  // The sky, top to bottom, and the violet it deepens to.
  static constexpr engine::Color SkyTop = Rgb(0x3DB5FF);
  static constexpr engine::Color SkyBottom = Rgb(0x7838E0);
  static constexpr engine::Color SkyDeep = Rgb(0x3A1D86);  // rims of text on the sky
  static constexpr engine::Color Night = Rgb(0x120A2E);    // shadows and dimmers

  // Cards and what lies on them.
  static constexpr engine::Color Cream = Rgb(0xFFF7E8);
  static constexpr engine::Color CreamDeep = Rgb(0xF3E3C6);  // wells and rows inside a card
  static constexpr engine::Color CreamLip = Rgb(0xD9C39C);
  static constexpr engine::Color Ink = Rgb(0x2A2140);      // text on cream (contrast 14:1)
  static constexpr engine::Color InkSoft = Rgb(0x5D5475);  // secondary text on cream (6.6:1)
  static constexpr engine::Color White = Rgb(0xFFFFFF);

  // The main action, and its lower lip.
  static constexpr engine::Color Action = Rgb(0xF27A12);
  static constexpr engine::Color ActionLip = Rgb(0xB9520A);
  // A quiet action (close, back, toggles).
  static constexpr engine::Color Calm = Rgb(0x6B3FC2);
  static constexpr engine::Color CalmLip = Rgb(0x45258A);
  // Right and wrong, and the fiery accent of hard levels.
  static constexpr engine::Color Right = Rgb(0x36B858);
  static constexpr engine::Color RightLip = Rgb(0x23843C);
  static constexpr engine::Color Wrong = Rgb(0xE8453C);
  static constexpr engine::Color WrongLip = Rgb(0xA82A23);
  static constexpr engine::Color Hard = Rgb(0xFF5A1F);
  static constexpr engine::Color HardLip = Rgb(0xB8340B);
  static constexpr engine::Color HardGlow = Rgb(0xFFB12B);
  // Locked and unavailable.
  static constexpr engine::Color Locked = Rgb(0xA79FB8);
  static constexpr engine::Color LockedLip = Rgb(0x777089);
  // Gold of coins and of the current level.
  static constexpr engine::Color Gold = Rgb(0xFFC933);
  static constexpr engine::Color GoldLip = Rgb(0x9C6A00);  // dark enough to rim white words (4.7:1)

  static constexpr ButtonColors ActionButton{Action, ActionLip};
  static constexpr ButtonColors CalmButton{Calm, CalmLip};
  static constexpr ButtonColors RightButton{Right, RightLip};
  static constexpr ButtonColors WrongButton{Wrong, WrongLip};
  static constexpr ButtonColors LockedButton{Locked, LockedLip};
  static constexpr ButtonColors CreamButton{Cream, CreamLip};

  // Over the screen behind a popup.
  static constexpr engine::Color Dim = Rgb(0x120A2E, 0.62f);

  // Spacing steps.
  static constexpr float SpaceS = 16;
  static constexpr float SpaceM = 32;
  static constexpr float SpaceL = 48;
  static constexpr float SpaceXL = 72;
  // Margin of the canvas's sides.
  static constexpr float Margin = 48;
  // Kept free at the bottom of the canvas for the banner.
  static constexpr float BannerStrip = 170;

  // Corner radii.
  static constexpr float RadiusCard = 56;
  static constexpr float RadiusButton = 44;
  static constexpr float RadiusSmall = 24;

  // How far a chunky button's lip shows below its face.
  static constexpr float LipDepth = 14;
  // Cards' soft shadows: drop, spread beyond the card on each side, opacity.
  static constexpr float ShadowDrop = 22;
  static constexpr float ShadowSpread = 45;
  static constexpr float ShadowAlpha = 0.42f;

  // Nothing the player taps is smaller than this on either side.
  static constexpr float TouchMin = 120;

  static TypeStyle Type(TextStyle style);
  // Fill, rim and shadow of a text on `surface`. `rim` is the rim's colour
  // on a button (its lip), ignored elsewhere.
  static engine::FontMaterial Paint(Surface surface, engine::Color rim = SkyDeep);

  // The address of a baked interface icon: "coin", "ticket", "lock",
  // "settings", "close", "check", "sound", "sound-off", "music",
  // "vibration", "language", "play", "clock", "trophy", "fire", "star"...
  static std::string Icon(const std::string& name);
};

}  // namespace Quibbel::Scenes
