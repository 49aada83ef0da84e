// A control that shows a fixed text, or whatever a text builder holds.
#pragma once

#include <optional>
#include <string>

#include "shell/text/text_builder.h"
#include "ui/controls/ui_control.h"

namespace tarn {

class LabelControl : public UiControl {
 public:
  LabelControl() : text_("") {}
  LabelControl(std::string text, const SpriteFont& font, Color colour = Color::White,
               Vector2 position = {});

  // Shares the builder's characters. As they may change at any time, the label has no size.
  LabelControl(const TextBuilder& builder, const SpriteFont& font, Color colour, Vector2 position);

  Color Colour = Color::White;

  // Without a text of its own the label shows its builder's.
  const std::optional<std::string>& Text() const { return text_; }
  void SetText(std::optional<std::string> text);
  std::string_view ShownText() const;

  const SpriteFont* Font() const { return font_; }
  void SetFont(const SpriteFont& font);

  void Draw(UiDrawContext context) override;

 private:
  Vector2 ComputeSize() override;

  const SpriteFont* font_ = nullptr;
  std::optional<std::string> text_;
  std::optional<TextBuilder> builder_;
};

}  // namespace tarn
