/*
 * Compiles a fragment shader against the shared vertex shader and keeps a table of its parameters
 * by name. Setters look a name up there and make the program current, since OpenGL writes uniforms
 * to the current program. Use must come before drawing: it selects the program and passes the
 * target's size, from which the vertex shader turns pixels into clip space. At height 768, y = 0
 * becomes -1; at -768 it becomes 1.
 */
#include "desktop/graphics/gl_effect.h"

#include <array>
#include <stdexcept>

namespace desktop {
namespace {

// Tint must come before TexCoord: the fast path of Mesa 22's software renderer multiplies the
// texture by the first input, whichever the shader names.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 CornerPosition;
layout(location = 1) in vec2 CornerTexCoord;
layout(location = 2) in vec4 CornerTint;
uniform vec2 SpriteTargetSize;
out vec4 Tint;
out vec2 TexCoord;
void main() {
  gl_Position = vec4(2.0 * CornerPosition / SpriteTargetSize - sign(SpriteTargetSize), 0.0, 1.0);
  TexCoord = CornerTexCoord;
  Tint = CornerTint;
})";

// Serves shaders and programs alike, as the caller passes the matching log function. Text beyond
// 511 characters is cut off.
template <typename ReadLog>
std::string FirstComplaint(GLuint object, ReadLog readLog) {
  std::array<char, 512> log{};
  readLog(object, log.size(), nullptr, log.data());
  const std::string text = log.data();
  return text.substr(0, text.find('\n'));
}

// Returns the compiler's first complaint, if it failed.
std::string Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // the program keeps it alive

  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  return isCompiled == GL_TRUE ? "" : FirstComplaint(shader, glGetShaderInfoLog);
}

GLuint Link(const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  std::string complaint = Attach(program, GL_VERTEX_SHADER, VertexSource);
  complaint += Attach(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
  // Linking also fails after a failed compilation, so one check covers both. The linker's own log
  // is read only if both shaders compiled.
  glLinkProgram(program);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_TRUE) return program;
  if (complaint.empty()) complaint = FirstComplaint(program, glGetProgramInfoLog);
  glDeleteProgram(program);
  throw std::runtime_error("the shader does not compile: " + complaint);
}

}  // namespace

GlEffect::GlEffect(const std::string& fragmentSource) : program_(Link(fragmentSource)) {
  // Fills the table that Select searches on the next line.
  ListParameters();
  targetSizeLocation_ = Select("SpriteTargetSize");
}

GlEffect::~GlEffect() { glDeleteProgram(program_); }

void GlEffect::ListParameters() {
  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> buffer{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, index, buffer.size(), nullptr, &size, &type, buffer.data());
    const std::string name = buffer.data();  // an array is listed as "Name[0]"
    // "Name[0]" is stored as "Name" with the location of its first element, which is where
    // SetArray starts writing.
    parameters_[name.substr(0, name.find('['))] = glGetUniformLocation(program_, name.c_str());
  }
}

// OpenGL ignores values for location -1.
GLint GlEffect::Select(std::string_view name) const {
  glUseProgram(program_);
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? -1 : found->second;
}

void GlEffect::SetArray(std::string_view name, std::span<const float> values) {
  glUniform1fv(Select(name), static_cast<GLsizei>(values.size()), values.data());
}

// Relies on a Vector2 being exactly two floats, x before y.
void GlEffect::SetArray(std::string_view name, std::span<const Vector2> values) {
  glUniform2fv(Select(name), static_cast<GLsizei>(values.size()),
               reinterpret_cast<const float*>(values.data()));
}

void GlEffect::Use(Vector2 targetSize) const {
  glUseProgram(program_);
  // A program keeps its uniforms while others are in use, so each effect can remember the size it
  // was last given.
  if (targetSize == targetSize_) return;
  targetSize_ = targetSize;
  glUniform2f(targetSizeLocation_, targetSize.x, targetSize.y);
}

}  // namespace desktop
