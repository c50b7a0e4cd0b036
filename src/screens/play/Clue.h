// One row of the clue list: the clue's text and the mark it gets once the
// picture it describes is found.
#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Quibbel::UI::Game {

class Clue : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> header;
  engine::Ref<engine::ui::Image> checkmark;  // starts at scale 0
  engine::Color guessedColor{0.45f, 0.45f, 0.45f, 1};
  // The picture this row describes; rows are matched to pairs by it.
  std::string ImgPath;

  void SetText(std::string newText);
  void SerPath(std::string path) { ImgPath = std::move(path); }
  // The found mark: the tick pops in and the text dims.
  void Hide();
  [[nodiscard]] bool Found() const { return _found; }

 protected:
  void OnDestroy() override;

 private:
  bool _found = false;
};

}  // namespace Quibbel::UI::Game
