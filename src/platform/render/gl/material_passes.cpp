/*
 * Keeps in the material's GPU slot what a draw needs from it for each pass of its shader. `PassOf`
 * is the way in: it makes the copy for the current context, refreshes the passes already worked
 * out when the material's revision has moved, and works out a pass at its first use. `SourcesFor`
 * adds a list of values for each program, which later refreshes write over in place.
 */
#include "platform/render/gl/material_passes.h"

#include <algorithm>
#include <optional>

namespace Orvane::Render::Gl {
namespace {

struct MaterialCopy final : GpuCopy {
    std::uint64_t MaterialRevision = 0;
    std::vector<std::optional<MaterialPass>> Passes;
};

} // namespace

MaterialPass::MaterialPass(const Material& material, int pass)
    : material(material), pass(pass), programs(&ProgramsOf(*material.GetShader(), pass)) {
    Refresh();
}

void MaterialPass::Refresh() {
    state = material.StateOf(pass);
    keywordBits = 0;
    openTextureBits = 0;
    std::uint32_t bit = 1;
    // Bit n goes with the pass's keyword n, so the bit moves on whether it is set or not. A
    // texture keyword that the material lacks, followed by a keyword that it turns on, gives
    // `openTextureBits` 1 and `keywordBits` 2.
    for (const auto& [id, isTexture] : programs->Keywords()) {
        if (isTexture ? material.FindTexture(id) != nullptr : material.HasKeyword(id)) {
            keywordBits |= bit;
        } else if (isTexture) {
            openTextureBits |= bit;
        }
        bit <<= 1;
    }
    for (auto& [program, found] : sources) {
        std::ranges::transform(program->Uniforms(), found.begin(),
                               [&](const Program::Uniform& uniform) { return Find(material, uniform); });
    }
}

std::span<const MaterialSource> MaterialPass::SourcesFor(Program& program) {
    const auto known = std::ranges::find(sources, &program, &std::pair<Program*, std::vector<MaterialSource>>::first);
    if (known != sources.end()) {
        return known->second;
    }
    std::vector<MaterialSource> found;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        found.push_back(Find(material, uniform));
    }
    // Growing `sources` moves the inner vectors but not their elements, so spans handed out before
    // stay valid.
    return sources.emplace_back(&program, std::move(found)).second;
}

MaterialSource MaterialPass::Find(const Material& material, const Program::Uniform& uniform) {
    if (uniform.TextureUnit >= 0) {
        return {.Texture = material.FindTexture(uniform.Id)};
    }
    const Vector4* value = material.FindVector(uniform.Id);
    return {.Value = value ? *value : Vector4(0), .HasValue = value != nullptr};
}

MaterialPass& PassOf(const Material& material, int pass) {
    GpuSlot& slot = material.Gpu();
    if (!slot || slot->Context != CurrentContext()) {
        auto made = std::make_unique<MaterialCopy>();
        made->Context = CurrentContext();
        made->MaterialRevision = material.Revision();
        // Sized once for all passes and not grown later, so a returned reference lasts until the
        // slot is replaced.
        made->Passes.resize(material.GetShader()->Description().Passes.size());
        slot = std::move(made);
    }
    auto& copy = static_cast<MaterialCopy&>(*slot);
    if (copy.MaterialRevision != material.Revision()) {
        copy.MaterialRevision = material.Revision();
        for (std::optional<MaterialPass>& known : copy.Passes) {
            if (known) {
                known->Refresh();
            }
        }
    }
    std::optional<MaterialPass>& found = copy.Passes.at(static_cast<std::size_t>(pass));
    if (!found) {
        found.emplace(material, pass);
    }
    return *found;
}

} // namespace Orvane::Render::Gl
