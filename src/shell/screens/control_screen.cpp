/*
 * Hands updates and input to the root control, and draws the tree into a screen-sized target that
 * lives from LoadContent to UnloadContent.
 */
#include "shell/screens/control_screen.h"

#include "shell/screens/screen_director.h"

namespace tarn {

void ControlScreen::LoadContent() { RenderTarget = Director->CreateScreenTarget(); }

void ControlScreen::UnloadContent() { RenderTarget.reset(); }

void ControlScreen::Update(const GameTime& time, bool otherScreenHasFocus,
                           bool coveredByOtherScreen) {
  Root->Update(time);
  ScreenBase::Update(time, otherScreenHasFocus, coveredByOtherScreen);
}

void ControlScreen::HandleInput(const InputSnapshot& input) {
  // Without a fade-out, Close removes the screen at once. The director keeps the object until its
  // update ends, so Root can still be used on the next line.
  if (input.WasButtonPressed(Buttons::Back)) Close();
  Root->HandleInput(input);
}

void ControlScreen::DrawControls(const GameTime& time) {
  Director->Graphics().SetRenderTarget(RenderTarget.get());
  Director->Graphics().Clear(Color::Transparent);
  if (Root) Root->DrawTree(Director->GetSpriteBatch(), {}, time);
}

}  // namespace tarn
