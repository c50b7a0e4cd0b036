// Puts the SDK's text of one key into the UI text on its object when it
// starts; a key the SDK's texts lack keeps the text that the window was
// built with.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <string>

class VantikLocalizationText final : public engine::Component {
 public:
  enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

  std::string key;
  TextTransformation textTransformation = TextTransformation::AsIs;

  // The text on the same object, looked up on first use; null without one.
  engine::ui::Text* TextComponent();
  void UpdateText();

 protected:
  void Start() override { UpdateText(); }

 private:
  engine::Ref<engine::ui::Text> textComponent;
  bool _lookedUp = false;
};
