#pragma once

#include "platform/render/drawable.h"
#include "platform/render/frame_statistics.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace Orvane::Render::Gl {

class MaterialPass;
struct MaterialSource;
class Program;

// Carries out draw calls with OpenGL ES. Everything above it speaks only of meshes, materials and textures.
class Device {
public:
    void SetTarget(const RenderTexture& target);
    // Leaves a border of this many pixels around the target as it is, until the target is set again.
    void KeepBorder(int pixels);
    // Clears depth and stencil, and the colour too when one is given.
    void Clear(const std::optional<Color>& color);
    // With the pass of that index in the material's shader.
    void Draw(const DrawCall& call, int pass) { Draw(call, pass, call.Range); }
    // The call with another range of its mesh's indices in place of its own.
    void Draw(const DrawCall& call, int pass, Submesh range);

    // Stretches when the sizes differ. The target must be set again afterwards.
    void Copy(const RenderTexture& source, const RenderTexture& target);
    Bitmap Read(const RenderTexture& source);

    // What every shader sees, unless the call or its material has a value of the same name.
    PropertyBlock Globals;
    Matrix4 ViewProjection = IdentityMatrix;
    Matrix4 ToShadow = IdentityMatrix;
    bool IsDepthUsed = true;

    FrameStatistics Statistics;

private:
    Program* ChooseProgram(const DrawCall& call, const MaterialPass& material) const;
    // `material` is the material's own value, or null; `SetUniforms` takes one for each uniform of the program.
    const Texture* FindTexture(const DrawCall& call, PropertyId id, const Texture* material) const;
    Vector4 FindVector(const DrawCall& call, PropertyId id, const Vector4* material) const;
    void SetUniforms(const DrawCall& call, Program& program, const MaterialSource* material) const;
    void SetState(const RenderState& state);

    Vector2Int targetSize{};
    std::optional<RenderState> appliedState;
};

} // namespace Orvane::Render::Gl
