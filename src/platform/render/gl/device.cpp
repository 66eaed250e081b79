#include "platform/render/gl/device.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/base/exception.h"
#include "platform/render/gl/uploads.h"
#include "platform/render/skinning.h"

namespace Orvane::Render::Gl {
namespace {

const PropertyId BaseMap("_BaseMap");
const PropertyId ToWorldName("uToWorld");
const PropertyId ToShadowName("uToShadow");

template <class Enum, std::size_t Count>
GLenum Translate(const GLenum (&table)[Count], Enum value) {
    return table[static_cast<std::size_t>(value)];
}

constexpr GLenum BlendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum Comparisons[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL, GL_LEQUAL, GL_GREATER};
constexpr GLenum StencilWrites[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

void SetScissor(const std::optional<Rect>& area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (area) {
        const int left = RoundToInt(area->X);
        const int bottom = RoundToInt(area->Y);
        glScissor(left, bottom, Max(RoundToInt(area->Max().x) - left, 0), Max(RoundToInt(area->Max().y) - bottom, 0));
    }
}

bool PointAttributeAt(VertexAttribute attribute, const Mesh& mesh, const MeshBuffers& buffers) {
    const VertexLayout& layout = mesh.Data().Layout();
    if (!layout.Has(attribute)) {
        return false;
    }
    const VertexElement& element = layout[attribute];
    const auto location = static_cast<GLuint>(attribute);
    const bool isFloat = element.Format == VertexFormat::Float;
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Streams[element.Stream].Get());
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, element.Dimension, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                          layout.Stride(element.Stream), reinterpret_cast<void*>(std::uintptr_t(element.Offset)));
    return true;
}

constexpr GLuint BonesLocation = VertexAttributeCount;
constexpr GLuint WeightsLocation = VertexAttributeCount + 1;

// A mesh without bone weights is moved wholly by the last matrix of the palette.
void BindSkin(const DrawCall& call, const MeshBuffers& buffers) {
    if (call.Bones.empty()) {
        glDisableVertexAttribArray(BonesLocation);
        glDisableVertexAttribArray(WeightsLocation);
        return;
    }
    if (call.Mesh->Data().BoneWeights.empty()) {
        glDisableVertexAttribArray(BonesLocation);
        glDisableVertexAttribArray(WeightsLocation);
        glVertexAttrib4f(BonesLocation, static_cast<float>(call.Bones.size() - 1), 0, 0, 0);
        glVertexAttrib4f(WeightsLocation, 1, 0, 0, 0);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Skin.Get());
    glEnableVertexAttribArray(BonesLocation);
    glVertexAttribPointer(BonesLocation, 4, GL_FLOAT, GL_FALSE, sizeof(SkinVertex),
                          reinterpret_cast<void*>(offsetof(SkinVertex, Bones)));
    glEnableVertexAttribArray(WeightsLocation);
    glVertexAttribPointer(WeightsLocation, 4, GL_FLOAT, GL_FALSE, sizeof(SkinVertex),
                          reinterpret_cast<void*>(offsetof(SkinVertex, Weights)));
}

// False when the geometry cannot be drawn.
bool BindGeometry(const DrawCall& call, Submesh range) {
    const MeshData& data = call.Mesh->Data();
    const MeshBuffers* buffers = BuffersOf(*call.Mesh);
    const bool isPosed = call.Pose && call.Pose->Data().VertexCount() == data.VertexCount();
    const MeshBuffers* pose = isPosed ? BuffersOf(*call.Pose) : nullptr;
    if (!buffers || !data.Contains(range)) {
        return false;
    }
    for (GLuint location = 0; location < VertexAttributeCount; ++location) {
        const auto attribute = static_cast<VertexAttribute>(location);
        if (!(pose && PointAttributeAt(attribute, *call.Pose, *pose)) &&
            !PointAttributeAt(attribute, *call.Mesh, *buffers)) {
            const Vector4 value = DefaultValueOf(attribute);
            glDisableVertexAttribArray(location);
            glVertexAttrib4fv(location, glm::value_ptr(value));
        }
    }
    BindSkin(call, *buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers->Indices.Get());
    return true;
}

void SetUniform(Program::Uniform& uniform, const Vector4& value) {
    if (std::exchange(uniform.Value, value) == value) {
        return;
    }
    switch (uniform.Type) {
    case GL_FLOAT:
        return glUniform1f(uniform.Location, value.x);
    case GL_FLOAT_VEC2:
        return glUniform2f(uniform.Location, value.x, value.y);
    case GL_FLOAT_VEC3:
        return glUniform3f(uniform.Location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4:
        return glUniform4f(uniform.Location, value.x, value.y, value.z, value.w);
    default:
        return glUniform1i(uniform.Location, TruncateToInt(value.x));
    }
}

} // namespace

void Device::SetTarget(const RenderTexture& target) {
    SurfaceOf(target).Bind();
    targetSize = {target.Width(), target.Height()};
}

void Device::KeepBorder(int pixels) {
    glViewport(pixels, pixels, targetSize.x - 2 * pixels, targetSize.y - 2 * pixels);
}

void Device::Clear(const std::optional<Color>& color) {
    SetState({});
    SetScissor({});
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::Draw(const DrawCall& call, int pass, Submesh range) {
    if (range.IndexCount <= 0) {
        return;
    }
    if (!call.Bones.empty() && call.Bones.size() != call.Mesh->Data().BindPoses.size() + 1) {
        throw InvalidOperationException("The mesh \"{0}\" has {1} bones, and {2} matrices are given to bend it",
                                        call.Mesh->Name, call.Mesh->Data().BindPoses.size(), call.Bones.size());
    }
    if (std::ssize(call.Bones) > MostShaderBones) {
        throw InvalidOperationException("The mesh \"{0}\" has more bones than a shader can bend it by",
                                        call.Mesh->Name);
    }
    Program* program = ChooseProgram(call, pass);
    if (!program || !BindGeometry(call, range)) {
        return;
    }
    glUseProgram(program->Get());
    SetUniforms(call, *program);
    if (program->BonesLocation() >= 0) {
        glUniformMatrix4fv(program->BonesLocation(), static_cast<GLsizei>(call.Bones.size()), GL_FALSE,
                           glm::value_ptr(call.Bones.front()));
    }

    RenderState state = call.Material->StateOf(pass);
    state.Stencil = call.Stencil.value_or(state.Stencil);
    state.ColorWrite &= call.ColorWrite;
    if (!call.DepthTest) {
        state.DepthTest = Comparison::Always;
    }
    if (!IsDepthUsed) {
        state.DepthTest = Comparison::Always;
        state.DepthWrite = false;
    }
    SetState(state);
    SetScissor(call.Scissor);
    glFrontFace(Mirrors(call.ToWorld) ? GL_CCW : GL_CW);

    const bool isNarrow = call.Mesh->Data().GetIndexFormat() == IndexFormat::UInt16;
    const auto offset = std::uintptr_t(range.FirstIndex) * (isNarrow ? 2 : 4);
    glDrawElements(GL_TRIANGLES, range.IndexCount, isNarrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(offset));
    ++Statistics.DrawCalls;
    Statistics.Triangles += range.IndexCount / 3;
}

void Device::Copy(const RenderTexture& source, const RenderTexture& target) {
    SetScissor({});
    SurfaceOf(source).CopyTo(SurfaceOf(target));
}

Bitmap Device::Read(const RenderTexture& source) {
    return SurfaceOf(source).Read();
}

Program* Device::ChooseProgram(const DrawCall& call, int pass) const {
    PassPrograms& programs = ProgramsOf(*call.Material->GetShader(), pass);
    std::uint32_t bits = 0;
    for (std::uint32_t bit = 1; const auto& [id, isTexture] : programs.Keywords()) {
        if (isTexture ? FindTexture(call, id) != nullptr : call.Material->HasKeyword(id)) {
            bits |= bit;
        }
        bit <<= 1;
    }
    return programs.Find(bits, !call.Bones.empty());
}

const Texture* Device::FindTexture(const DrawCall& call, PropertyId id) const {
    if (call.BaseMap && id == BaseMap) {
        return call.BaseMap;
    }
    for (const PropertyBlock* block : {call.Properties, static_cast<const PropertyBlock*>(call.Material), &Globals}) {
        if (const Texture* texture = block ? block->FindTexture(id) : nullptr) {
            return texture;
        }
    }
    return nullptr;
}

Vector4 Device::FindVector(const DrawCall& call, PropertyId id) const {
    for (const PropertyBlock* block : {call.Properties, static_cast<const PropertyBlock*>(call.Material), &Globals}) {
        if (const Vector4* value = block ? block->FindVector(id) : nullptr) {
            return *value;
        }
    }
    return Vector4(0);
}

void Device::SetUniforms(const DrawCall& call, Program& program) const {
    for (Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.TextureUnit >= 0) {
            const Texture* texture = FindTexture(call, uniform.Id);
            glActiveTexture(GL_TEXTURE0 + uniform.TextureUnit);
            Bind(texture ? *texture : *Texture::White());
        } else if (uniform.Type == GL_FLOAT_MAT4) {
            const Matrix4& matrix = uniform.Id == ToWorldName    ? call.ToWorld
                                    : uniform.Id == ToShadowName ? ToShadow
                                                                 : ViewProjection;
            glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, glm::value_ptr(matrix));
        } else {
            SetUniform(uniform, FindVector(call, uniform.Id));
        }
    }
}

void Device::SetState(const RenderState& state) {
    if (std::exchange(appliedState, state) == state) {
        return;
    }
    // Alpha is kept as coverage, so that a render texture can be laid over something else.
    const bool adds = state.DestinationBlend == BlendFactor::One;
    Switch(GL_BLEND, state.SourceBlend != BlendFactor::One || state.DestinationBlend != BlendFactor::Zero);
    glBlendFuncSeparate(Translate(BlendFactors, state.SourceBlend), Translate(BlendFactors, state.DestinationBlend),
                        GL_ONE, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(state.ColorWrite, state.ColorWrite, state.ColorWrite, state.ColorWrite);

    Switch(GL_DEPTH_TEST, state.DepthTest != Comparison::Always || state.DepthWrite);
    glDepthFunc(Translate(Comparisons, state.DepthTest));
    glDepthMask(state.DepthWrite);

    Switch(GL_CULL_FACE, state.Cull != CullMode::Off);
    glCullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);

    Switch(GL_STENCIL_TEST, state.Stencil != StencilState{});
    glStencilFunc(Translate(Comparisons, state.Stencil.Test), state.Stencil.Reference, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, Translate(StencilWrites, state.Stencil.Write));
}

} // namespace Orvane::Render::Gl
