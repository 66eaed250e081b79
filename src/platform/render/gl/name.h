#pragma once

#include <cstdint>
#include <utility>

#include <GLES3/gl3.h>

namespace Orvane::Render::Gl {

// Contexts are numbered from 1 in the order they open; 0 while there is none.
int CurrentContext();
void ContextOpened();
void ContextClosed();

enum class Kind : std::uint8_t { Buffer, Texture, Renderbuffer, Framebuffer, Program };

// Owns one OpenGL object. It may outlive its context, which has then taken the object with it.
class Name {
public:
    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept;
    ~Name();

    GLuint Get() const { return id; }

private:
    GLuint id = 0;
    Kind kind = Kind::Buffer;
    int context = 0;
};

} // namespace Orvane::Render::Gl
