#pragma once

#include <string>
#include <vector>

#include "platform/render/gl/name.h"
#include "platform/render/shader.h"

namespace Orvane::Render::Gl {

// One pass of a shader, compiled with one choice of keywords, for meshes as they are or bent by bones.
class Program {
public:
    struct Uniform {
        PropertyId Id;
        GLint Location = 0;
        GLenum Type = 0;
        int TextureUnit = -1; // for a sampler
        Vector4 Value{};      // what the program holds now
    };

    // Bit n of `keywords` stands for the pass's keyword n. A skinned program has SKINNED defined and reads the
    // palette of bones (skinning.h). Throws with the compiler's messages.
    Program(const std::string& shaderName, const ShaderPass& pass, std::uint32_t keywords, bool isSkinned = false);

    GLuint Get() const { return name.Get(); }
    // All but the palette of bones.
    std::vector<Uniform>& Uniforms() { return uniforms; }
    // -1 when the program is not skinned.
    GLint BonesLocation() const { return bonesLocation; }

private:
    void Attach(GLenum stage, const std::string& source, const std::string& shaderName) const;
    void FindUniforms();

    Name name{Kind::Program};
    std::vector<Uniform> uniforms;
    GLint bonesLocation = -1;
};

} // namespace Orvane::Render::Gl
