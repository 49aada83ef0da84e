// The timed traps. Their pilot lamps are cyan while they are safe and red while they kill.
#include "bake/paint/brushes.h"
#include "bake/paint/noise.h"
#include "bake/world/world_art.h"
#include "shell/art/trap_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// What differs from one frame of a trap to the next. The poses are chosen in AddTrapSet and the
// painters only draw them, so both traps keep to the same timing.
struct TrapPose {
  float Reach;  // 0 at rest, 1 fully out
  Rgba Pilot;
  int Seed = 0;  // of the arcs' shapes
};

using TrapPainter = void (*)(Canvas&, const TrapPose&);

// Both traps paint this last, since it hides the lower ends of their electrodes or spears.
void PaintFloorPlate(Canvas& frame, Rgba pilot) {
  Plate(frame, Polygon({{2, 39}, {62, 39}, {64, 42}, {64, 48}, {0, 48}, {0, 42}}));
  for (const float x : {7.0f, 26.0f, 45.0f}) Lamp(frame, Box(x, 43, 12, 2.6f, 1), pilot);
}

// A jagged bow between two electrodes.
Shape Discharge(Vector2 from, Vector2 to, float height, Dice& dice) {
  constexpr int Kinks = 11;
  Shape bolt = Line({from});
  // Only the ten points in between are jittered. The ends are exact, so the bolt always meets its
  // electrodes.
  for (int kink = 1; kink < Kinks; ++kink) {
    const float share = static_cast<float>(kink) / Kinks;
    // A low arc is shaken less, or the jitter would drown its shape: a height of 4.8 gives a
    // factor of 0.64, and from 12 upwards it is 1.
    const Vector2 jitter = dice.Within({-3.5f, -4}, {3.5f, 4}) * std::min(0.4f + height / 20, 1.0f);
    // The root of the sine gives steep sides and a broad top: the first kink, an eleventh of the
    // way along, is already at 0.53 of the height.
    const float rise = height * std::sqrt(std::sin(share * Pi));
    bolt.LineTo(from + (to - from) * share - Vector2(0, rise) + jitter);
  }
  return bolt.LineTo(to);
}

void PaintArcTrap(Canvas& frame, const TrapPose& pose) {
  constexpr Vector2 Tips[] = {{8, 30}, {32, 30}, {56, 30}};
  // At rest there is no arc at all, and the electrodes below are plain steel instead of hot.
  if (pose.Reach > 0) {
    // The three arcs draw on one Dice in turn, so a change in their order or in the number of
    // kinks gives them other shapes. Poses with equal seeds get the same jitter.
    Dice dice(pose.Seed);
    Shape arcs = Discharge(Tips[0], Tips[2], 24 * pose.Reach, dice);
    for (const Vector2 tip : {Tips[0], Tips[2]}) {
      arcs.Add(Discharge(tip, Tips[1], 12 * pose.Reach, dice));
    }
    frame.Flood(
        Ink::Radial(Tips[1], 32, {{0.4f, Danger.Faded(0.55f * pose.Reach)}, {1, Danger.Faded(0)}}));
    // From here the arcs are laid down from wide to narrow: a blurred glow, a red body and a pale
    // core. At full reach their widths are 5, 3.6 and 1.4 px.
    frame.Soft(3, [&](Canvas& glow) { glow.Stroke(arcs, Danger, 5 * pose.Reach); });
    frame.Stroke(arcs, Danger, Lerp(1.5f, 3.6f, pose.Reach));
    frame.Stroke(arcs, Mix(DangerHot, White, 0.7f), Lerp(0.6f, 1.4f, pose.Reach));
  }
  for (const Vector2 tip : Tips) {
    Tube(frame, tip, {tip.x, 40}, 4, DarkSteel);
    for (const float y : {33.5f, 36.5f}) frame.Fill(Box(tip.x - 5, y, 10, 2, 1), SteelDark);
    Plate(frame, Circle(tip, 3.6f), pose.Reach > 0 ? HotSteel : PlainSteel);
  }
  PaintFloorPlate(frame, pose.Pilot);
}

void PaintSpearTrap(Canvas& frame, const TrapPose& pose) {
  constexpr float HeadLength = 18;
  // The height of the points: 36, level with the top of the sockets, at rest and 7 when fully out.
  // A reach of 0.2 shows just under 6 px of each spear.
  const float tip = Lerp(36, 7, pose.Reach);
  for (float x = 8; x < 64; x += 12) {
    if (pose.Reach > 0) {
      // The shaft runs on below the frame, so that no lower end shows at any reach. The socket and
      // the floor plate, painted later, cover what is still inside.
      Tube(frame, {x, tip + HeadLength}, {x, 64}, 4.5f);
      Spike(frame, {x, tip + HeadLength}, 9, HeadLength);
    }
    Plate(frame, Box(x - 4.5f, 36, 9, 6, 1), PlainSteel);
  }
  PaintFloorPlate(frame, pose.Pilot);
}

void AddTrapSet(Bakery& bakery, std::string_view set, TrapPainter paint) {
  using namespace TrapArt;
  // Poses are plain function pointers, so the lambdas given below can't capture anything: a pose
  // depends on the frame and the progress alone.
  const auto add = [&](const Strip& strip, TrapPose (*poseAt)(int frame, float progress)) {
    const std::string name = AssetName(set, strip);
    bakery.Paint({name, strip.FrameCount * FrameWidth, FrameHeight}, [=](Canvas& canvas) {
      canvas.Frames(strip.FrameCount, [&](Canvas& frame, int index) {
        // Progress counts the frame as done: a strip of four would give 0.25, 0.5, 0.75 and 1. The
        // last frame of a move therefore matches the still pose that it leads to.
        paint(frame, poseAt(index, (index + 1.0f) / strip.FrameCount));
      });
    });
  };
  add(SafeStill, [](int, float) { return TrapPose{0, Signal}; });
  add(DeadlyStill, [](int, float) { return TrapPose{1, Danger}; });
  // The lamps change with the first frame of a move, not the last: red as soon as the trap starts
  // out, cyan as soon as it draws back.
  add(Activate, [](int, float progress) { return TrapPose{progress, Danger}; });
  add(Deactivate, [](int, float progress) { return TrapPose{1 - progress, Signal}; });
  // The reach flips between 0.2 and 0.27, a tremble. The frame is also the seed, so the arcs take
  // a new shape each time; the spears make no use of it.
  add(ActivateWarning, [](int frame, float) {
    return TrapPose{0.2f + 0.07f * (frame % 2), DangerHot, frame};
  });
  add(DeactivateWarning, [](int frame, float) {
    return TrapPose{1 - 0.08f * (frame % 2), DangerHot, frame};
  });
}

}  // namespace

void AddTraps(Bakery& bakery) {
  AddTrapSet(bakery, TrapArt::ArcSet, PaintArcTrap);
  AddTrapSet(bakery, TrapArt::SpearSet, PaintSpearTrap);
}

}  // namespace tarn::bake
