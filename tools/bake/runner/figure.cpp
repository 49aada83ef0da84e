/*
 * Turns a Pose into joints and paints the suit's pieces on them, from the far side to the near
 * one. The spine is worked out once, from the hips up, and the arms, scarf and head all hang from
 * it. The legs go the other way: each foot is placed first, and the knee is found to suit it.
 * Everything is drawn in the pose's own coordinates, while the canvas transforms set in
 * PaintRunner do the scaling, lifting and spinning.
 */
#include "bake/runner/figure.h"

#include "bake/paint/palette.h"
#include "bake/runner/suit.h"

namespace tarn::bake {
namespace {

using namespace palette;

// At the ragdoll's full size it would fill its frame, with no room to bounce.
constexpr float LifeSize = 0.88f;
constexpr Vector2 Middle{0, -56};
constexpr float ShoulderDrop = 3.5f;  // below the neck

// Members are initialised in the order they are declared, and each joint reads the ones before it,
// so that order must stay. At ease the chest angle is 0, the collar is at about (0, -83) and the
// head's middle at about (1, -94).
struct Spine {
  explicit Spine(const Pose& pose)
      : ChestAngle(-pose.Lean - pose.Curl),
        NeckAngle((ChestAngle - pose.Nod) / 2 - 0.1f),
        Waist(pose.Hip - Hanging(-pose.Lean) * bones::Belly),
        Collar(Waist - Hanging(ChestAngle) * bones::Chest),
        Shoulder(Collar + Hanging(ChestAngle) * ShoulderDrop),
        Head(Collar - Hanging(NeckAngle) * bones::Neck) {}

  float ChestAngle;
  float NeckAngle;
  Vector2 Waist;
  Vector2 Collar;
  Vector2 Shoulder;
  Vector2 Head;
};

std::vector<Piece> LegPieces(Vector2 hip, const Leg& leg) {
  const Piece boot = suit::Boot();
  // The turned boot's lowest point decides how high the ankle must be, so the sole meets the
  // ground at any pitch when Lift is 0.
  const float ankleHeight = boot.Outline.Turned(leg.Pitch).Bounds().High.y;
  const Vector2 target{leg.X, -leg.Lift - ankleHeight};
  const float thigh = FirstBoneAngle(target - hip, bones::Thigh, bones::Shin, 1);
  const Vector2 knee = hip + Hanging(thigh) * bones::Thigh;
  const float shin = HangingAngle(target - knee);
  // The boot goes on the end of the shin, not on the target. If the target is out of reach, the
  // leg straightens towards it and stays in one piece.
  return {suit::Thigh().At(hip, thigh), suit::Shin().At(knee, shin),
          boot.At(knee + Hanging(shin) * bones::Shin, -leg.Pitch)};
}

std::vector<Piece> ArmPieces(Vector2 shoulder, const Arm& arm) {
  const float forearm = arm.Swing + arm.Bend;
  const Vector2 elbow = shoulder + Hanging(arm.Swing) * bones::UpperArm;
  return {suit::UpperArm().At(shoulder, arm.Swing), suit::Forearm().At(elbow, forearm),
          suit::Glove().At(elbow + Hanging(forearm) * bones::Forearm, forearm + arm.Wrist)};
}

// A ribbon that twists as it ripples, and ends in a point.
Shape ScarfTail(const Pose& pose, Vector2 knot, float length, float splay) {
  constexpr int Steps = 20;
  std::vector<Vector2> outline;
  Vector2 point = knot;
  for (int step = 0; step <= Steps; ++step) {
    const float along = static_cast<float>(step) / Steps;
    const float wave = pose.Ripple - along * length / 5 + 5 * splay;
    // The ripple swings the tip more than four times as far as the knot, 1.3 against 0.3 of
    // Flutter. The last term holds a low scarf off the back: at 0.8 it adds 0.5 at the knot and
    // fades out by 0.3 of the length.
    const float angle = pose.Scarf + splay + pose.ScarfCurl * along +
                        pose.Flutter * (0.3f + along) * std::sin(wave) +
                        std::max(0.0f, 1.3f - pose.Scarf) * Ramp(0.3f, 0, along);
    const float halfWidth = Lerp(1.7f, 2.7f, along) * (1 + 0.2f * std::cos(wave));
    const Vector2 across = Direction(angle) * halfWidth;
    const Vector2 onward = Hanging(-angle);
    // One edge is added at the front and the other at the back, so the points run round the ribbon
    // without crossing. Only this edge is drawn out at the tip, by 4.
    outline.insert(outline.begin(), point - across + onward * (step == Steps ? 4.0f : 0));
    outline.push_back(point + across);
    point += onward * (length / Steps);
  }
  return Polygon(outline);
}

// Its dark hem sets it off from the pale walls.
void PaintCloth(Canvas& canvas, const Shape& cloth, Rgba colour) {
  canvas.Stroke(cloth, Night, 2);
  canvas.Fill(cloth, colour);
}

void PaintScarfTails(Canvas& canvas, const Pose& pose, const Spine& spine) {
  const Vector2 knot = spine.Collar + Vector2(-3, -1);
  PaintCloth(canvas, ScarfTail(pose, knot, 24, -0.2f), Mix(Signal, SignalDeep, 0.3f));
  PaintCloth(canvas, ScarfTail(pose, knot, 38, 0), Mix(Signal, White, 0.3f));
}

void PaintHead(Canvas& canvas, const Pose& pose, const Spine& spine) {
  {
    // The block ends this transform before the head is painted, since the head is placed from the
    // spine's own coordinates.
    const auto atCollar = canvas.At(spine.Collar, -spine.NeckAngle);
    PaintCloth(canvas, Box(-6, -2.8f, 11.6f, 4.8f, 2.4f), Signal);
  }
  PaintPieces(canvas, {suit::Helmet(pose.Gaze, pose.Visor).At(spine.Head, -pose.Nod)});
  const Vector2 visor = spine.Head + Direction(pose.Nod) * (suit::VisorTravel * pose.Gaze);
  canvas.Fill(Circle(visor, 9),
              Ink::Radial(visor, 9, {{0, Signal.Faded(0.35f * pose.Visor)}, {1, Signal.Faded(0)}}));
}

}  // namespace

void PaintRunner(Canvas& canvas, const Pose& pose, Vector2 feet, float scale) {
  // Read these from the last to the first: the figure's middle moves to the origin, turns there,
  // goes back up by Rise, and is then scaled about the feet. Each must stay a named local to last
  // through the painting.
  const auto sized = canvas.At(feet, 0, Vector2(scale * LifeSize));
  const auto spun = canvas.At(Middle - Vector2(0, pose.Rise), pose.Spin);
  const auto grounded = canvas.At(-Middle);
  const Spine spine(pose);

  std::vector<Piece> body = LegPieces(pose.Hip, pose.NearLeg);
  body.push_back(suit::Belly().At(spine.Waist, -pose.Lean));
  body.push_back(suit::Chest().At(spine.Collar, spine.ChestAngle));

  PaintPieces(canvas, ArmPieces(spine.Shoulder, pose.FarArm), Side::Far);
  PaintPieces(canvas, LegPieces(pose.Hip, pose.FarLeg), Side::Far);
  PaintScarfTails(canvas, pose, spine);
  PaintPieces(canvas, body);
  PaintHead(canvas, pose, spine);
  PaintPieces(canvas, ArmPieces(spine.Shoulder, pose.NearArm));
}

}  // namespace tarn::bake
