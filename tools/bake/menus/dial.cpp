// The dial of the splash, loading and intro screens, and all that is shown on it.
#include <string>

#include "bake/menus/logo.h"
#include "bake/menus/menu_art.h"
#include "bake/menus/widgets.h"
#include "shell/art/menu_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;

void PaintDial(Canvas& canvas) {
  Porthole(canvas, canvas.Centre(), 168, 24);
  BoltCircle(canvas, canvas.Centre(), 155, 16, 3.6f);
}

void PaintScale(Canvas& canvas) {
  // Sixty short marks, then twelve that reach 7 px further in. As 60 / 12 is 5, the long ones
  // cover every fifth short one.
  Graduation(canvas, canvas.Centre(), 128, 135, 60, WallDeep);
  Graduation(canvas, canvas.Centre(), 121, 135, 12, Signal);
}

void PaintWaiting(Canvas& canvas) {
  // The glow goes under a sharp icon of the same size and place, so it shows only around the
  // edges.
  canvas.Soft(10, [&](Canvas& glow) {
    DrawIcon(glow, icons::Hourglass, canvas.Centre(), 104, SignalDeep);
  });
  DrawIcon(canvas, icons::Hourglass, canvas.Centre(), 104,
           Ink::Vertical(-16, 16, LakeLight, Signal));
}

void PaintPrompt(Canvas& canvas) {
  // Moves the origin to the middle for the rest of the function, hence the negative coordinates
  // below.
  const auto centred = canvas.At(canvas.Centre());
  DrawIcon(canvas, icons::Play, {2, -58}, 36, Signal);
  canvas.Fill(Text("READY?", {0, -4}, Heading(46)), Foothold);
  Caption(canvas, "Click or press [Enter]", {0, 44}, 19);
}

// The number, in a ring that has as many of its three arcs lit.
Painter Countdown(int number) {
  // The number is captured by value, because the painter runs long after Countdown has returned.
  return [number](Canvas& canvas) {
    const auto centred = canvas.At(canvas.Centre());
    for (int third = 0; third < 3; ++third) {
      // The first third starts at the top and the others follow clockwise. Leaving 0.07 at either
      // end opens gaps of about 17 px at radius 120, and the flat line ends keep them open.
      const float start = TwoPi * third / 3 - HalfPi;
      const Shape arc = Arc({0, 0}, 120, start + 0.07f, start + TwoPi / 3 - 0.07f);
      // For the number 2 the thirds 0 and 1 are lit, and the last stays dark without a glow.
      if (third < number) canvas.Soft(8, [&](Canvas& glow) { glow.Stroke(arc, SignalDeep, 14); });
      canvas.Stroke(arc, third < number ? Signal : Lake, 10, LineEnd::Flat);
    }
    canvas.Fill(Text(std::to_string(number), {0, 0}, {HeadingFace, 180, Align::Centre}), Foothold);
  };
}

}  // namespace

void AddDial(Bakery& bakery) {
  using Art = MenuAssets;
  bakery.Paint(Art::BackdropLowerTexture, PaintDial);
  bakery.Paint(Art::BackdropUpperTexture, PaintScale);
  bakery.Paint(Art::SplashFirstPicture,
               [](Canvas& canvas) { Emblem(canvas, canvas.Centre(), 110); });
  bakery.Paint(Art::SplashSecondPicture, [](Canvas& canvas) {
    Wordmark(canvas, {canvas.Centre().x, 76}, 74);
  });
  bakery.Paint(Art::LoadingTexture, PaintWaiting);
  bakery.Paint(Art::IntroPromptTexture, PaintPrompt);
  bakery.Paint(Art::CountdownThreeTexture, Countdown(3));
  bakery.Paint(Art::CountdownTwoTexture, Countdown(2));
  bakery.Paint(Art::CountdownOneTexture, Countdown(1));
}

}  // namespace tarn::bake
