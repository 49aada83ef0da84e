/*
 * Draws one fixed chain of full-screen passes. The constructor makes the targets once; Draw then
 * alternates Start, which binds and clears a target, with Copy, which covers whichever target is
 * bound with a single quad. The order matters, since a target has to be filled before a later Copy
 * samples it. The last pass goes to the null target.
 */
#include "bare_passes.h"

#include "shell/asset_loader.h"
#include "shell/effects/gaussian_blur.h"

namespace tarn::bench {

BarePasses::BarePasses(ScreenDirector& director)
    : device_(director.Graphics()),
      alphaTest_(device_.CreateAlphaTestEffect(AssetLoader::BloodAlpha)) {
  for (Target* target : {&scene_, &blood_, &shade_, &wall_, &foreground_, &frame_}) {
    *target = director.CreateScreenTarget();
  }
  const Rectangle small = GaussianBlur::TargetRectangle;
  for (Target* target : {&firstBlur_, &secondBlur_}) {
    *target = device_.CreateRenderTarget(small.Width, small.Height);
  }
}

void BarePasses::Draw() {
  Start(scene_.get(), Color::Black);
  Start(blood_.get(), Color::Transparent);
  Start(shade_.get(), Color::FromFloats(0.6f, 0.6f, 0.6f));
  Copy({&AssetLoader::ShadeSheet.Get()});
  Start(wall_.get(), Color::Transparent);
  Start(foreground_.get(), Color::Transparent);
  Copy({.Texture = blood_.get(), .Shader = alphaTest_.get()});

  Start(firstBlur_.get(), Color::Transparent);
  Copy({.Texture = foreground_.get(), .Shader = &AssetLoader::BlurEffect.Get()});
  Start(secondBlur_.get(), Color::Transparent);
  Copy({.Texture = firstBlur_.get(), .Shader = &AssetLoader::BlurEffect.Get()});

  Start(frame_.get(), Color::Black);
  Copy({wall_.get()});
  // The black tint at 0.3 makes a faint shadow of the blurred foreground, so it has to go beneath
  // the sharp copy that follows.
  Copy({secondBlur_.get()}, Color::Black * 0.3f);
  Copy({foreground_.get()});
  Copy({shade_.get(), BlendState::Multiply});

  Start(scene_.get(), Color::Black);
  Copy({.Texture = frame_.get(), .Shader = &AssetLoader::GlitchEffect.Get()});
  Copy({&AssetLoader::OverlayCentreTexture.Get()});
  Copy({&AssetLoader::OverlayScreenTexture.Get()});

  Start(nullptr, Color::Black);
  Copy({scene_.get()});
}

void BarePasses::Start(RenderTarget* target, Color background) {
  device_.SetRenderTarget(target);
  device_.Clear(background);
}

// Past the sprite batch, which would choose nearest sampling where it can.
void BarePasses::Copy(DrawState state, Color tint) {
  // The viewport follows the target that Start bound, so the same corners fill a small blur target
  // and a large one.
  const Vector2 size = device_.Viewport().Size();
  // With a size of 200 by 100, the share {1, 0} lands at (200, 0) and samples the texture at (1,
  // 0).
  const auto corner = [&](Vector2 share) { return SpriteVertex{share * size, share, tint}; };
  const SpriteQuad quad{{corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})}};
  device_.DrawQuads(state, std::span(&quad, 1));
}

}  // namespace tarn::bench
