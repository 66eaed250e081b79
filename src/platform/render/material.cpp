/*
 * Holds a shader with one material's own properties, keywords, disabled passes and tags, and
 * answers which pass to draw and with what render state. Keywords and disabled passes are small
 * lists without duplicates, changed through SetMember. FindPass gives the index that StateOf
 * expects.
 */
#include "platform/render/material.h"

#include <algorithm>

namespace Orvane::Render {
namespace {

const PropertyId SourceBlend("_SrcBlend");
const PropertyId DestinationBlend("_DstBlend");
const PropertyId DepthWrite("_ZWrite");
const PropertyId Cull("_Cull");

bool Contains(const std::vector<PropertyId>& set, PropertyId id) {
    return std::ranges::find(set, id) != set.end();
}

void SetMember(std::vector<PropertyId>& set, PropertyId id, bool isMember) {
    if (!isMember) {
        std::erase(set, id);
    } else if (!Contains(set, id)) {
        set.push_back(id);
    }
}

template <class T>
void Override(T& setting, const Vector4* property, T highest) {
    // Without the property the shader's own setting stays. The value is truncated, then clamped:
    // for DepthWrite 0.9 gives 0, off, and 3 gives 1, on.
    if (property) {
        setting = static_cast<T>(Clamp(TruncateToInt(property->x), 0, static_cast<int>(highest)));
    }
}

} // namespace

// The defaults and the name are read from the parameter, so the member that takes it over must be
// initialised after them.
Material::Material(Ref<Shader> shader)
    : PropertyBlock(shader->Description().Defaults), Name(shader->Name()), shader(std::move(shader)) {}

// Object and Asset start afresh, so the copy takes over nothing from those two bases.
Material::Material(const Material& other)
    : Object(),
      Asset(),
      PropertyBlock(other),
      Name(other.Name),
      shader(other.shader),
      queue(other.queue),
      keywords(other.keywords),
      disabledPasses(other.disabledPasses),
      tags(other.tags) {}

void Material::SetKeyword(PropertyId keyword, bool isOn) {
    SetMember(keywords, keyword, isOn);
    NoteChange();
}

bool Material::HasKeyword(PropertyId keyword) const {
    return Contains(keywords, keyword);
}

void Material::SetPassEnabled(PropertyId tag, bool isEnabled) {
    SetMember(disabledPasses, tag, !isEnabled);
    NoteChange();
}

bool Material::IsPassEnabled(PropertyId tag) const {
    return !Contains(disabledPasses, tag);
}

int Material::FindPass(PropertyId tag) const {
    // A disabled pass gives -1, without asking the shader.
    return IsPassEnabled(tag) ? shader->FindPass(tag, keywords) : -1;
}

RenderState Material::StateOf(int pass) const {
    // Throws std::out_of_range for an index that is not a pass, including the -1 of FindPass.
    const ShaderPass& description = shader->Description().Passes.at(static_cast<std::size_t>(pass));
    RenderState state = description.State;
    // Other passes keep the shader's state, whatever the properties say.
    if (description.Tag == "Forward") {
        Override(state.SourceBlend, FindVector(SourceBlend), BlendFactor::OneMinusSourceAlpha);
        Override(state.DestinationBlend, FindVector(DestinationBlend), BlendFactor::OneMinusSourceAlpha);
        Override(state.DepthWrite, FindVector(DepthWrite), true);
        Override(state.Cull, FindVector(Cull), CullMode::Back);
    }
    return state;
}

void Material::SetTag(PropertyId tag, std::string_view value) {
    // Copied before the erase, since `value` may be a view from GetTag of the very text being
    // removed.
    std::string text(value);
    std::erase_if(tags, [tag](const auto& entry) { return entry.first == tag; });
    tags.emplace_back(tag, std::move(text));
}

// The view points into the material, so it must not be kept past a SetTag; an absent tag gives an
// empty one.
std::string_view Material::GetTag(PropertyId tag) const {
    const auto found = std::ranges::find_if(tags, [tag](const auto& entry) { return entry.first == tag; });
    return found == tags.end() ? std::string_view() : found->second;
}

bool Material::LooksLike(const Material& other) const {
    // Name and tags are left out. The lists are compared in order, so the same keywords switched
    // on in another order count as different.
    return this == &other || (shader == other.shader && queue == other.queue && keywords == other.keywords &&
                              disabledPasses == other.disabledPasses && PropertyBlock::operator==(other));
}

} // namespace Orvane::Render
