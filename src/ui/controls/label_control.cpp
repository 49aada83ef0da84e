/*
 * Shows the label's own text if it has one, else its builder's characters as they are at that
 * moment. A new text or font invalidates the size, because ComputeSize measures the one with the
 * other.
 */
#include "ui/controls/label_control.h"

#include <utility>

namespace tarn {

LabelControl::LabelControl(std::string text, const SpriteFont& font, Color colour, Vector2 position)
    : Colour(colour), font_(&font), text_(std::move(text)) {
  SetPosition(position);
}

LabelControl::LabelControl(const TextBuilder& builder, const SpriteFont& font, Color colour,
                           Vector2 position)
    : Colour(colour), font_(&font), builder_(builder.Builder) {
  SetPosition(position);
}

void LabelControl::SetText(std::optional<std::string> text) {
  // An absent text differs from an empty one: only the absent one lets the builder show through.
  if (text == text_) return;
  text_ = std::move(text);
  InvalidateSize();
}

std::string_view LabelControl::ShownText() const {
  // The view points into the label's own string, so it must not be kept across SetText.
  if (text_) return *text_;
  return builder_ ? builder_->View() : std::string_view();
}

void LabelControl::SetFont(const SpriteFont& font) {
  if (&font == font_) return;
  font_ = &font;
  InvalidateSize();
}

void LabelControl::Draw(UiDrawContext context) {
  UiControl::Draw(context);
  if (font_ == nullptr) return;
  // Between two pixels the letters would blur.
  const Vector2 position = Truncate(context.Offset).ToVector();
  context.Batch.DrawString(*font_, ShownText(), position, {.Tint = Colour});
}

Vector2 LabelControl::ComputeSize() {
  return text_ && font_ != nullptr ? font_->MeasureString(*text_) : Vector2{};
}

}  // namespace tarn
