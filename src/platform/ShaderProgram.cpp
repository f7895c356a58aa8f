/*
 * Makes the GL program for the app's shaders, from a binary kept in `cache` where possible.
 * `makeShaderProgram` first offers the cached text to `load`; if that refuses it, `build` compiles
 * and links the sources into the same program object, and `toCache` packs the result for a later
 * start. A GL context must be current throughout, since even the cache's heading is asked of the
 * driver.
 */
#include "platform/ShaderProgram.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/Report.h"

namespace platform {
namespace {

// `projection` holds a scale in xy and an offset in zw. `fill` travels in `vSource.w`, which the
// fragment shader compares with halves, so that a 2 interpolated to 1.999 still picks the mask.
constexpr const char* vertexShader = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec3 source;
attribute vec4 color;
attribute float fill;
varying vec4 vSource;
varying vec4 vColor;

void main() {
  gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
  vSource = vec4(source, fill);
  vColor = color;
})";

// One program for every fill, so that a change of fill ends no batch. The cases follow DrawList::Fill.
// highp is much faster than mediump on a software renderer.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
uniform sampler2D field;
varying vec4 vSource;
varying vec4 vColor;

void main() {
  float fill = vSource.w;
  vec4 texel = vec4(1.0);
  if (fill > 2.5) {
    float depth = texture2D(field, vSource.xy).a - 0.5;
    float shape = clamp(depth * vSource.z + 0.5, 0.0, 1.0);
    float nearness = clamp(1.0 + 2.5 * depth, 0.0, 1.0);
    float glow = fill > 3.5 ? 0.16 * nearness * nearness : 0.0;
    texel = vec4(mix(glow, 1.0, shape));
  } else if (fill > 1.5) {
    texel = texture2D(mask, vSource.xy).aaaa;
  } else if (fill > 0.5) {
    texel = texture2D(picture, vSource.xy);
  }
  gl_FragColor = texel * vColor;
})";

// Serves `load` as well as `build`, since loading a binary sets the link status too.
bool isLinked(GLuint program) {
  GLint status = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &status);
  return status == GL_TRUE;
}

void build(GLuint program) {
  for (const auto& [type, source] :
       {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  // Bound locations take effect at the next link, so this must come before `glLinkProgram`. A
  // name's place in `shaderAttributes` becomes its index.
  for (GLuint index = 0; const char* name : shaderAttributes) glBindAttribLocation(program, index++, name);
  glLinkProgram(program);
  // A shader that failed to compile makes the link fail too, so this one check covers both.
  if (!isLinked(program)) throw std::runtime_error("the graphics driver cannot build the app's shaders");
}

bool driverKeepsPrograms() {
  GLint formats = 0;
  if (SDL_GL_ExtensionSupported("GL_OES_get_program_binary") == SDL_TRUE) {
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
  }
  // A driver may offer the extension and yet have no format; without the extension the count stays
  // 0.
  return formats > 0;
}

/// A cache is this heading, the binary's format and the binary. Another driver or shader voids it.
std::string cacheHeading() {
  const auto fact = [](GLenum name) { return std::string(reinterpret_cast<const char*>(glGetString(name))); };
  return fact(GL_RENDERER) + fact(GL_VERSION) + vertexShader + fragmentShader;
}

bool load(GLuint program, std::string_view cached) {
  const std::string heading = cacheHeading();
  GLenum format = 0;
  // At least one byte must follow the format: with a heading of 3000 bytes and a format of 4, a
  // text of 3004 is refused.
  if (!cached.starts_with(heading) || cached.size() <= heading.size() + sizeof format) return false;
  // Copied, because the format may lie at an unaligned address.
  std::memcpy(&format, &cached[heading.size()], sizeof format);
  cached.remove_prefix(heading.size() + sizeof format);
  const auto programBinary =
      reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
  programBinary(program, format, cached.data(), static_cast<GLint>(cached.size()));
  // The driver may refuse a binary even under a matching heading; the caller then builds from
  // source.
  return isLinked(program);
}

std::string toCache(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
  std::string binary(length, '\0');
  GLenum format = 0;
  const auto getBinary =
      reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
  getBinary(program, length, nullptr, &format, binary.data());
  return cacheHeading().append(reinterpret_cast<const char*>(&format), sizeof format).append(binary);
}

/// What `cache` holds; nothing when it cannot be used, which a line tells of.
std::optional<std::string> cached(Document& cache) {
  try {
    // Where `read` returns nothing, the text is empty: `load` refuses it, but the new program is
    // still stored. `nullopt` turns off both loading and storing.
    return cache.read().value_or("");
  } catch (const std::runtime_error& problem) {
    report(std::string(problem.what()) + "; the shaders are built without it");
    return std::nullopt;
  }
}

}  // namespace

unsigned makeShaderProgram(Document* cache) {
  const GLuint program = glCreateProgram();
  const std::optional<std::string> text = cache && driverKeepsPrograms() ? cached(*cache) : std::nullopt;
  const bool isCaching = text.has_value();
  // One larger than a document may be was cut off when read, and is built anew.
  if (isCaching && text->size() <= Document::largestText && load(program, *text)) return program;
  build(program);
  if (isCaching) cache->replace(toCache(program));
  return program;
}

}  // namespace platform
