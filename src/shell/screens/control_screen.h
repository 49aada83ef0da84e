// A screen whose content is a tree of controls, drawn into a render target of its own.
#pragma once

#include <memory>

#include "kit/graphics/texture.h"
#include "shell/screens/screen_base.h"

namespace tarn {

// What the screen needs of the root of its controls.
class ControlTree {
 public:
  virtual ~ControlTree() = default;

  virtual void Update(const GameTime& time) = 0;
  virtual void HandleInput(const InputSnapshot& input) = 0;

  // Begins and ends the batch.
  virtual void DrawTree(SpriteBatch& batch, Vector2 offset, const GameTime& time) = 0;
};

class ControlScreen : public ScreenBase {
 public:
  void LoadContent() override;
  void UnloadContent() override;
  void Update(const GameTime& time, bool otherScreenHasFocus, bool coveredByOtherScreen) override;
  void HandleInput(const InputSnapshot& input) override;
  void Draw(const GameTime& time) override { DrawControls(time); }

 protected:
  // Leaves its own target set: it is for the subclass to put the picture into the scene.
  void DrawControls(const GameTime& time);

  std::unique_ptr<ControlTree> Root;  // must be set before the first update
  std::unique_ptr<kit::RenderTarget> RenderTarget;
};

}  // namespace tarn
