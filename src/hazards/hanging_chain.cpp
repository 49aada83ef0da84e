/*
 * Hangs chains and lamps from anchors in the physics world, and draws the light of lamps and fixed
 * fixtures. A hanging lamp is built once, in the constructor, out of an anchor, its chains and a
 * load body. From then on the simulation moves it, and the draw methods read its place and
 * rotation back from that load. Fixed lights and the fan have no load, so they are drawn from the
 * stored position. Update only runs the timers and the fan's angle.
 */
#include "hazards/hanging_chain.h"

#include "shell/art/fixture_art.h"
#include "shell/asset_loader.h"
#include "stage/sprites.h"

namespace tarn {
namespace {

using enum HangingChainVariant;

constexpr ChainRig::Material BareLink{.Density = 0.1f, .Damping = 0.8f};
constexpr int ShortLinkCount = 4;
constexpr int LongLinkCount = 6;

// Measures are in px.
struct LampDesign {
  Vector2 Offset;  // of the whole fixture from its cell
  float AnchorWidth;
  FixedList<float, 2> ChainOffsets;
  ChainRig::Material Link;
  Vector2 Size;
  ChainRig::Material Load;
  float HookHeight;  // above the lamp's centre
  float SwingLimit;  // radians each way, against the lowest link
  Rectangle Picture;
};

// With the offset of 32, the chains at -52 and 52 hang 20 px left and 84 px right of the cell's
// centre. The hook height of 5 is half the lamp's height, so they hold it by its top edge.
constexpr LampDesign TubeLamp{
    .Offset = {32, 0},
    .AnchorWidth = 128,
    .ChainOffsets = {-52, 52},
    .Link = {.Density = 1, .Damping = 0.2f},
    .Size = {128, 10},
    .Load = {.Density = 0.1f, .Damping = 0.2f},
    .HookHeight = 5,
    .SwingLimit = 0,
    .Picture = FixtureArt::TubeLamp,
};

// The hook is 18 px above the centre of a body 30 px high, so 3 px clear of its top edge. The
// swing limit is 60 degrees each way.
constexpr LampDesign ShadeLamp{
    .Offset = {0, 0},
    .AnchorWidth = 64,
    .ChainOffsets = {0},
    .Link = {.Density = 1, .Damping = 0.8f},
    .Size = {56, 30},
    .Load = {.Density = 0.01f, .Damping = 0.8f},
    .HookHeight = 18,
    .SwingLimit = 1.0472f,
    .Picture = FixtureArt::ShadeLamp,
};

// A lamp starts a little above its hook, and drops onto it in the first steps.
constexpr Vector2 LampStart{0, -1};

// Every variant but the tube gets the shade, so this makes sense only for a variant that hangs a
// lamp.
const LampDesign& LampOf(HangingChainVariant variant) {
  return variant == TwinChainBar ? TubeLamp : ShadeLamp;
}

struct Light {
  Rectangle Source;
  float Scale = 4;
  Vector2 Offset{};  // px from the lamp, or from the cell's centre where there is none
};

// Indexed by the variant's number, so the entries must keep the order of the enum.
constexpr Light Lights[] = {
    // by variant
    {FixtureArt::TubeLight},
    {FixtureArt::ShadeLight},
    {FixtureArt::FanLight, 4, {0, -36}},
    {FixtureArt::CeilingLight, 4, {32, -24}},
    {FixtureArt::CeilingLight, 2, {64, -24}},
};
constexpr Light DimLight{FixtureArt::DimTubeLight};

constexpr TimeSpan FlickerCycle = 500ms;

// How long a flickering tube is lit in each cycle, in ms.
constexpr int ShortestFirstFlash = 100;
constexpr int ShortestFlash = 200;
constexpr int FlashLimit = 400;

constexpr float WheelSpeed = 4;  // radians per second

// In these levels shaded lamps hang from a ceiling above the top row.
constexpr bool RaisesShadeLamps(int levelIndex) { return levelIndex == 10 || levelIndex == 34; }

}  // namespace

ShortHangingChain::ShortHangingChain(Stage& stage, Vector2 centre, bool isLong)
    : position_(centre), rig_(stage.World) {
  rig_.AddChain(rig_.AddAnchor(centre, Tile::Width), 0, isLong ? LongLinkCount : ShortLinkCount,
                BareLink);
}

void ShortHangingChain::Draw(const GameTime&, SpriteBatch& batch) const { rig_.DrawLinks(batch); }

HangingChain::HangingChain(Stage& stage, Vector2 centre, bool flickers, HangingChainVariant variant)
    : stage_(&stage), position_(centre), flickers_(flickers), variant_(variant), rig_(stage.World) {
  // Must come before HangLamp, which builds the rig around position_.
  if (variant == ChainWeight && RaisesShadeLamps(stage.LevelIndex)) position_.y -= Tile::Height;
  if (variant == TwinChainBar || variant == ChainWeight) HangLamp();
  if (variant == TwinChainBar) StartFlickerCycle(ShortestFirstFlash);
}

void HangingChain::HangLamp() {
  const LampDesign& lamp = LampOf(variant_);
  const Vector2 centre = position_ + lamp.Offset;

  physics::Body& anchor = rig_.AddAnchor(centre, lamp.AnchorWidth);
  FixedList<physics::Body*, 2> lowestLinks;
  for (float offset : lamp.ChainOffsets) {
    lowestLinks.Add(&rig_.AddChain(anchor, offset, ShortLinkCount, lamp.Link));
  }

  endBody_ = &rig_.AddLoad(centre + LampStart, lamp.Size, lamp.Load);
  for (physics::Body* link : lowestLinks) {
    rig_.Fasten(*endBody_, lamp.HookHeight, *link, lamp.SwingLimit);
  }
}

// The timer runs down from 500 ms, and a flickering tube is dim until it falls below the
// threshold. A threshold of 300 ms thus gives 200 ms dim, then 300 ms lit.
void HangingChain::StartFlickerCycle(int shortestFlash) {
  flickerTimer_ = FlickerCycle;
  flickerThreshold_ = 1ms * flickerRandom_.Next(shortestFlash, FlashLimit);
}

void HangingChain::Update(const GameTime& time) {
  if (variant_ == TwinChainBar) {
    BurstTimer -= time.Elapsed;
    flickerTimer_ -= time.Elapsed;
    if (flickerTimer_ < 0s) StartFlickerCycle(ShortestFlash);
  }
  if (variant_ == SpinningWheel && !stage_->IsCleared) {
    wheelAngle_ += time.ElapsedSeconds() * WheelSpeed;
  }
}

void HangingChain::Draw(const GameTime&, SpriteBatch& batch) const {
  // Only the variants that went through HangLamp have a load; a fan or a bare light draws nothing
  // here.
  if (endBody_ == nullptr) return;
  const Rectangle picture = LampOf(variant_).Picture;
  rig_.DrawLinks(batch);
  batch.Draw(
      AssetLoader::ObjectSheet, ToDisplay(endBody_->Position()),
      {.Source = picture, .Rotation = endBody_->Rotation(), .Origin = picture.Size() / 2.0f});
}

void HangingChain::DrawLight(SpriteBatch& batch) const {
  const bool isDim = variant_ == TwinChainBar && flickers_ && flickerTimer_ >= flickerThreshold_;
  const Light& light = isDim ? DimLight : Lights[static_cast<int>(variant_)];
  const Vector2 source = endBody_ != nullptr ? ToDisplay(endBody_->Position()) : position_;
  // The light is held by the middle of its top edge, so it spreads from the lamp and turns with
  // it. The offset is not rotated, which makes no difference to the lamps, as theirs is zero.
  batch.Draw(AssetLoader::ShadeSheet, source + light.Offset,
             {.Source = light.Source,
              .Rotation = endBody_ != nullptr ? endBody_->Rotation() : 0,
              .Origin = {light.Source.Width / 2.0f, 0},
              .Scale = Vector2(light.Scale)});
}

void HangingChain::DrawWheel(SpriteBatch& batch) const {
  if (variant_ != SpinningWheel) return;
  DrawCentred(batch, AssetLoader::LayerSheet, FixtureArt::FanHousing, position_);
  DrawCentred(batch, AssetLoader::LayerSheet, FixtureArt::Fan, position_, wheelAngle_);
}

}  // namespace tarn
