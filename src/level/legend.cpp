/*
 * Turns the characters of a level file into tiles and entities by way of one constant table. Each
 * entry pairs a character with a function that takes a Site and returns the cell's Tile; on the
 * way it may add an entity, a zone, a physics body or the start position to the level behind the
 * Site. Most of these functions are instances of a few templates, so a new character usually needs
 * only a new line in the table. FindInLegend gives the entry, and the caller then runs its
 * CreateTile for the cell.
 */
#include "level/legend.h"

#include <algorithm>
#include <concepts>

#include "shell/art/tile_art.h"
#include "shell/geometry/rectangle_math.h"

namespace tarn {
namespace {

using Lists = LevelEntities;
using enum TileKind;
using enum TileBodyShape;
using enum LaserKind;
using enum HangingChainVariant;
using enum ConveyorKey;

// Tiles.

template <TileKind Kind, const Rectangle& Source>
Tile Plain(const Site&) {
  // The site is ignored and no physics body is made, even for a Solid kind. That is the difference
  // between '#' and the blocks such as '=', which go through Block.
  return {Kind, Source};
}

// Holds a function pointer, as do the other shorthands below, so that it fits
// LegendEntry::CreateTile as it stands.
template <const Rectangle& Source>
constexpr auto Backdrop = Plain<Open, Source>;

Tile RandomPanel(const Site& site) {
  // Takes one number from the Site's shared generator for each cell, so the panels depend on the
  // order in which cells are read.
  return {Open, TileArt::WallPanels[site.VariantRandom.Next(TileArt::WallPanels.size())]};
}

template <TileBodyShape Shape>
Tile Block(const Site& site) {
  // The body goes into the owner's World and stays there until the tile's ReleasePhysics is
  // called, which Level::ReleasePhysics does for the whole grid.
  return Tile::CreateWithBody(Solid, TileArt::Solid, site.Owner.World, site.Bounds, Shape);
}

template <TileBodyShape Shape>
Tile Ledge(const Site& site) {
  return Tile::CreateWithBody(OneWay, TileArt::OneWay, site.Owner.World, site.Bounds, Shape);
}

// The zone takes in the cell above, where the player stands.
template <auto ZoneList, TileBodyShape Shape>
Tile ZonedBlock(const Site& site) {
  // ZoneList is a pointer to a member of Zones, so one template serves all the step zones. For a
  // cell at (400, 300) that is 40 wide and 32 high, the zone starts as (400, 268) with a size of
  // 40 by 64, and is then widened sideways so that it reaches past the block's edges.
  const Rectangle& cell = site.Bounds;
  (site.SlopeJoins.*ZoneList)
      .push_back(
          Rectangle{cell.X, cell.Y - cell.Height, cell.Width, 2 * cell.Height}.Inflated(10, 0));
  return Block<Shape>(site);
}

template <TileKind Kind, const Rectangle& Source>
Tile Slope(const Site& site) {
  const Tile tile = Tile::CreateSlope(Kind, Source, site.Bounds, site.Owner.World);
  // Only slopes to walk on get a zone. Whether a slope is a ceiling is known from the finished
  // tile, so the tile has to come first. The zone is larger than the cell, which lets it reach
  // into the neighbouring cells.
  if (!tile.IsCeiling) site.SlopeJoins.SlopeZones.push_back(site.Bounds.Inflated(25, 25));
  return tile;
}

// Where in its cell an entity starts.

Vector2 TopLeft(Rectangle cell) { return cell.Location().ToVector(); }
Vector2 Centre(Rectangle cell) { return cell.Center().ToVector(); }
Vector2 Bottom(Rectangle cell) { return RectangleMath::BottomMiddle(cell); }
// Y grows downwards, so subtracting the radius lifts the point. With the cell's bottom at 320 and
// a radius of 10, the crawler is placed at 310 and just rests on the ledge.
Vector2 OnTheLedge(Rectangle cell) { return Bottom(cell) - Vector2(0, WallCrawler::Radius); }

// Entities.

Tile Start(const Site& site) {
  // The Site is const but holds a reference, so this reaches the level's own start position. If a
  // file has two starts, the one read later wins; with none, the optional is left as it was.
  site.StartPosition = Bottom(site.Bounds);
  return {Open, TileArt::BlankCell};
}

// An entity is given the level only if it asks for it.
template <auto List, Vector2 (*Anchor)(Rectangle), auto... Arguments>
Tile Place(const Site& site) {
  // List is a pointer to a member of LevelEntities, and the entity's type is taken from the list
  // it names. An entry therefore never names the type, and choosing another list is enough to
  // place another entity.
  auto& list = site.Entities.*List;
  using Entity = std::ranges::range_value_t<decltype(list)>;
  // Decided at compile time. The constructor must take the position next and then the Arguments in
  // the order the entry gives them. An entity that could be built either way gets the Stage.
  if constexpr (std::constructible_from<Entity, Stage&, Vector2, decltype(Arguments)...>) {
    list.emplace_back(site.Owner, Anchor(site.Bounds), Arguments...);
  } else {
    list.emplace_back(Anchor(site.Bounds), Arguments...);
  }
  // The cell itself stays open and blank, so an entity that needs another kind of cell is wrapped
  // in InCellOfKind.
  return {Open, TileArt::BlankCell};
}

template <TileKind Kind, auto PlaceEntity>
Tile InCellOfKind(const Site& site) {
  // PlaceEntity is called for what it adds to the list. Of the tile it returns only the picture is
  // kept, and the kind is replaced: Solid under a belt, Marker for a turn marker.
  return {Kind, PlaceEntity(site).Source};
}

// The list sets which piece of belt is placed and in which direction it belongs, while the key is
// handed to the entity's constructor.
template <auto List, ConveyorKey Key>
constexpr auto Belt = InCellOfKind<Solid, Place<List, Bottom, Key>>;

// What Facing means depends on the kind. In the table the small letters of the spinning kinds pass
// false, while those of the pulsing and patrolling kinds pass true.
template <LaserKind Kind, bool Facing>
constexpr auto Laser = Place<&Lists::LaserEmitters, Centre, Kind, Facing>;

// The constructor takes the flag before the variant. The order is turned round here so that an
// entry can leave the flag out.
template <HangingChainVariant Variant, bool Flickers = false>
constexpr auto Light = Place<&Lists::ChainHazards, Centre, Flickers, Variant>;

// Kind is an index, so reordering the fittings changes what existing level files show. These are
// anchored at the cell's corner, unlike the other entities, which start from its centre or bottom.
template <int Kind, SpriteEffects Orientation = SpriteEffects::None>
constexpr auto Fitting = Place<&Lists::DecorationTiles, TopLeft, Kind, Orientation>;

// The table uses three of the four combinations; none both starts up and moves.
template <bool StartsUp, bool Moving>
constexpr auto Lift = Place<&Lists::PhysicsPlatforms, Centre, StartsUp, Moving>;

constexpr SpriteEffects Mirrored = SpriteEffects::FlipHorizontally;
constexpr SpriteEffects UpsideDown = SpriteEffects::FlipVertically;

// Where a letter comes in both cases, the small one turns clockwise, sets off to the right or
// down, or strikes first.
constexpr LegendEntry Entries[] = {
    // Ground.
    {'.', Backdrop<TileArt::BlankCell>},
    {'#', Plain<Solid, TileArt::Solid>},
    {'%', Plain<Open, TileArt::Solid>},
    {'=', Block<Right>},
    {'|', Block<Below>},
    {'+', Block<RightAndBelow>},
    {'-', Ledge<None>},
    {'~', Ledge<Right>},
    {'_', Ledge<Single>},

    // Slopes, and the blocks that they meet.
    {'/', Slope<Slope6, TileArt::SteepRise>},
    {'\\', Slope<Slope7, TileArt::SteepFall>},
    {'1', Slope<Slope10, TileArt::GentleRiseLower>},
    {'2', Slope<Slope11, TileArt::GentleRiseUpper>},
    {'3', Slope<Slope13, TileArt::GentleFallUpper>},
    {'4', Slope<Slope12, TileArt::GentleFallLower>},
    {'`', Slope<Slope8, TileArt::SteepRise>},
    {'\'', Slope<Slope9, TileArt::SteepFall>},
    {'5', Slope<Slope17, TileArt::GentleRiseLower>},
    {'6', Slope<Slope16, TileArt::GentleRiseUpper>},
    {'7', Slope<Slope14, TileArt::GentleFallUpper>},
    {'8', Slope<Slope15, TileArt::GentleFallLower>},
    {'J', ZonedBlock<&Zones::StepZonesA, Left>},
    {'L', ZonedBlock<&Zones::StepZonesA, Right>},
    {'(', ZonedBlock<&Zones::StepZonesB, Right>},
    {')', ZonedBlock<&Zones::StepZonesC, Left>},

    // The goal.
    {'S', Start},
    {'o', Place<&Lists::Collectibles, Bottom>},

    // Things that carry.
    {'j', Place<&Lists::LaunchPads, Bottom, LaunchPadVariant::Low>},
    {'!', Place<&Lists::HighLaunchPads, Bottom, LaunchPadVariant::High>},
    {'s', Place<&Lists::MovingPlatforms, Centre>},
    {'R', Place<&Lists::FastMovingPlatforms, Centre>},
    {';', Lift<false, true>},
    {U'±', Lift<false, false>},
    {U'²', Lift<true, false>},
    {'x', Place<&Lists::PhysicsFallingPlatforms, Centre>},
    {'"', Place<&Lists::FallingPlatforms, Centre>},
    {',', InCellOfKind<Marker, Place<&Lists::TurnMarkers, Centre>>},

    // Belts, each from its left end to its right.
    {'{', Belt<&Lists::ConveyorBlocksB, B2>},
    {'<', Belt<&Lists::ConveyorBlocksA, A2>},
    {'}', Belt<&Lists::ConveyorBlocksC, C2>},
    {'[', Belt<&Lists::ReverseConveyorBlocksC, C2>},
    {'>', Belt<&Lists::ReverseConveyorBlocksA, A2>},
    {']', Belt<&Lists::ReverseConveyorBlocksB, B2>},
    {U'È', Belt<&Lists::ConveyorBlocksB, B1>},
    {U'«', Belt<&Lists::ConveyorBlocksA, A1>},
    {U'É', Belt<&Lists::ConveyorBlocksC, C1>},
    {U'è', Belt<&Lists::ReverseConveyorBlocksC, C1>},
    {U'»', Belt<&Lists::ReverseConveyorBlocksA, A1>},
    {U'é', Belt<&Lists::ReverseConveyorBlocksB, B1>},

    // Spikes and traps.
    {'^', Place<&Lists::DeadlyStrips, Bottom>},
    {'X', Place<&Lists::DeadlyBlocks, Bottom>},
    {'t', Place<&Lists::LeadingTraps, Bottom>},
    {'T', Place<&Lists::TrailingTraps, Bottom>},
    {'f', Place<&Lists::LeadingInsetTraps, Bottom>},
    {'F', Place<&Lists::TrailingInsetTraps, Bottom>},

    // Saws.
    {'*', Place<&Lists::SpinningHazards, Bottom>},
    {'b', Place<&Lists::RollingHazards, Centre, true>},
    {'B', Place<&Lists::RollingHazards, Centre, false>},
    {'g', Place<&Lists::SmallOrbitHazards, Centre, false>},
    {'G', Place<&Lists::SmallOrbitHazards, Centre, true>},
    {'q', Place<&Lists::LargeOrbitHazards, Centre, false>},
    {'Q', Place<&Lists::LargeOrbitHazards, Centre, true>},
    {'D', Place<&Lists::MovingBlocks, Centre>},
    {'C', Place<&Lists::MirroredMovingBlocks, Centre>},
    {'U', Place<&Lists::LargeMovingBlocks, Centre>},

    // Lasers.
    {'h', Laser<SpinningCross, false>},
    {'H', Laser<SpinningCross, true>},
    {'i', Laser<SpinningPair, false>},
    {'I', Laser<SpinningPair, true>},
    {'v', Laser<PulseDown, true>},
    {'V', Laser<PulseDown, false>},
    {'e', Laser<PulseRight, true>},
    {'E', Laser<PulseRight, false>},
    {'w', Laser<PulseLeft, true>},
    {'W', Laser<PulseLeft, false>},
    {'y', Laser<PatrolDown, true>},
    {'Y', Laser<PatrolDown, false>},
    {'a', Laser<PatrolUp, true>},
    {'A', Laser<PatrolUp, false>},
    {'k', Laser<PatrolRight, true>},
    {'K', Laser<PatrolRight, false>},
    {'z', Laser<PatrolLeft, true>},
    {'Z', Laser<PatrolLeft, false>},

    // Enemies.
    {'c', Place<&Lists::SmallChargers, Centre>},
    {'m', Place<&Lists::MediumChargers, Centre, false>},
    {'n', Place<&Lists::MediumChargers, Centre, true>},
    {'M', Place<&Lists::LargeChargers, Centre, false>},
    {'N', Place<&Lists::LargeChargers, Centre, true>},
    {'p', Place<&Lists::SpinningPatrollers, Bottom, true>},
    {'P', Place<&Lists::SpinningPatrollers, Bottom, false>},
    {'&', Place<&Lists::WallCrawlers, OnTheLedge, true>},
    {'$', Place<&Lists::WallCrawlers, OnTheLedge, false>},
    {'?', Place<&Lists::HomingChasers, Bottom>},
    {'u', Place<&Lists::UpShooters, Bottom>},
    {'d', Place<&Lists::DownShooters, Bottom>},
    {'l', Place<&Lists::LeftShooters, Bottom>},
    {'r', Place<&Lists::RightShooters, Bottom>},
    {'@', Place<&Lists::AimingShooters, Centre>},

    // The back wall.
    {':', RandomPanel},
    {U'¯', Backdrop<TileArt::HorizontalPipe>},
    {U'¦', Backdrop<TileArt::VerticalPipe>},
    {U'¤', Backdrop<TileArt::PipeValve>},
    {U'§', Backdrop<TileArt::Vent>},
    {U'©', Backdrop<TileArt::GaugePanel>},
    {U'¡', Backdrop<TileArt::Window>},
    {U'×', Backdrop<TileArt::Girder>},

    // Fittings, by their place in FixtureArt::Fittings.
    {U'Þ', Fitting<0>},
    {U'¶', Fitting<0, Mirrored>},
    {U'Å', Fitting<1>},
    {U'¬', Fitting<2>},
    {U'®', Fitting<2, Mirrored>},
    {U'÷', Fitting<3>},
    {U'Â', Fitting<4>},
    {U'Ý', Fitting<4, UpsideDown>},
    {U'Í', Fitting<5>},
    {U'Ø', Fitting<6>},
    {U'Ë', Fitting<7>},
    {U'ë', Fitting<7, Mirrored>},
    {U'¿', Fitting<8>},
    {U'£', Fitting<8, Mirrored>},
    {U'Ó', Fitting<9>},
    {U'ó', Fitting<9, Mirrored>},

    // Lights, chains and cameras.
    {U'Ï', Light<TwinChainBar>},
    {U'ï', Light<TwinChainBar, true>},
    {'9', Light<ChainWeight>},
    {'O', Light<SpinningWheel>},
    {'0', Light<LargeLight>},
    {U'°', Light<SmallLight>},
    {U'ì', Place<&Lists::ShortChainHazards, Centre, false>},
    {U'Ì', Place<&Lists::ShortChainHazards, Centre, true>},
    {U'¥', Place<&Lists::TrackingTurrets, Centre, 0>},
    {U'ª', Place<&Lists::TrackingTurrets, Centre, 1>},
    {U'º', Place<&Lists::TrackingTurrets, Centre, 2>},
};

}  // namespace

// The span views the constant table, which lives as long as the program, so it can be kept.
std::span<const LegendEntry> Legend() { return Entries; }

// Compares whole code points, so text has to be decoded first: the single bytes of an encoded '±'
// would not match its entry. 'S' gives the entry that calls Start, while a space is not in the
// table and gives null.
const LegendEntry* FindInLegend(char32_t character) {
  // Searches from the top, so if a character were listed twice the earlier entry would hide the
  // later.
  const LegendEntry* entry = std::ranges::find(Entries, character, &LegendEntry::Character);
  return entry == std::end(Entries) ? nullptr : entry;
}

}  // namespace tarn
