/*
 * Turns a draw list into OpenGL ES 2 calls. The constructor sets the program, blending and vertex
 * arrays once, and drawing relies on that state staying in force. A frame first brings `_textures`
 * into line with the textures it uses, then clears its target and draws batch by batch from those
 * copies. A texture that holds a drawing is rendered through a framebuffer by the same steps, so
 * drawings may nest.
 */
#include "platform/GlRenderer.h"

#include <GLES2/gl2.h>

#include "engine/Painter.h"
#include "platform/ShaderProgram.h"

namespace platform {
namespace {

using engine::DrawList;
using engine::TextureKind;

constexpr std::array samplerNames{"picture", "mask", "field"};  // in the order of TextureKind

// GL keeps pointers into `vertices`, so the list must not be empty, nor change before the last
// draw call. Colour bytes reach the shader as 0 to 1, `fill` as its plain value.
void pointAt(const std::vector<DrawList::Vertex>& vertices) {
  constexpr GLsizei stride = sizeof(DrawList::Vertex);
  const DrawList::Vertex& first = vertices.front();
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, &first.x);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, &first.u);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, first.color.data());
  glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride, &first.fill);
}

GLuint makeTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default filter wants mipmaps, and without them the texture would sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

void upload(GLuint name, TextureKind kind, int width, int height, const void* pixels) {
  const GLint format = kind == TextureKind::picture ? GL_RGBA : GL_ALPHA;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void clear(engine::Color color, float alpha) {
  const auto share = [](engine::Color channel) { return static_cast<float>(channel) / 255; };
  glClearColor(share(engine::red(color)), share(engine::green(color)), share(engine::blue(color)), alpha);
  // Clearing only a part would make a software renderer compile a program for it.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  // `submit` relies on this being on, and nothing else here enables it.
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace

GlRenderer::GlRenderer(Document* shaderCache) {
  const GLuint program = makeShaderProgram(shaderCache);
  glUseProgram(program);
  _projection = glGetUniformLocation(program, "projection");
  for (GLuint index = 0; index < shaderAttributes.size(); ++index) glEnableVertexAttribArray(index);
  // Rows come without padding: by default, a mask 5 pixels wide would be read as 8 bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glEnable(GL_BLEND);
  // Expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // A software renderer compiles the program anew for each mix of texture formats; blanks keep it to one.
  constexpr std::array<std::uint8_t, 4> nothing{};
  for (const TextureKind kind : {TextureKind::picture, TextureKind::mask, TextureKind::distanceField}) {
    const int slot = static_cast<int>(kind);
    glUniform1i(glGetUniformLocation(program, samplerNames[slot]), slot);
    _blanks[slot] = makeTexture();
    upload(_blanks[slot], kind, 1, 1, nothing.data());
  }
}

void GlRenderer::draw(const DrawList& frame, int width, int height, engine::Color background) {
  dropUnusedTextures();
  refreshTextures(frame);
  clear(background, 1);
  submit(frame, {width, height, true});
}

// Runs before the refresh, so that a new texture at the address of a destroyed one does not match
// the old entry.
void GlRenderer::dropUnusedTextures() {
  std::erase_if(_textures, [](const auto& entry) {
    if (entry.second.source.get()) return false;
    glDeleteTextures(1, &entry.second.name);
    return true;
  });
}

void GlRenderer::refreshTextures(const DrawList& list) {
  for (const DrawList::Batch& batch : list.batches) {
    for (const auto& [texture, stamp] : batch.textures) {
      if (!texture) continue;
      Copy& copy = _textures[texture];
      // Pixels do not depend on the scale, so only drawings are made anew when it changes.
      const double scale = texture->drawing() ? list.scale : 0;
      if (copy.stamp == texture->stamp() && copy.scale == scale) continue;

      copy = {engine::Watcher(*texture), copy.name != 0 ? copy.name : makeTexture(), texture->stamp(), scale};
      if (texture->drawing()) {
        // This may add entries to `_textures`; `copy` stays valid because a map does not move its
        // elements.
        drawInto(copy, *texture);
      } else {
        upload(copy.name, texture->kind(), texture->width(), texture->height(), texture->pixels().data());
      }
    }
  }
}

void GlRenderer::drawInto(const Copy& copy, const engine::Texture& texture) {
  // Rounded up to whole pixels, then stretched to fit: 10 units at scale 1.25 give 13 pixels,
  // drawn at 1.3.
  const engine::Rect area{0, 0, std::ceil(texture.width() * copy.scale),
                          std::ceil(texture.height() * copy.scale)};
  const Target target{static_cast<int>(area.width), static_cast<int>(area.height)};
  DrawList list;
  engine::Painter(list, {.a = area.width / texture.width(), .d = area.height / texture.height()}, area)
      .paint(*texture.drawing());
  refreshTextures(list);
  upload(copy.name, TextureKind::picture, target.width, target.height, nullptr);

  GLint windowFramebuffer = 0;
  GLuint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  // The storage just reserved has undefined content, so it must be made transparent first.
  clear(engine::black, 0);
  submit(list, target);
  glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
  glDeleteFramebuffers(1, &framebuffer);
}

void GlRenderer::submit(const DrawList& list, const Target& target) {
  if (list.vertices.empty()) return;
  const float down = target.isWindow ? -1 : 1;
  glViewport(0, 0, target.width, target.height);
  // Scale, then offset: in a window 600 high, y 0 gives 1 and y 600 gives -1; in a texture the
  // signs swap.
  glUniform4f(_projection, 2 / static_cast<float>(target.width), 2 * down / static_cast<float>(target.height),
              -1, -down);
  pointAt(list.vertices);
  for (const DrawList::Batch& batch : list.batches) {
    // Each slot is bound again because `makeTexture` and `upload` leave their texture on whichever
    // unit was active.
    for (GLuint slot = 0; slot < batch.textures.size(); ++slot) {
      const engine::Texture* texture = batch.textures[slot].texture;
      glActiveTexture(GL_TEXTURE0 + slot);
      glBindTexture(GL_TEXTURE_2D, texture ? _textures.at(texture).name : _blanks[slot]);
    }
    scissor(batch.clip, target);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
}

// Rounds edges, not sizes, so areas that share an edge neither overlap nor leave a gap. GL counts
// a window's rows from the bottom: y 10 to 110 of 600 starts at 490. A negative size would be
// refused and leave the previous clip in force, hence the 0.
void GlRenderer::scissor(const engine::Rect& area, const Target& target) {
  const auto pixel = [](double place) { return static_cast<GLint>(std::lround(place)); };
  glScissor(pixel(area.x), target.isWindow ? target.height - pixel(area.bottom()) : pixel(area.y),
            std::max(0, pixel(area.right()) - pixel(area.x)),
            std::max(0, pixel(area.bottom()) - pixel(area.y)));
}

}  // namespace platform
