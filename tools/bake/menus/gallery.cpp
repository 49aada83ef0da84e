// The gallery: the station's machines in five lit cases around its emblem.
#include <string>
#include <vector>

#include "bake/menus/logo.h"
#include "bake/menus/menu_art.h"
#include "bake/menus/widgets.h"
#include "shell/art/enemy_art.h"
#include "shell/art/gallery_assets.h"
#include "shell/art/hazard_art.h"
#include "shell/art/platform_art.h"
#include "shell/art/trap_art.h"
#include "shell/art/world_assets.h"

namespace tarn::bake {
namespace {

using namespace palette;

// The strip at the foot of a case, which carries the machines' names.
constexpr float PlinthHeight = 24;  // px

// Of GalleryPictureTextures.
constexpr int Badge = 0;
// With the badge at 0, the cases at 1 to 5 and the signs at 6 to 10, the dividers complete the
// indices from 0 to 12. Each may be used once only, since Bakery refuses a name that is taken.
constexpr int UprightDivider = 11;
constexpr int LevelDivider = 12;

// A part of a picture of the game's own, at its place from the middle of its machine.
struct Part {
  // The name under which the bakery knows the picture. It is owned here because Trap puts its name
  // together at run time.
  std::string Sheet;
  Rectangle Source;
  Vector2 Offset{};
};

struct Machine {
  std::string_view Name;
  // Applies to the parts and to their offsets alike, so a machine keeps its proportions.
  float Scale;
  std::vector<Part> Parts;  // the first stands on the plinth
};

struct Exhibit {
  std::string_view Title;
  // The signs do not follow the order of the cases: TRAPS has sign 9 and CARRIERS has sign 8.
  int Case;  // both of GalleryPictureTextures
  int Sign;
  std::vector<Machine> Machines;
};

Part Cut(const Picture& sheet, Rectangle source, Vector2 offset = {}) {
  return {std::string(sheet.Name), source, offset};
}
Part Whole(const Picture& picture) { return Cut(picture, picture.Bounds()); }
Part Trap(std::string_view set) {
  // Takes the one frame at the top left of the trap's sheet.
  return {TrapArt::AssetName(set, TrapArt::DeadlyStill),
          {0, 0, TrapArt::FrameWidth, TrapArt::FrameHeight}};
}

// Parts are painted in the order listed, so a later one covers an earlier one: the sentry's body
// lies over its gun. Offsets are in pixels of the sheet, before scaling, so the belt's 63 become
// about 33 px at scale 0.52.
std::vector<Exhibit> Exhibits() {
  using namespace EnemyArt;
  using namespace HazardArt;
  using namespace PlatformArt;
  const Picture& hazards = WorldAssets::HazardSheet;
  const Picture& entities = WorldAssets::EntitySheet;
  const Picture& tiles = WorldAssets::TileSheet;
  return {
      {"BLADES",
       1,
       6,
       {{"SAW", 0.5f, {Cut(hazards, SmallBlades[0])}},
        {"RIPPER", 0.4f, {Cut(hazards, LargeBlades[0])}},
        {"CRAWLER", 0.6f, {Cut(entities, CrawlerBlades[0])}}}},
      {"GUNS",
       2,
       7,
       {{"CANNON", 1, {Whole(UpShooter.Idle)}},
        {"SENTRY", 0.9f, {Whole(AimingGun.Idle), Whole(AimingBody)}},
        {"LASER", 0.72f, {Cut(tiles, CrossEmitter)}}}},
      {"TRAPS",
       3,
       9,
       {{"SPIKES", 1, {Cut(entities, FloorSpikes)}},
        {"ARC", 1, {Trap(TrapArt::ArcSet)}},
        {"SPEARS", 1, {Trap(TrapArt::SpearSet)}}}},
      {"HUNTERS",
       4,
       10,
       {{"ROVER",
         0.7f,
         {Cut(entities, PatrollerBodies[0]), Cut(entities, PatrollerTop),
          Cut(entities, PatrollerFacing)}},
        {"CRUSHER",
         0.58f,
         {Cut(entities, MediumChargerBodies[0]), Cut(entities, MediumChargerEye, {0, -6})}},
        {"MINE", 1.2f, {Whole(HomingChaser)}}}},
      {"CARRIERS",
       5,
       8,
       {{"BELT",
         0.52f,
         {Cut(tiles, HangingBelt.Exit), Cut(tiles, HangingBelt.Middle, {-63, 0}),
          Cut(tiles, HangingBelt.Middle, {63, 0})}},
        {"SPRING", 1, {Cut(WorldAssets::ObjectSheet, HighPad.Triggered)}},
        {"SLAB", 0.8f, {Cut(entities, NarrowSlab.Moved(NarrowSlab.Width, 0), {0, -26})}}}},
  };
}

void PaintCase(Canvas& canvas, const Exhibit& exhibit, const Bakery& bakery) {
  Panel(canvas, Tag({0, 0}, canvas.Size(), 12));
  const float floor = canvas.Height() - PlinthHeight;
  // Shares out the width inside a 4 px frame. A case 308 px wide with three machines has bays of
  // 100 px, with their middles at 54, 154 and 254.
  const float bay = (canvas.Width() - 8.0f) / exhibit.Machines.size();
  {
    const auto inside = canvas.Inside(Tag({4, 4}, canvas.Size() - 8.0f, 10));
    canvas.Fill(Box(0, 0, canvas.Width(), floor), Ink::Vertical(0, floor, WallShade, Wall));
  }
  for (float x = 4 + bay / 2; const Machine& machine : exhibit.Machines) {
    // The light is 24 px wide at the top and as wide as the bay at the floor, so neighbouring
    // beams meet there without overlapping.
    canvas.Fill(Polygon({{x - 12, 4}, {x + 12, 4}, {x + bay / 2, floor}, {x - bay / 2, floor}}),
                Ink::Vertical(0, floor, Dawn.Faded(0.9f), Dawn.Faded(0.3f)));
    // Only the first part decides the height: one 100 px tall at scale 0.5 has its middle 25 px
    // above the floor. The others are placed from that middle and may hang lower or higher.
    const Vector2 middle(x, floor - machine.Parts.front().Source.Height * machine.Scale / 2);
    for (const Part& part : machine.Parts) {
      // Paints the whole sheet afresh for each part. The sheet is looked up when the job runs, so
      // its painter may be added after the gallery's; if there is none, the job throws.
      Sprite(canvas, bakery.Painted(part.Sheet), part.Source, middle + part.Offset * machine.Scale,
             machine.Scale);
    }
    canvas.Fill(Text(machine.Name, {x, floor + 10}, Heading(13)), WallLight);
    x += bay;
  }
}

// Level with the dividers on either side.
void PaintBadge(Canvas& canvas) { Emblem(canvas, {canvas.Centre().x, 107}, canvas.Centre().x); }

// A rule that fades from a diamond at `from`.
void Divider(Canvas& canvas, Vector2 from, Vector2 to) {
  canvas.Stroke(Line({from, to}), Ink::Linear(from, to, {{0, LakeLight}, {1, LakeLight.Faded(0)}}),
                2);
  // Comes after the rule and covers its bright end.
  canvas.Fill(RegularPolygon(from, 6, 4), Signal);
}

}  // namespace

void AddGallery(Bakery& bakery) {
  const auto& pictures = GalleryAssets::GalleryPictureTextures;
  bakery.Paint(GalleryAssets::GalleryTitleTexture, Banner("GALLERY"));
  bakery.Paint(pictures[Badge], PaintBadge);
  for (const Exhibit& exhibit : Exhibits()) {
    // The exhibit is copied, because the list is gone by the time the jobs run. The bakery is held
    // by reference and must therefore stay alive, at the same address, until Run is over.
    bakery.Paint(pictures[exhibit.Case],
                 [exhibit, &bakery](Canvas& canvas) { PaintCase(canvas, exhibit, bakery); });
    bakery.Paint(pictures[exhibit.Sign], [title = exhibit.Title](Canvas& canvas) {
      // Shifts the label down by 8 px, and must stay in scope while it is painted.
      const auto lowered = canvas.At({0, 8});
      Label(title, 22)(canvas);
    });
  }
  bakery.Paint(pictures[UprightDivider], [](Canvas& canvas) {
    // Two rules leave the same point, one up to y = 22 and one down to 79, so the diamond sits
    // between them.
    for (const float end : {22.0f, 79.0f}) Divider(canvas, {9, 51}, {9, end});
  });
  bakery.Paint(pictures[LevelDivider], [](Canvas& canvas) {
    // Halfway between the headroom and the lower edge: a headroom of 10 and a height of 31 give
    // 20.5.
    const float y = (GalleryAssets::LevelDividerHeadroom + canvas.Height()) / 2.0f;
    Divider(canvas, {210, y}, {0, y});
  });
}

}  // namespace tarn::bake
