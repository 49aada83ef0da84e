/*
 * Draws each live particle with some opacity as a sprite centred on its position, into a batch
 * that the caller has opened.
 */
#include "kit/particles/particle_renderer.h"

namespace kit {
namespace {

Color TintOf(const ParticleRecord& particle, ParticleBlend blend) {
  const Vector3& colour = particle.Colour;
  // Nothing holds the ranges and modifiers to 0..1, hence the clamp.
  Color tint = Color::FromFloats(colour.r, colour.g, colour.b) * Clamp(particle.Opacity, 0, 1);
  if (blend == ParticleBlend::Additive) tint.A = 0;
  return tint;
}

}  // namespace

void DrawParticles(SpriteBatch& batch, const ParticleEffect& effect) {
  for (const Emitter& emitter : effect.Emitters) {
    // Comes before the texture is read, so an idle emitter may have none.
    if (emitter.ActiveCount() == 0) continue;
    const Texture2D& texture = *emitter.Def().Texture;
    const Vector2 size = texture.Bounds().Size();
    for (const ParticleRecord& particle : emitter.Particles()) {
      if (!particle.Active || particle.Opacity <= 0) continue;
      // Scale is a width: 32 on a texture 64 px wide gives a factor of 0.5, used for the height
      // too.
      batch.Draw(texture, particle.Position,
                 {.Tint = TintOf(particle, emitter.Def().Blend),
                  .Rotation = particle.Rotation,
                  .Origin = size / 2.0f,
                  .Scale = Vector2(particle.Scale / size.x)});
    }
  }
}

}  // namespace kit
