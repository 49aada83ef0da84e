// A menu screen's own picture: painted in its fade colour, then shown through the glitch effect.
#pragma once

#include <memory>
#include <string_view>

#include "shell/asset_loader.h"
#include "shell/screens/screen_director.h"
#include "ui/controls/touch_button.h"
#include "ui/screens/menu_layout.h"

namespace tarn {

struct ButtonLook {
  const SharedTexture& Normal;
  const SharedTexture& Pressed;
};

inline constexpr ButtonLook BackLook{AssetLoader::BackButtonTexture,
                                     AssetLoader::BackButtonPressedTexture};
inline constexpr ButtonLook ContinueLook{AssetLoader::ContinueButtonTexture,
                                         AssetLoader::ContinueButtonPressedTexture};
inline constexpr ButtonLook ProceedLook{AssetLoader::ProceedButtonTexture,
                                        AssetLoader::ProceedButtonPressedTexture};
inline constexpr ButtonLook LeaderboardLook{AssetLoader::LeaderboardButtonTexture,
                                            AssetLoader::LeaderboardButtonPressedTexture};

class ScreenCanvas {
 public:
  explicit ScreenCanvas(ScreenDirector& director)
      : director_(director), target_(director.CreateScreenTarget()) {}

  Color FadeColor = Color::Transparent;

  // Selects the canvas, opens the batch and draws the background.
  void Begin();

  // Closes the batch, and replaces whatever the screens below have drawn into the scene.
  void Present(Vector2 offset = {}, Color tint = Color::White);

  // For what is drawn in a colour of its own. Everything below is drawn in the fade colour.
  SpriteBatch& Batch() const { return director_.GetSpriteBatch(); }

  void Draw(const Texture2D& texture, Vector2 position, SpriteStyle style = {});
  void Draw(const Texture2D& texture, Rectangle destination);
  void DrawAround(const SharedTexture& texture, Point centre = ScreenCentre,
                  SpriteStyle style = {});
  void DrawCentredAcross(const SharedTexture& texture, int top);
  void DrawCentredText(const SpriteFont& font, std::string_view text, int top);

  // A screen's tilted heading.
  void DrawBanner(const SharedTexture& banner, int centreY = 93);

  // A pressed button sinks right and down by this many pixels.
  void DrawButton(const TouchButton& button, ButtonLook look, int sink = 4);

  // The line above the dial. It is black, and so does not fade.
  void DrawMessage(std::string_view text);

 private:
  void Select(RenderTarget& target);

  ScreenDirector& director_;
  std::unique_ptr<RenderTarget> target_;
};

}  // namespace tarn
