#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/render/gl/uploads.h"
#include "platform/render/material.h"

namespace Orvane::Render::Gl {

// The material's value of one uniform, copied so that a draw reads the material itself no further.
struct MaterialSource {
    Vector4 Value{};
    const Texture* Texture = nullptr; // null where the material has none
    bool HasValue = false;
};

// What the device works out of a material for one pass of its shader, once and again only after the material has
// changed: the pass's state, the keywords that the material turns on, and the material's values of each program's
// uniforms. A call's own properties and the device's globals are still asked at each draw.
class MaterialPass {
public:
    MaterialPass(const Material& material, int pass);
    // After the material has changed; allocates nothing.
    void Refresh();

    const RenderState& State() const { return state; }
    PassPrograms& Programs() const { return *programs; }
    // Keyword bits (`PassPrograms::Find`) that the material turns on.
    std::uint32_t KeywordBits() const { return keywordBits; }
    // The bits of keywords that stand for textures the material does not hold, which a call or the globals may.
    std::uint32_t OpenTextureBits() const { return openTextureBits; }
    // In the order of the program's uniforms.
    std::span<const MaterialSource> SourcesFor(Program& program);

private:
    static MaterialSource Find(const Material& material, const Program::Uniform& uniform);

    const Material& material;
    int pass = 0;
    RenderState state;
    PassPrograms* programs = nullptr;
    std::uint32_t keywordBits = 0;
    std::uint32_t openTextureBits = 0;
    std::vector<std::pair<Program*, std::vector<MaterialSource>>> sources;
};

// Brought up to date when the material has changed since.
MaterialPass& PassOf(const Material& material, int pass);

} // namespace Orvane::Render::Gl
