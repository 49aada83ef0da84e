// Three pages that teach the controls, each beside a live demonstration.
#pragma once

#include "ui/screens/canvas_screen.h"
#include "ui/screens/tutorial_demonstration.h"

namespace tarn {

class TutorialScreen : public CanvasScreen<> {
 public:
  // Pages count from 1. Unless it is opened from help, a first visit ends by starting world 1.
  TutorialScreen(int startPage, bool fromHelp);

  TutorialPage Page() const { return page_; }
  const TutorialDemonstration& Demonstration() const { return demonstration_; }

  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;
  void HandleInput(const InputSnapshot& input) override;
  TouchTargets GetTouchTargets() const override { return buttons_.Targets(); }

 private:
  // Returns whether there is a page that way. Past either end the tutorial is over.
  bool TurnPage(int direction);
  void TurnAndRestart(int direction);
  void Finish();
  void ReturnToWorldTable();

  void Paint(ScreenCanvas& canvas, const GameTime& time) override;
  void PaintLesson(ScreenCanvas& canvas) const;
  void PaintFinger(ScreenCanvas& canvas) const;
  ButtonLook NextLook() const;

  TutorialPage page_;
  bool fromHelp_;
  TutorialDemonstration demonstration_;

  TouchButton back_;
  TouchButton next_;
  TouchButtonGroup buttons_{&next_, &back_};
};

}  // namespace tarn
