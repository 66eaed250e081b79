/*
 * Keeps shaders by name in a process-wide library that starts with the standard ones and grows
 * through Define. Both Define and Get search it by name, and a shader is then asked through
 * FindPass which of its passes fits a tag and a material's keywords.
 */
#include "platform/render/shader.h"

#include <algorithm>

#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/render/standard_shaders.h"

namespace Orvane::Render {
namespace {

struct ShaderLibrary {
    ShaderLibrary() {
        for (ShaderDescription& description : StandardShaders::Describe()) {
            Shaders.push_back(MakeRef<Shader>(std::move(description)));
        }
    }

    Ref<Shader> Find(std::string_view name) const {
        const auto found = std::ranges::find(Shaders, name, &Shader::Name);
        return found == Shaders.end() ? nullptr : *found;
    }

    std::vector<Ref<Shader>> Shaders;
};

} // namespace

Ref<Shader> Shader::Define(ShaderDescription description) {
    auto& library = ProcessState::Get<ShaderLibrary>();
    if (Ref<Shader> known = library.Find(description.Name)) {
        return known;
    }
    return library.Shaders.emplace_back(MakeRef<Shader>(std::move(description)));
}

Ref<Shader> Shader::Get(std::string_view name) {
    Ref<Shader> shader = ProcessState::Get<ShaderLibrary>().Find(name);
    if (!shader) {
        throw KeyNotFoundException("There is no shader named \"{0}\"", name);
    }
    return shader;
}

Shader::Shader(ShaderDescription described) : description(std::move(described)) {
    // Reads the member, as the parameter has been moved from. The names become ids once here, so
    // that FindPass compares numbers. Keys must stay in the order of the passes, because an index
    // into them is returned as the index of the pass.
    for (const ShaderPass& pass : description.Passes) {
        passKeys.push_back({pass.Tag, pass.OnlyWith});
    }
}

int Shader::FindPass(PropertyId tag, std::span<const PropertyId> keywords) const {
    const auto found = std::ranges::find_if(passKeys, [&](const PassKey& pass) {
        // The first match wins, so a pass with OnlyWith must stand before one of the same tag
        // without it. With such a pair, a material that has the keyword gets 0 and any other gets
        // 1. An empty OnlyWith has id 0 and so demands nothing.
        return pass.Tag == tag && (!pass.OnlyWith.IsSet() || std::ranges::count(keywords, pass.OnlyWith) > 0);
    });
    return found == passKeys.end() ? -1 : static_cast<int>(found - passKeys.begin());
}

} // namespace Orvane::Render
