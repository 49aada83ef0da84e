/*
 * Draws the notice at the front of the queue and drops it when its time is up. Only the front one
 * ages, so those behind it wait their full turn. Slide and fade both follow a single arrival
 * value.
 */
#include "desktop/overlay/banner.h"

#include <algorithm>

#include "desktop/overlay/easing.h"

namespace desktop {
namespace {

constexpr TimeSpan SlideTime = 350ms;

// All in px.
constexpr int Top = 20;
constexpr int Width = 460;
constexpr int Height = 80;
constexpr int Padding = 20;
constexpr Lettering CaptionLettering{20, palette::Amber};
constexpr Lettering TitleLettering{.LineHeight = 34, .IsHeading = true};

void DrawNotice(Painter& painter, const Banner::Notice& notice) {
  const Rectangle plate{painter.Screen().Center().X - Width / 2, Top, Width, Height};
  const Rectangle badge{plate.X, plate.Y, Height, Height};
  painter.Plate(plate);
  painter.Fill(badge, palette::Amber);
  painter.Diamond(badge.Center().ToVector(), 34, palette::DeepSteel);
  painter.Diamond(badge.Center().ToVector(), 26, palette::Amber);
  painter.Diamond(badge.Center().ToVector(), 17, palette::DeepSteel);

  // The two lines are centred in the plate's height as one block, to the right of the badge.
  const int textHeight = CaptionLettering.LineHeight + TitleLettering.LineHeight;
  const Rectangle caption{badge.Right() + Padding, Top + (Height - textHeight) / 2,
                          Width - badge.Width - 2 * Padding, CaptionLettering.LineHeight};
  painter.Text(notice.Caption, caption, CaptionLettering);
  painter.Text(notice.Title,
               {caption.X, caption.Bottom(), caption.Width, TitleLettering.LineHeight},
               TitleLettering);
}

}  // namespace

void Banner::Draw(Painter& painter, TimeSpan elapsed) {
  if (notices_.empty()) return;
  shownFor_ += elapsed;
  // Nothing is drawn in this call; the next notice starts from zero in the following one.
  if (shownFor_ >= Duration) {
    notices_.pop_front();
    shownFor_ = {};
    return;
  }
  // Rises after the start and falls again before the end. With 175 ms left, arrival is 1 - 0.5³ =
  // 0.875, and the plate sits 12.5 px above its place.
  const float arrival = EaseOut(std::min(shownFor_, Duration - shownFor_), SlideTime);
  painter.Begin(arrival, {0, -(Top + Height) * (1 - arrival)});
  DrawNotice(painter, notices_.front());
  painter.End();
}

}  // namespace desktop
