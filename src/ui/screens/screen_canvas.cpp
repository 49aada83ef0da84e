/*
 * Paints a menu screen into a render target of its own, then copies it to the scene as one sprite
 * through the glitch shader. Begin must come first and Present last, because the drawing methods
 * use the batch that is open between them. That batch belongs to the director, so two canvases
 * cannot be painted at once.
 */
#include "ui/screens/screen_canvas.h"

namespace tarn {
namespace {

constexpr float BannerTilt = -0.05f;  // radians

}  // namespace

void ScreenCanvas::Begin() {
  Select(*target_);
  Batch().Begin();
  Draw(AssetLoader::ScreenBackground, MainGame::ScreenBounds);
}

void ScreenCanvas::Present(Vector2 offset, Color tint) {
  // The batch is closed while the canvas is still selected, before the target changes.
  Batch().End();
  Select(director_.SceneTarget());
  Batch().Begin({.Shader = &AssetLoader::GlitchEffect.Get()});
  Batch().Draw(*target_, offset, {.Tint = tint});
  Batch().End();
}

void ScreenCanvas::Select(RenderTarget& target) {
  director_.Graphics().SetRenderTarget(&target);
  director_.Graphics().Clear(Color::Transparent);
}

void ScreenCanvas::Draw(const Texture2D& texture, Vector2 position, SpriteStyle style) {
  // Replaces any tint the caller has set; a colour of one's own has to go through Batch.
  style.Tint = FadeColor;
  Batch().Draw(texture, position, style);
}

void ScreenCanvas::Draw(const Texture2D& texture, Rectangle destination) {
  Batch().DrawStretched(texture, destination, {.Tint = FadeColor});
}

void ScreenCanvas::DrawAround(const SharedTexture& texture, Point centre, SpriteStyle style) {
  // The origin is the picture's middle, so scale and rotation leave the centre in place.
  style.Origin = MiddleOf(texture);
  Draw(texture, centre.ToVector(), style);
}

void ScreenCanvas::DrawCentredAcross(const SharedTexture& texture, int top) {
  Draw(texture, CentredAcross(texture, top));
}

void ScreenCanvas::DrawCentredText(const SpriteFont& font, std::string_view text, int top) {
  Batch().DrawString(font, text, CentredText(font, text, {ScreenCentre.X, top}),
                     {.Tint = FadeColor});
}

void ScreenCanvas::DrawBanner(const SharedTexture& banner, int centreY) {
  DrawAround(banner, {ScreenCentre.X, centreY}, {.Rotation = BannerTilt});
}

void ScreenCanvas::DrawButton(const TouchButton& button, ButtonLook look, int sink) {
  if (button.IsPressed()) {
    // The pressed picture keeps its own size, while the normal one is stretched to the bounds.
    Draw(look.Pressed, button.Bounds().Moved(sink, sink).Location().ToVector());
  } else {
    Draw(look.Normal, button.Bounds());
  }
}

void ScreenCanvas::DrawMessage(std::string_view text) {
  const SpriteFont& font = AssetLoader::IntroFont;
  Batch().DrawString(font, text, CentredText(font, text, {ScreenCentre.X, MessageTop}),
                     {.Tint = Color::Black});
}

}  // namespace tarn
