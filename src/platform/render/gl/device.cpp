/*
 * Carries out draw calls, clears and copies with OpenGL. Draw checks the bone palette, picks a
 * program by keywords and skinning, binds the geometry, sends the uniforms, applies the render
 * state and only then issues the call. Values are looked up in the call first, then in the
 * material, then in the globals. The last render state and the last value of each non-matrix
 * uniform are remembered to skip repeated GL calls, so code that changes these behind the device's
 * back would leave the memory wrong.
 */
#include "platform/render/gl/device.h"

#include <bit>

#include <glm/gtc/type_ptr.hpp>

#include "platform/base/exception.h"
#include "platform/render/gl/material_passes.h"
#include "platform/render/gl/uploads.h"
#include "platform/render/skinning.h"

namespace Orvane::Render::Gl {
namespace {

const PropertyId BaseMap("_BaseMap");
const PropertyId ToWorldName("uToWorld");
const PropertyId ToShadowName("uToShadow");

// The value of the enum is the index, unchecked, so the tables below must list their entries in
// the order of the enumerators.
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
        // The edges are rounded rather than the size, so areas that share an edge meet without a
        // gap: from 10.4 to 20.8 covers pixels 10 up to 21, a width of 11. OpenGL refuses a
        // negative size, hence the lower limit of 0.
        glScissor(left, bottom, Max(RoundToInt(area->Max().x) - left, 0), Max(RoundToInt(area->Max().y) - bottom, 0));
    }
}

bool PointAttributeAt(VertexAttribute attribute, const Mesh& mesh, const MeshBuffers& buffers) {
    const VertexLayout& layout = mesh.Data().Layout();
    // Returns before any GL call, so that the caller can try another source for the same location.
    if (!layout.Has(attribute)) {
        return false;
    }
    const VertexElement& element = layout[attribute];
    const auto location = static_cast<GLuint>(attribute);
    const bool isFloat = element.Format == VertexFormat::Float;
    // glVertexAttribPointer takes whatever buffer is bound at that moment, so the stream has to be
    // bound first.
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Streams[element.Stream].Get());
    glEnableVertexAttribArray(location);
    // Formats other than float are read as unsigned bytes and normalised, which makes 255 arrive
    // as 1.
    glVertexAttribPointer(location, element.Dimension, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                          layout.Stride(element.Stream), reinterpret_cast<void*>(std::uintptr_t(element.Offset)));
    return true;
}

// Skinning uses the two locations right after the ordinary attributes, which the loop in
// BindGeometry does not touch.
constexpr GLuint BonesLocation = VertexAttributeCount;
constexpr GLuint WeightsLocation = VertexAttributeCount + 1;

// A mesh without bone weights is moved wholly by the last matrix of the palette.
void BindSkin(const DrawCall& call, const MeshBuffers& buffers) {
    // The arrays are switched off even though no bones are used, because they may still point into
    // the buffer of a mesh drawn before.
    if (call.Bones.empty()) {
        glDisableVertexAttribArray(BonesLocation);
        glDisableVertexAttribArray(WeightsLocation);
        return;
    }
    if (call.Mesh->Data().BoneWeights.empty()) {
        glDisableVertexAttribArray(BonesLocation);
        glDisableVertexAttribArray(WeightsLocation);
        // With its array disabled, an attribute has one constant value for all vertices. A palette
        // of 21 matrices gives index 20 with weight 1.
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
    // A pose stands in for the mesh only if it has as many vertices, because the indices and the
    // skin still come from the mesh. Otherwise it is ignored.
    const bool isPosed = call.Pose && call.Pose->Data().VertexCount() == data.VertexCount();
    const MeshBuffers* pose = isPosed ? BuffersOf(*call.Pose) : nullptr;
    if (!buffers || !data.Contains(range)) {
        return false;
    }
    for (GLuint location = 0; location < VertexAttributeCount; ++location) {
        const auto attribute = static_cast<VertexAttribute>(location);
        // Each attribute is taken from the pose if it has it, else from the mesh, else it gets a
        // constant default. Every location is set on every call, so nothing of the previous mesh
        // shows through.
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
    // The exchange stores the new value and compares the old one in a single step. OpenGL keeps
    // uniform values with the program, so the memory stays right while other programs are in use.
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
    // All remaining types are sent as one integer, cut from the first component.
    default:
        return glUniform1i(uniform.Location, TruncateToInt(value.x));
    }
}

} // namespace

// Has to come before KeepBorder, which works from the size noted here.
void Device::SetTarget(const RenderTexture& target) {
    SurfaceOf(target).Bind();
    targetSize = {target.Width(), target.Height()};
}

void Device::KeepBorder(int pixels) {
    // A border of 4 on a target 1024 wide leaves 1016 pixels for drawing. The viewport does not
    // limit Clear, which still covers the border.
    glViewport(pixels, pixels, targetSize.x - 2 * pixels, targetSize.y - 2 * pixels);
}

void Device::Clear(const std::optional<Color>& color) {
    // glClear obeys the write masks and the scissor, so what the last draw left of them is
    // replaced first.
    SetState({});
    SetScissor({});
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    // Without a colour, the picture is kept and only depth and stencil are cleared.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::Draw(const DrawCall& call, int pass, Submesh range) {
    if (range.IndexCount <= 0) {
        return;
    }
    // A palette holds one matrix for each bind pose and one more at the end, so 20 bind poses need
    // 21. An empty palette is allowed and draws the mesh unbent.
    if (!call.Bones.empty() && call.Bones.size() != call.Mesh->Data().BindPoses.size() + 1) {
        throw InvalidOperationException("The mesh \"{0}\" has {1} bones, and {2} matrices are given to bend it",
                                        call.Mesh->Name, call.Mesh->Data().BindPoses.size(), call.Bones.size());
    }
    // The extra matrix counts towards the limit as well.
    if (std::ssize(call.Bones) > MostShaderBones) {
        throw InvalidOperationException("The mesh \"{0}\" has more bones than a shader can bend it by",
                                        call.Mesh->Name);
    }
    MaterialPass& material = PassOf(*call.Material, pass);
    Program* program = ChooseProgram(call, material);
    // A call without a program or without usable geometry is skipped in silence and is not
    // counted.
    if (!program || !BindGeometry(call, range)) {
        return;
    }
    // glUniform calls act on the program in use, so this must precede SetUniforms and the bone
    // matrices.
    glUseProgram(program->Get());
    SetUniforms(call, *program, material.SourcesFor(*program).data());
    // Taking front() relies on ChooseProgram asking for a skinned program only when the call has
    // bones.
    if (program->BonesLocation() >= 0) {
        glUniformMatrix4fv(program->BonesLocation(), static_cast<GLsizei>(call.Bones.size()), GL_FALSE,
                           glm::value_ptr(call.Bones.front()));
    }

    // This is a copy, so what the call changes below does not stick to the material.
    RenderState state = material.State();
    state.Stencil = call.Stencil.value_or(state.Stencil);
    // A call can take colour writing away but cannot give it to a pass that has none.
    state.ColorWrite &= call.ColorWrite;
    // Only the comparison is dropped; the material may still write depth.
    if (!call.DepthTest) {
        state.DepthTest = Comparison::Always;
    }
    if (!IsDepthUsed) {
        state.DepthTest = Comparison::Always;
        state.DepthWrite = false;
    }
    SetState(state);
    SetScissor(call.Scissor);
    // Front faces run clockwise. A transform that mirrors reverses them on screen, and without
    // this swap culling would remove the wrong side.
    glFrontFace(Mirrors(call.ToWorld) ? GL_CCW : GL_CW);

    const bool isNarrow = call.Mesh->Data().GetIndexFormat() == IndexFormat::UInt16;
    // OpenGL wants the offset in bytes: first index 300 is at 600 with 16-bit indices and at 1200
    // with 32-bit ones.
    const auto offset = std::uintptr_t(range.FirstIndex) * (isNarrow ? 2 : 4);
    glDrawElements(GL_TRIANGLES, range.IndexCount, isNarrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(offset));
    ++Statistics.DrawCalls;
    Statistics.Triangles += range.IndexCount / 3;
}

void Device::Copy(const RenderTexture& source, const RenderTexture& target) {
    // Blits obey the scissor test, so one left by an earlier draw is switched off.
    SetScissor({});
    SurfaceOf(source).CopyTo(SurfaceOf(target));
}

Bitmap Device::Read(const RenderTexture& source) {
    return SurfaceOf(source).Read();
}

// The material's own keywords are known; what a call or the globals add is asked only of the textures it lacks.
Program* Device::ChooseProgram(const DrawCall& call, const MaterialPass& material) const {
    PassPrograms& programs = material.Programs();
    std::uint32_t bits = material.KeywordBits();
    // Visits the set bits from the lowest up, as `open & (open - 1)` clears the lowest: 0110 gives
    // index 1, then 2. Each bit has the same position as its entry in Keywords().
    for (std::uint32_t open = material.OpenTextureBits(); open != 0; open &= open - 1) {
        const int index = std::countr_zero(open);
        if (FindTexture(call, programs.Keywords()[static_cast<std::size_t>(index)].Id, nullptr)) {
            bits |= 1u << index;
        }
    }
    return programs.Find(bits, !call.Bones.empty());
}

// The call's own values hold over the material's, and those over the globals.
const Texture* Device::FindTexture(const DrawCall& call, PropertyId id, const Texture* material) const {
    // The base map of the call goes before its own property block.
    if (call.BaseMap && id == BaseMap) {
        return call.BaseMap;
    }
    if (const Texture* own = call.Properties ? call.Properties->FindTexture(id) : nullptr) {
        return own;
    }
    return material ? material : Globals.FindTexture(id);
}

Vector4 Device::FindVector(const DrawCall& call, PropertyId id, const Vector4* material) const {
    const Vector4* value = call.Properties ? call.Properties->FindVector(id) : nullptr;
    value = value ? value : material ? material : Globals.FindVector(id);
    // A vector that nobody has set reads as zero.
    return value ? *value : Vector4(0);
}

void Device::SetUniforms(const DrawCall& call, Program& program, const MaterialSource* material) const {
    std::vector<Program::Uniform>& uniforms = program.Uniforms();
    // `material` is an array that runs parallel to the uniforms, so both must come from the same
    // program.
    for (std::size_t index = 0; index < uniforms.size(); ++index) {
        Program::Uniform& uniform = uniforms[index];
        if (uniform.TextureUnit >= 0) {
            const Texture* texture = FindTexture(call, uniform.Id, material[index].Texture);
            glActiveTexture(GL_TEXTURE0 + uniform.TextureUnit);
            // White stands in for a texture that nobody gives, so that multiplying by it changes
            // nothing.
            Bind(texture ? *texture : *Texture::White());
        } else if (uniform.Type == GL_FLOAT_MAT4) {
            // Any matrix that is neither of the two named ones receives the view projection.
            const Matrix4& matrix = uniform.Id == ToWorldName    ? call.ToWorld
                                    : uniform.Id == ToShadowName ? ToShadow
                                                                 : ViewProjection;
            glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, glm::value_ptr(matrix));
        } else {
            SetUniform(uniform,
                       FindVector(call, uniform.Id, material[index].HasValue ? &material[index].Value : nullptr));
        }
    }
}

void Device::SetState(const RenderState& state) {
    if (std::exchange(appliedState, state) == state) {
        return;
    }
    // Alpha is kept as coverage, so that a render texture can be laid over something else.
    const bool adds = state.DestinationBlend == BlendFactor::One;
    // One and Zero simply overwrite the target, so blending can be off.
    Switch(GL_BLEND, state.SourceBlend != BlendFactor::One || state.DestinationBlend != BlendFactor::Zero);
    glBlendFuncSeparate(Translate(BlendFactors, state.SourceBlend), Translate(BlendFactors, state.DestinationBlend),
                        GL_ONE, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(state.ColorWrite, state.ColorWrite, state.ColorWrite, state.ColorWrite);

    // OpenGL writes no depth while the test is disabled. A state that always passes but writes
    // depth therefore keeps the test on.
    Switch(GL_DEPTH_TEST, state.DepthTest != Comparison::Always || state.DepthWrite);
    glDepthFunc(Translate(Comparisons, state.DepthTest));
    glDepthMask(state.DepthWrite);

    Switch(GL_CULL_FACE, state.Cull != CullMode::Off);
    glCullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);

    Switch(GL_STENCIL_TEST, state.Stencil != StencilState{});
    glStencilFunc(Translate(Comparisons, state.Stencil.Test), state.Stencil.Reference, 0xFF);
    // The stencil changes only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, Translate(StencilWrites, state.Stencil.Write));
}

} // namespace Orvane::Render::Gl
