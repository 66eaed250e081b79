#pragma once

#include <string>
#include <vector>

#include "platform/render/gl/name.h"
#include "platform/render/shader.h"

namespace Orvane::Render::Gl {

// One pass of a shader, compiled with one choice of keywords.
class Program {
public:
    struct Uniform {
        PropertyId Id;
        GLint Location = 0;
        GLenum Type = 0;
        int TextureUnit = -1; // for a sampler
        Vector4 Value{};      // what the program holds now
    };

    // Bit n of `keywords` stands for the pass's keyword n. Throws with the compiler's messages.
    Program(const std::string& shaderName, const ShaderPass& pass, std::uint32_t keywords);

    GLuint Get() const { return name.Get(); }
    std::vector<Uniform>& Uniforms() { return uniforms; }

private:
    void Attach(GLenum stage, const std::string& source, const std::string& shaderName) const;
    void FindUniforms();

    Name name{Kind::Program};
    std::vector<Uniform> uniforms;
};

} // namespace Orvane::Render::Gl
