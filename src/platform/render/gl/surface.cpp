/*
 * Makes and uses the framebuffers behind render targets; a window surface owns no objects and is
 * drawn through framebuffer 0. `Prepare` has to come first, as the other methods work with the
 * buffers and size it left. `Bind`, `CopyTo` and `Read` leave the framebuffer binding changed, so
 * drawing after a copy or a read needs another `Bind`.
 */
#include "platform/render/gl/surface.h"

#include "platform/base/exception.h"

namespace Orvane::Render::Gl {
namespace {

constexpr int SampleCount = 4; // the most that OpenGL ES 3 guarantees

} // namespace

void Surface::Prepare(SurfaceKind newKind, int newWidth, int newHeight) {
    if (kind == newKind && width == newWidth && height == newHeight) {
        return;
    }
    *this = {};
    kind = newKind;
    width = newWidth;
    height = newHeight;
    if (kind == SurfaceKind::Window) {
        return;
    }

    // A texture that is first used in the middle of a pass must not turn the drawing away.
    GLint previous = 0;
    // Asked only after the old buffers are gone: deleting the bound framebuffer turns the binding
    // to 0, so `previous` cannot name a deleted one.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    framebuffer = Name(Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    if (kind == SurfaceKind::Shadow) {
        AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        // Applies to the texture that `AttachTexture` has left bound. Lookups then give the result
        // of a depth comparison, as sampler2DShadow needs.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (kind == SurfaceKind::Multisampled) {
        // There is no texture to sample here: the picture comes out through `CopyTo`, which
        // resolves the samples into another surface.
        colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, SampleCount);
        depthBuffer = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, SampleCount);
    } else {
        AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    if (kind == SurfaceKind::ColorDepth) {
        depthBuffer = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Put back after the status check, which looks at the bound framebuffer, and before the throw,
    // so that a failure leaves the caller's binding in place.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        *this = {};
        throw NotSupportedException("The graphics driver cannot draw on {0} x {1} pixels", newWidth, newHeight);
    }
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glViewport(0, 0, width, height);
}

// A multisampled source must have the target's size, as OpenGL ES does not stretch while it
// resolves samples.
void Surface::CopyTo(const Surface& target) const {
    const bool isSameSize = width == target.width && height == target.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer.Get());
    glBlitFramebuffer(0, 0, width, height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                      isSameSize ? GL_NEAREST : GL_LINEAR);
}

Bitmap Surface::Read() const {
    Bitmap picture(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    // RGBA rows are a multiple of 4 bytes, the default pack alignment, so they arrive without
    // padding, the bottom row first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes().data());
    return picture;
}

void Surface::AttachTexture(GLenum attachment, GLenum format) {
    texture = Name(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Get(), 0);
}

// The caller must keep the returned Name, whose destructor deletes the buffer.
Name Surface::AttachBuffer(GLenum attachment, GLenum format, int samples) const {
    Name buffer(Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
    return buffer;
}

} // namespace Orvane::Render::Gl
