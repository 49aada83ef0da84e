/*
 * Turns boxes and text into sprite draws, all in one batch that must be opened with Begin and
 * closed with End. Boxes and diamonds are a single white texture, stretched or turned, then
 * tinted. The opacity given to Begin multiplies every tint until the next Begin.
 */
#include "desktop/overlay/painter.h"

#include <algorithm>
#include <sstream>

namespace desktop {
namespace {

constexpr int ShadowRings = 6;
constexpr int ShadowRingWidth = 3;  // px
constexpr float ShadowOpacity = 0.3f;

}  // namespace

Painter::Painter(GraphicsDevice& graphics, ContentManager& content, const OverlayArt& art)
    : graphics_(graphics),
      batch_(graphics),
      textFont_(content.LoadFont(art.TextFont)),
      headingFont_(content.LoadFont(art.HeadingFont)),
      white_(content.LoadTexture(art.WhitePixel)) {}

void Painter::Begin(float opacity, Vector2 offset) {
  opacity_ = opacity;
  batch_.Begin({.Transform = Translation(glm::round(offset))});
}

void Painter::Fill(Rectangle area, Color color) {
  batch_.DrawStretched(white_, area, {.Tint = color * opacity_});
}

void Painter::Outline(Rectangle area, int thickness, Color color) {
  // The sides stop short of the top and bottom strips, so no corner is filled twice, which would
  // show in translucent colours such as Plate's shadow.
  const int sideHeight = area.Height - 2 * thickness;
  Fill({area.X, area.Y, area.Width, thickness}, color);
  Fill({area.X, area.Bottom() - thickness, area.Width, thickness}, color);
  Fill({area.X, area.Y + thickness, thickness, sideHeight}, color);
  Fill({area.Right() - thickness, area.Y + thickness, thickness, sideHeight}, color);
}

void Painter::Diamond(Vector2 centre, float side, Color color) {
  const Vector2 size = white_.Bounds().Size();
  batch_.Draw(
      white_, centre,
      {.Tint = color * opacity_, .Rotation = Pi / 4, .Origin = size / 2.0f, .Scale = side / size});
}

void Painter::Plate(Rectangle area) {
  for (int ring = 1; ring <= ShadowRings; ++ring) {
    // The rings touch without overlapping and fade by the square of nearness, from 0.3 * (6/7)^2,
    // about 0.22, at ring 1 to about 0.006 at ring 6, whose outer edge is 18 px out.
    const float nearness = 1 - static_cast<float>(ring) / (ShadowRings + 1);
    Outline(area.Inflated(ring * ShadowRingWidth, ring * ShadowRingWidth), ShadowRingWidth,
            Color::Black * (ShadowOpacity * nearness * nearness));
  }
  Fill(area, palette::Steel);
  Outline(area, 1, palette::Edge);
}

const SpriteFont& Painter::FontOf(const Lettering& lettering) const {
  return lettering.IsHeading ? headingFont_ : textFont_;
}

float Painter::ScaleOf(const Lettering& lettering) const {
  return static_cast<float>(lettering.LineHeight) /
         static_cast<float>(FontOf(lettering).LineHeight());
}

float Painter::WidthOf(std::string_view text, const Lettering& lettering) const {
  return FontOf(lettering).MeasureString(text).x * ScaleOf(lettering);
}

void Painter::Text(std::string_view text, Rectangle area, const Lettering& lettering) {
  if (text.empty()) return;
  const Vector2 natural(WidthOf(text, lettering), lettering.LineHeight);
  // Text 400 px wide is drawn at 0.75 of its size in an area of 300. Empty text has returned
  // already, so its zero width never divides.
  const float shrink = std::min(1.0f, area.Size().x / natural.x);
  // The enum's 0, 1 and 2 become 0, 0.5 and 1: the share of the spare width left before the text.
  const Vector2 shareOfSlack(static_cast<float>(lettering.Alignment) / 2, 0.5f);
  const Vector2 corner =
      area.Location().ToVector() + (area.Size() - natural * shrink) * shareOfSlack;
  batch_.DrawString(FontOf(lettering), text, glm::round(corner),
                    {.Tint = lettering.Tint * opacity_, .Scale = ScaleOf(lettering) * shrink});
}

std::vector<std::string> Painter::Wrap(const std::string& text, int width,
                                       const Lettering& lettering) const {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::istringstream words(paragraph);
    // The first word goes in unmeasured, so one that is too wide still gets its own line. A blank
    // paragraph keeps an empty line.
    words >> lines.emplace_back();
    for (std::string word; words >> word;) {
      const std::string longer = lines.back() + ' ' + word;
      if (WidthOf(longer, lettering) <= static_cast<float>(width)) {
        lines.back() = longer;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

}  // namespace desktop
