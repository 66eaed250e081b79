#pragma once

#include "platform/render/gl/name.h"
#include "platform/render/texture.h"

namespace Orvane::Render::Gl {

// Something to draw on.
class Surface {
public:
    // Makes the buffers anew when the kind or the size is not what it was.
    void Prepare(SurfaceKind newKind, int newWidth, int newHeight);

    // Directs drawing to the whole of it.
    void Bind() const;
    void CopyTo(const Surface& target) const;
    Bitmap Read() const;

    int Width() const { return width; }
    int Height() const { return height; }
    GLuint TextureName() const { return texture.Get(); }

private:
    void AttachTexture(GLenum attachment, GLenum format);
    Name AttachBuffer(GLenum attachment, GLenum format, int samples) const;

    SurfaceKind kind = SurfaceKind::Window;
    int width = 0;
    int height = 0;
    Name framebuffer;
    Name texture;
    Name colorBuffer;
    Name depthBuffer;
};

} // namespace Orvane::Render::Gl
