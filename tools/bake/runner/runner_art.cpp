/*
 * Hands the bakery a painter for each of the runner's sheets. A sheet of frames goes through
 * PaintClip, which takes a cell from the clip's layout, clears it, and gives the frame painter a
 * canvas for that cell, the index, and the point where the feet belong. The player sheet runs
 * through a table that pairs each layout with a move, while the entrance and the celebration have
 * a sheet and a frame painter to themselves.
 */
#include "bake/runner/runner_art.h"

#include "bake/runner/figure.h"
#include "shell/art/runner_clips.h"

namespace tarn::bake {
namespace {

using FramePainter = std::function<void(Canvas&, int index, Vector2 feet)>;

struct SheetClip {
  const ClipLayout* Layout;
  moves::Move Move;
};

// Painted in this order, so where two clips share a cell, the frame of the later entry is the one
// that stays.
constexpr SheetClip SheetClips[] = {
    {&RunnerClips::Idle, moves::Idle},
    {&RunnerClips::IdleVariation1, moves::LookAround},
    {&RunnerClips::IdleVariation2, moves::MendVisor},
    {&RunnerClips::IdleVariation3, moves::LimberUp},
    {&RunnerClips::StartRunning, moves::StartRunning},
    {&RunnerClips::Run, moves::Run},
    {&RunnerClips::StopRunning, moves::StopRunning},
    {&RunnerClips::TakeOff, moves::TakeOff},
    {&RunnerClips::Airborne, moves::Somersault},
    {&RunnerClips::Fall, moves::Fall},
    {&RunnerClips::LeaveGround, moves::LeaveGround},
    {&RunnerClips::Land, moves::Land},
};

void PaintClip(Canvas& sheet, const ClipLayout& clip, const FramePainter& painter) {
  for (int index = 0; index < clip.FrameCount; ++index) {
    const Rectangle cell = clip.FrameBounds(index);
    sheet.Erase(Box(cell));  // two fidgets share a cell
    sheet.Cell(cell, [&](Canvas& frame) {
      // A clear border keeps the soles from being filtered into the frame below.
      const auto inside = frame.Inside(Box(1, 1, cell.Width - 2, cell.Height - 2));
      // DrawOffset runs from the feet to the centre of the frame, so taking it from the centre
      // gives the feet.
      painter(frame, index, frame.Centre() - clip.DrawOffset.ToVector());
    });
  }
}

void PaintPlayerSheet(Canvas& sheet) {
  for (const SheetClip& clip : SheetClips) {
    PaintClip(sheet, *clip.Layout, [&](Canvas& frame, int index, Vector2 feet) {
      PaintRunner(frame, clip.Move(index), feet);
    });
  }
}

}  // namespace

void AddRunnerArt(Bakery& bakery) {
  bakery.Paint(RunnerAssets::PlayerSheet, PaintPlayerSheet);
  bakery.Paint(RunnerAssets::EntranceSheet,
               [](Canvas& sheet) { PaintClip(sheet, RunnerClips::Entrance, PaintEntrance); });
  bakery.Paint(RunnerAssets::CelebrateSheet,
               [](Canvas& sheet) { PaintClip(sheet, RunnerClips::Celebrate, PaintCelebration); });
  bakery.Paint(RunnerAssets::BlankFrame, [](Canvas&) {});
  bakery.Paint(RunnerAssets::RagdollSheet, PaintRagdoll);
}

}  // namespace tarn::bake
