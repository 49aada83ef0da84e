/*
 * Builds a card's children once, from back to front. The constructor first places the card and
 * writes its bounds into the entry, then adds the background, the world's picture and the empty
 * stars. A playable world goes on to get its earned stars and its scene, any other a lock. The
 * caption comes last in both cases.
 */
#include "ui/screens/world_card_panel.h"

#include "shell/asset_loader.h"
#include "shell/data/game_data.h"
#include "shell/text/time_text.h"
#include "shell/worlds.h"
#include "ui/controls/label_control.h"
#include "ui/controls/picture_control.h"
#include "ui/screens/menu_layout.h"
#include "ui/screens/star_rating.h"

namespace tarn {
namespace {

constexpr std::string_view CardLockedText = "Locked";
constexpr std::string_view CardNotPlayedText = "Not finished yet";
constexpr std::string_view CardBestTimeText = "Best time ";

// px
constexpr Point CardCentre{640, 380};
constexpr int PictureTop = 203;
constexpr int InsetTop = 286;
constexpr int LockTop = 326;
constexpr int CaptionTop = 562;
constexpr Vector2 FirstEmptyStar{486, 434};
constexpr Vector2 FirstFullStar{487, 435};
constexpr float StarSpacing = 110;

bool IsPlayable(const WorldEntry& entry) { return entry.WorldNumber <= PlayableWorldCount; }

// StarsFor gives a rated world at least one star however slow the time, so a world not yet played
// is caught first. World 1 at 150 s is looked up as world 0 and lies between 120 and 170 s: two
// stars.
int StarsOf(const WorldEntry& entry) {
  if (entry.BestTime >= GameData::NotPlayedTime) return 0;
  return StarsFor(entry.WorldNumber - 1, entry.BestTime);
}

TextBuilder CaptionOf(const WorldEntry& entry) {
  if (entry.BestTime == GameData::NotPlayedTime) {
    return TextBuilder(IsPlayable(entry) ? CardNotPlayedText : CardLockedText);
  }
  TextBuilder caption(CardBestTimeText);
  if (IsPlayable(entry)) AppendTime(caption, entry.BestTime);
  return caption;
}

}  // namespace

// Passes its arguments to whichever PictureControl constructor fits them, so still pictures,
// animations, moving kinds and the emitter with sparkles all come through here. The body is in
// this file, so only code in this file can use it.
template <typename... Arguments>
void WorldCardPanel::AddPicture(const Arguments&... arguments) {
  AddChild(std::make_unique<PictureControl>(arguments...));
}

WorldCardPanel::WorldCardPanel(WorldEntry& entry, const ParticleEffect& sparkles) {
  // Set first, since the background below takes its top from it.
  entry.Bounds = CentredOn(AssetLoader::CardBackgroundTexture, CardCentre);
  AddCentred(AssetLoader::CardBackgroundTexture, entry.Bounds.Top());
  AddCentred(AssetLoader::CardInsetTexture, InsetTop);
  AddCentred(*entry.Picture, PictureTop);
  AddStars(AssetLoader::EmptyStarTexture, FirstEmptyStar, MostStars);
  if (IsPlayable(entry)) {
    // The full stars lie on the empty ones, 1 px further right and down. Two earned stars come to
    // x = 487 and 597.
    AddStars(AssetLoader::FullStarTexture, FirstFullStar, StarsOf(entry));
    AddScene(entry.WorldNumber, sparkles);
  } else {
    AddCentred(AssetLoader::LockedCardTexture, LockTop);
  }
  AddCaption(entry);
}

void WorldCardPanel::AddCentred(const SharedTexture& texture, int top) {
  AddPicture(texture, CentredAcross(texture, top).Location().ToVector());
}

void WorldCardPanel::AddStars(const SharedTexture& texture, Vector2 first, int count) {
  for (int i = 0; i < count; ++i) AddPicture(texture, first + Vector2(StarSpacing * i, 0));
}

// The text is worked out once, so a new best time shows only when the card is built again.
void WorldCardPanel::AddCaption(const WorldEntry& entry) {
  const TextBuilder caption = CaptionOf(entry);
  const SpriteFont& font = AssetLoader::MenuFont;
  AddChild(std::make_unique<LabelControl>(caption, font, Color::White,
                                          CentredText(font, caption, {CardCentre.X, CaptionTop})));
}

void WorldCardPanel::AddScene(int worldNumber, const ParticleEffect& sparkles) {
  // Worlds past the fourth get no scene.
  switch (worldNumber) {
    case 1: return AddCollectibleScene();
    case 2: return AddSpinnerScene();
    case 3: return AddPendulumScene();
    case 4: return AddEmitterScene(sparkles);
  }
}

void WorldCardPanel::AddCollectibleScene() {
  AddPicture(ActorAnimation(RunnerClips::World1Demonstration), Vector2(535, 402));
  const SpriteAnimation collectible(AssetLoader::CollectibleStrip, 0.075f, /*isLooping=*/true,
                                    AssetLoader::CollectibleFrameCount, Page0ClipName);
  for (const int x : {614, 680, 746}) AddPicture(collectible, Vector2(x, 369));
}

void WorldCardPanel::AddSpinnerScene() {
  for (const int x : {495, 705}) AddPicture(AssetLoader::CardSpinnerSideTexture, Vector2(x, 309));
  AddPicture(AssetLoader::CardSpinnerTexture, Vector2(640, 349), PictureKind::Spinner);
}

void WorldCardPanel::AddPendulumScene() {
  AddCentred(AssetLoader::CardPendulumBackTexture, 300);
  AddPicture(AssetLoader::CardPendulumTexture, Vector2(640, 342), PictureKind::Pendulum);
}

void WorldCardPanel::AddEmitterScene(const ParticleEffect& sparkles) {
  // The runner's position is midway between those of the emitters, 96 px from each.
  AddPicture(ActorAnimation(RunnerClips::World4Demonstration), Vector2(640, 402));
  const SpriteAnimation emitter(AssetLoader::CardEmitterTexture, 1.0f / 15, /*isLooping=*/true, 2,
                                Page3ClipName);
  // The effect holds the sparkles of both beams, so it is drawn once, under the two of them.
  AddPicture(emitter, Vector2(544, 404), sparkles);
  AddPicture(emitter, Vector2(736, 404));
}

}  // namespace tarn
