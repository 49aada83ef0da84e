#version 300 es
// One direction of a Gaussian blur.
precision highp float;

const int Taps = 9;

uniform sampler2D Picture;
uniform float Weights[Taps];
uniform vec2 Offsets[Taps];

in vec2 TexCoord;
in vec4 Tint;
out vec4 Pixel;

void main() {
  vec4 sum = vec4(0.0);
  for (int tap = 0; tap < Taps; ++tap) {
    sum += texture(Picture, TexCoord + Offsets[tap]) * Weights[tap];
  }
  Pixel = sum * Tint;
}
