/*
 * Builds one variant of a shader pass: the constructor puts version, defines and prelude ahead of
 * the pass's own text, compiles both stages, links them and lists the active uniforms. Sampler
 * units are settled here once, and the palette of bones is kept out of the list. When a stage or
 * the link fails it throws, and the program object goes with the `name` member.
 */
#include "platform/render/gl/program.h"

#include <fmt/format.h>

#include "platform/base/exception.h"
#include "platform/render/skinning.h"

namespace Orvane::Render::Gl {
namespace {

// GLSL wants the version line ahead of everything else, so each source starts with this. Fragment
// shaders have no default precision for float, and neither stage has one for sampler2DShadow.
constexpr const char* Version = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// The locations are the values of VertexAttribute, and those after them the bones of a skinned mesh.
constexpr const char* VertexPrelude = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inUv0;
layout(location = 4) in vec4 inUv1;
layout(location = 5) in vec4 inUv2;
layout(location = 6) in vec4 inUv3;
uniform mat4 uToWorld;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;

#ifdef SKINNED
layout(location = 7) in vec4 inBones;
layout(location = 8) in vec4 inWeights;
uniform mat4 uBones[MOST_BONES];
uniform int uSkinWeights;

// The palette is in the world. One bone moves a vertex wholly; the first uSkinWeights are blended by their weights.
mat4 BoneMatrix() {
    if (inWeights.y <= 0.0 || uSkinWeights < 2) {
        return uBones[int(inBones.x)];
    }
    mat4 blended = uBones[int(inBones.x)] * inWeights.x + uBones[int(inBones.y)] * inWeights.y;
    float total = inWeights.x + inWeights.y;
    if (uSkinWeights > 2) {
        blended += uBones[int(inBones.z)] * inWeights.z;
        total += inWeights.z;
    }
    if (uSkinWeights > 3) {
        blended += uBones[int(inBones.w)] * inWeights.w;
        total += inWeights.w;
    }
    return blended / total;
}

vec3 WorldPosition() {
    return (BoneMatrix() * vec4(inPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(mat3(BoneMatrix()) * inNormal);
}
#else
vec3 WorldPosition() {
    return (uToWorld * vec4(inPosition, 1.0)).xyz;
}

// By cofactors, which keep a normal square to its face under an uneven scale.
vec3 WorldNormal() {
    vec3 x = uToWorld[0].xyz;
    vec3 y = uToWorld[1].xyz;
    vec3 z = uToWorld[2].xyz;
    float handedness = dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0;
    return normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * inNormal) * handedness;
}
#endif
#line 1
)";

constexpr const char* FragmentPrelude = "out vec4 outColor;\n#line 1\n";

// Serves shaders and programs alike, since both log functions have the same signature. A longer
// log is cut to 4095 characters, as one place goes to the closing null.
std::string Messages(GLuint object, decltype(&glGetShaderInfoLog) getLog) {
    std::string text(4096, '\0');
    GLsizei length = 0;
    getLog(object, static_cast<GLsizei>(text.size()), &length, text.data());
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

Program::Program(const std::string& shaderName, const ShaderPass& pass, std::uint32_t keywords, bool isSkinned) {
    std::string head = Version;
    if (isSkinned) {
        // These must come before the vertex prelude, which tests SKINNED and sizes `uBones` with
        // MOST_BONES.
        head += fmt::format("#define {0}\n#define MOST_BONES {1}\n", SkinnedKeyword, MostShaderBones);
    }
    for (std::size_t index = 0; index < pass.Keywords.size(); ++index) {
        // With `keywords` 5, binary 101, the first and third keywords are defined and the second
        // is not.
        if ((keywords >> index) & 1) {
            head += "#define " + pass.Keywords[index] + "\n";
        }
    }
    Attach(GL_VERTEX_SHADER, head + VertexPrelude + pass.Vertex, shaderName);
    Attach(GL_FRAGMENT_SHADER, head + FragmentPrelude + pass.Fragment, shaderName);
    glLinkProgram(Get());
    GLint isLinked = 0;
    glGetProgramiv(Get(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        throw FormatException("The shader \"{0}\" does not link: {1}", shaderName,
                              Messages(Get(), glGetProgramInfoLog));
    }
    FindUniforms();
}

void Program::Attach(GLenum stage, const std::string& source, const std::string& shaderName) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(Get(), shader);
    glDeleteShader(shader); // it stays for as long as it is attached
    // A stage that fails is by now attached and marked for deletion, so it needs no clean-up of
    // its own: it goes with the program when the constructor throws.
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        throw FormatException("The shader \"{0}\" does not compile: {1}", shaderName,
                              Messages(shader, glGetShaderInfoLog));
    }
}

void Program::FindUniforms() {
    // `glUniform1i` below writes to the program in use, so this one has to be current. It stays
    // current afterwards.
    glUseProgram(Get());
    GLint count = 0;
    glGetProgramiv(Get(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        char uniformName[128] = {};
        GLint size = 0;
        GLenum type = 0;
        // Uniforms that the linked program does not use are not listed. An array comes as one
        // entry named after its first element, hence the `uBones[` test.
        glGetActiveUniform(Get(), index, sizeof(uniformName), nullptr, &size, &type, uniformName);
        const GLint location = glGetUniformLocation(Get(), uniformName);
        if (std::string_view(uniformName).starts_with("uBones[")) {
            bonesLocation = location;
            continue;
        }
        Uniform& uniform = uniforms.emplace_back();
        uniform.Id = uniformName;
        uniform.Location = location;
        uniform.Type = type;
        if (uniform.Type == GL_SAMPLER_2D || uniform.Type == GL_SAMPLER_2D_SHADOW) {
            // Units count samplers alone: a sampler, a vector and a sampler get 0, -1 and 1.
            // `MaterialPass::Find` tells textures from vectors by this number.
            uniform.TextureUnit = nextUnit++;
            glUniform1i(uniform.Location, uniform.TextureUnit);
        }
    }
}

} // namespace Orvane::Render::Gl
