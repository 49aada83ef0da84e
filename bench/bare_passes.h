// The yardstick for drawing: the clears and full-screen copies of a frame of play with no game in
// it, every layer in a target of its own, every copy blended and filtered.
#pragma once

#include <memory>

#include "shell/screens/screen_director.h"

namespace tarn::bench {

class BarePasses {
 public:
  explicit BarePasses(ScreenDirector& director);

  void Draw();

 private:
  using Target = std::unique_ptr<RenderTarget>;

  void Start(RenderTarget* target, Color background);
  void Copy(DrawState state, Color tint = Color::White);

  GraphicsDevice& device_;
  std::unique_ptr<Effect> alphaTest_;
  Target scene_, blood_, shade_, wall_, foreground_, frame_, firstBlur_, secondBlur_;
};

}  // namespace tarn::bench
