#version 300 es
// Reads each colour channel from a slightly different place, like a badly converged monitor.
precision highp float;

uniform sampler2D Picture;
uniform vec2 RedOffset;
uniform vec2 GreenOffset;
uniform vec2 BlueOffset;

in vec2 TexCoord;
in vec4 Tint;
out vec4 Pixel;

void main() {
  vec4 green = texture(Picture, TexCoord + GreenOffset);
  float red = texture(Picture, TexCoord + RedOffset).r;
  float blue = texture(Picture, TexCoord + BlueOffset).b;
  Pixel = vec4(red, green.g, blue, green.a) * Tint;
}
