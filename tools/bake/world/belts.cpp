// The conveyors: a tread that runs over rollers, hanging free or bedded on a housing.
#include "bake/paint/brushes.h"
#include "bake/world/world_art.h"
#include "shell/art/platform_art.h"

namespace tarn::bake {
namespace {

using namespace palette;

// The tread moves by one pitch in a loop. The pitch divides the cell, so that cells join.
constexpr int TreadPitch = 32;
constexpr int TreadHeight = 8;

enum class Piece { Middle, Exit, Entry };

// `phase` is the share of a loop that the belt has run to the right.
void PaintTread(Canvas& cell, float top, float phase, Rgba face) {
  cell.Fill(Box(0, top, 64, TreadHeight), Outline);
  cell.Fill(Box(0, top + 1, 64, 2), face);
  for (int cleat = -1; cleat <= 64 / TreadPitch; ++cleat) {
    cell.Fill(Box((cleat + phase) * TreadPitch, top + 3, TreadPitch / 2.0f, 3),
              Mix(face, Steel, 0.4f));
  }
}

void PaintWheel(Canvas& cell, Vector2 centre, float radius, int holes, float phase, Rgba hub) {
  Plate(cell, Circle(centre, radius), PlainSteel);
  for (int hole = 0; hole < holes; ++hole) {
    const Vector2 place = centre + Direction(TwoPi * (hole + phase) / holes) * radius * 0.55f;
    cell.Fill(Circle(place, radius * 0.21f), Outline);
  }
  cell.Fill(Circle(centre, radius * 0.2f), hub);
}

void PaintBeltCell(Canvas& cell, Piece piece, bool isBedded, float phase) {
  cell.Flood(Ink::Vertical(TreadHeight, 48, SteelDark, isBedded ? Terrain : SteelDark));
  cell.Fill(Box(0, 21, 64, 6), Steel);
  if (piece == Piece::Middle) {
    for (const float x : {16.0f, 48.0f}) {
      PaintWheel(cell, {x, 17}, 9, 3, phase, SteelShine);
      if (!isBedded) PaintWheel(cell, {x, 34}, 6, 3, phase, SteelShine);
    }
  } else {
    const bool drives = piece == Piece::Exit;
    PaintWheel(cell, cell.Centre(), 16, drives ? 5 : 4, phase, drives ? Signal : SteelShine);
    for (const float x : {7.0f, 57.0f}) Bolt(cell, {x, 24}, 2);
  }
  PaintTread(cell, 0, phase, Foothold);
  if (isBedded) {
    cell.Fill(Box(0, 32, 64, 16), Terrain);
    cell.Fill(Box(0, 32, 64, 1), Steel);
  } else {
    PaintTread(cell, 48 - TreadHeight, -phase, SteelLight);
  }
}

void PaintBelt(Canvas& sheet, const PlatformArt::Belt& belt, bool isBedded) {
  constexpr int Frames = PlatformArt::BeltFrameCount;
  const auto paintStrip = [&](Rectangle first, Piece piece, float direction) {
    sheet.Frames(first, Frames, [&](Canvas& cell, int frame) {
      PaintBeltCell(cell, piece, isBedded, direction * frame / Frames);
    });
  };
  paintStrip(belt.Middle, Piece::Middle, 1);
  paintStrip(belt.Exit, Piece::Exit, 1);
  paintStrip(belt.Entry, Piece::Entry, -1);
}

}  // namespace

void PaintBelts(Canvas& tileSheet) {
  PaintBelt(tileSheet, PlatformArt::HangingBelt, false);
  PaintBelt(tileSheet, PlatformArt::BeddedBelt, true);
}

}  // namespace tarn::bake
