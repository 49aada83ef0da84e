#version 300 es
// A ring of refraction. Everything else is transparent, so the frame beneath stays as it was.
precision highp float;

const vec2 Aspect = vec2(1.0, 768.0 / 1280.0);  // lengths below are in screen widths
const float Bend = 0.05;  // scales how far the ring displaces the picture

uniform sampler2D Picture;
uniform float CentreX;  // as fractions of the screen
uniform float CentreY;
uniform float Radius;
uniform float HalfWidth;
uniform float Strength;

in vec2 TexCoord;
in vec4 Tint;
out vec4 Pixel;

void main() {
  vec2 away = (TexCoord - vec2(CentreX, CentreY)) * Aspect;
  float reach = max(length(away), 0.0001);
  float across = clamp((reach - Radius) / HalfWidth, -1.0, 1.0);
  float crest = 1.0 - across * across;
  float swell = across * crest * crest * Strength;

  vec3 colour = texture(Picture, TexCoord - away / reach * swell * Bend / Aspect).rgb;
  Pixel = vec4(colour * (1.0 + 0.4 * swell), 1.0) * min(crest * 8.0, 1.0) * Tint;
}
