// The tutorial: a handset that is tilted and touched, and the room in which the runner answers.
#include <string>

#include "bake/menus/architecture.h"
#include "bake/menus/menu_art.h"
#include "bake/menus/widgets.h"
#include "shell/art/tutorial_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;
using Art = TutorialAssets;

// The number of progress bars in each lesson. AddTutorial passes 1 to 3 to Lesson; a fourth lesson
// needs this raised too, or its picture would have no bar of its own.
constexpr int LessonCount = 3;

// A ceiling lamp whose light reaches `drop` px down.
void HangingLamp(Canvas& canvas, Vector2 bulb, float drop) {
  const auto atBulb = canvas.At(bulb);
  canvas.Soft(8, [&](Canvas& light) {
    // The beam widens from 36 px at the bulb to 0.84 of the drop: with a drop of 320 it is about
    // 269 px wide at its foot.
    light.Fill(Polygon({{-18, 0}, {18, 0}, {drop * 0.42f, drop}, {-drop * 0.42f, drop}}),
               Ink::Vertical(0, drop, Dawn.Faded(0.9f), Dawn.Faded(0.05f)));
  });
  // Seen from the bulb, the canvas's top is at -bulb.y, so the cord hangs from the upper edge: for
  // a bulb at y = 66 it is 52 px long. Its lower end at -14 is covered by the shade, which reaches
  // up 16.8 px and is therefore drawn last.
  canvas.Stroke(Line({{0, -bulb.y}, {0, -14}}), Night, 2);
  Lamp(canvas, Circle({0, 0}, 6), Lamplight);
  canvas.Fill(Arc({0, 0}, 24, Pi, TwoPi).Close().Scaled({1, 0.7f}), Night);
}

// Truss and tubes run a little past y = 375 and x = 490 on purpose: PaintRoom lays the floor and
// the right wall over their ends, so it must paint those afterwards.
void PaintRoomWall(Canvas& canvas) {
  constexpr Finish Enamel{WallLight, Wall, WallShade, WallDeep};
  canvas.Flood(Ink::Radial(
      {260, 250}, 340,
      {{0, Mix(Wall, WallLight, 0.4f)}, {0.6f, Mix(Wall, WallShade, 0.5f)}, {1, WallDeep}}));
  for (int row = 0; row < 8; ++row) {
    // Odd rows start half a block further left, at -48, which staggers the joints. The eighth row
    // ends at y = 375.5, just under the floor's top edge.
    for (float x = row % 2 * -48.0f; x < 500; x += 96) {
      canvas.Stroke(Box(x + 0.5f, row * 48 - 8.5f, 96, 48), WallDeep.Faded(0.13f));
    }
  }
  Truss(canvas, {452, 0}, {452, 380}, 26, WallDeep.Faded(0.6f));
  Tube(canvas, {0, 150}, {500, 150}, 16, Enamel);
  Tube(canvas, {62, 150}, {62, 380}, 16, Enamel);
  // The gauge sits on the point where the two tubes meet and hides the joint, so it has to follow
  // them.
  Gauge(canvas, {62, 150}, 22, 0.7f, Enamel);
  HangingLamp(canvas, {262, 66}, 320);
}

void PaintRoom(Canvas& canvas) {
  Panel(canvas, Tag({0, 0}, canvas.Size(), 24));
  // Everything after this is cut to a tag 16 px inside the panel, which keeps the panel's rim
  // clear although the wall, the floor and the truss run to the canvas's edges.
  const auto inside = canvas.Inside(Tag({16, 16}, canvas.Size() - 32.0f, 15));
  PaintRoomWall(canvas);
  canvas.Fill(Box(0, 375, 570, 82), Terrain);
  canvas.Fill(Box(490, 0, 80, 457), Terrain);
  Stripes(canvas, Box(0, 381, 490, 6), 16, Lake);
  Truss(canvas, {522, 0}, {522, 457}, 30, Mix(Night, Lake, 0.5f));
  Lens(canvas, {44, 414}, 4, Signal);
  canvas.Fill(Text("TRAINING ROOM", {60, 414}, Kicker(15, Align::Left)), WallShade);
}

// The painter copies the view, not the letters, so the title must outlive it; the callers pass
// literals.
Painter Lesson(int number, std::string_view title) {
  return [=](Canvas& canvas) {
    Panel(canvas, Tag({0, 0}, canvas.Size(), 24));
    // Measuring from the lower left corner keeps the text and the bars at the foot whatever the
    // picture's height.
    const auto atFoot = canvas.At({0, canvas.Height()});
    canvas.Fill(Text("STEP " + std::to_string(number), {33, -84}, Kicker(15, Align::Left)), Signal);
    canvas.Fill(Text(title, {32, -50}, Heading(44, Align::Left)), Foothold);
    for (int step = 1; step <= LessonCount; ++step) {
      // Bars of 24 px stand 30 px apart, counted back from the right: the third starts 60 px from
      // the edge, the first 120 px. Lesson 2 lights the first two and leaves the third dark.
      const float x = canvas.Width() - 60 - 30 * (LessonCount - step);
      canvas.Fill(Tag({x, -44}, {24, 10}, 4), step <= number ? Signal : Lake);
    }
  };
}

Painter CaptionLine(std::string_view text) {
  return [text](Canvas& canvas) { Caption(canvas, text, canvas.Centre() - Vector2(0, 1), 23); };
}

// Leaves room at the picture's edges, so that they stay smooth when it leans.
void PaintHandset(Canvas& canvas, std::string_view word) {
  constexpr Finish Casing{White, WallLight, WallShade, Night};
  Plate(canvas, Box(16, 32, 308, 168, 28), Casing);
  Recess(canvas, Box(46, 44, 248, 144, 10), Casing);
  // The screen is 3 px smaller than its recess on each side, so the recess's dark edge stays
  // visible as a frame.
  canvas.Fill(Box(49, 47, 242, 138, 8), Ink::Vertical(47, 185, Mix(Water, Lake, 0.35f), Lake));
  for (const float y : {104.0f, 114.0f, 124.0f}) Recess(canvas, Box(26, y, 11, 3, 1.5f), Casing);
  Lens(canvas, {309, 116}, 4, Signal);
  canvas.Fill(Text(word, {170, 70}, Kicker(17)), LakeLight);
}

void PaintSteering(Canvas& canvas) {
  PaintHandset(canvas, "TILT");
  Caption(canvas, "[<] [>]", {170, 132}, 50);
}

// The blanks inside the brackets belong to the key's words and are measured with them.
void PaintJumpKey(Canvas& canvas) {
  PaintHandset(canvas, "TOUCH");
  Caption(canvas, "[   Space   ]", {170, 126}, 42);
}

// The outline starts at the left of the fingertip and goes over four rounded tops. Each arc begins
// at the x where the last one ended (54, 66, 77), so a changed radius or middle must be carried
// through to its neighbours.
void PaintHand(Canvas& canvas) {
  const Shape hand = Arc({45, 20}, 9, Pi, TwoPi)
                         .LineTo({54, 56})
                         .ArcTo({60, 59}, 6, Pi, TwoPi)
                         .ArcTo({71.5f, 64}, 5.5f, Pi, TwoPi)
                         .ArcTo({82, 70}, 5, Pi, TwoPi)
                         .CurveTo({87, 96}, {84, 104}, {78, 114})
                         .LineTo({42, 114})
                         .CurveTo({32, 104}, {24, 92}, {16, 78})
                         .CurveTo({13, 68}, {26, 64}, {36, 82})
                         .Close();
  // Stroked before the fill, the line keeps only its outer 2.5 px and does not thin the fingers.
  canvas.Stroke(hand, Night, 5);
  canvas.Fill(hand, Ink::Vertical(10, 114, White, Lamplight));
  // The creases stand where the finger arcs meet and start lower the further right they are: at y
  // = 56.7 for x = 54, at 66.3 for x = 77.
  for (const float x : {54.0f, 66.0f, 77.0f})
    canvas.Stroke(Line({{x, 34 + x * 0.42f}, {x, 48 + x * 0.42f}}), Night, 2);
  Plate(canvas, Box(37, 112, 46, 16, 3), SignalEnamel);
}

// The disc goes down first so that the fingertip lies on it. The hand has the same place as in
// PaintHand's own picture, so swapping the two pictures adds the disc without moving the hand.
void PaintPressingHand(Canvas& canvas) {
  canvas.Fill(Circle({45, 17}, 15), Signal);
  canvas.Stroke(Circle({45, 17}, 15), SignalDeep, 3);
  PaintHand(canvas);
}

}  // namespace

void AddTutorial(Bakery& bakery) {
  bakery.Paint(Art::TutorialBannerTexture, Banner("HOW TO PLAY"));
  bakery.Paint(Art::TutorialSceneTexture, PaintRoom);
  bakery.Paint(Art::TutorialPage1PictureTexture, Lesson(1, "RUN"));
  bakery.Paint(Art::TutorialPage2PictureTexture, Lesson(2, "JUMP"));
  bakery.Paint(Art::TutorialPage3PictureTexture, Lesson(3, "COLLECT"));
  bakery.Paint(Art::TutorialPage1CaptionTexture,
               CaptionLine("Run with [<][>] or [A][D] or by tilting the stick"));
  bakery.Paint(Art::TutorialPage2CaptionTexture,
               CaptionLine("Jump with [Space] or a tap, a click or the pad's A button"));
  bakery.Paint(Art::TutorialPage3CaptionTexture,
               CaptionLine("Take every crystal to move on.   [P] pauses,  [Esc] goes back"));
  bakery.Paint(Art::TutorialTiltDeviceTexture, PaintSteering);
  bakery.Paint(Art::TutorialTouchDeviceTexture, PaintJumpKey);
  bakery.Paint(Art::TutorialFingerTexture, PaintHand);
  bakery.Paint(Art::TutorialFingerPressedTexture, PaintPressingHand);
}

}  // namespace tarn::bake
