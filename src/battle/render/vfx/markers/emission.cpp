/*
 * Writes a glow into materials and looks up which glow a kind of object gets. The provider copies
 * the current location's entries on its first frame and only then defines itself in the location's
 * group, so its list is filled by that time. An object's controller asks it for the entry of its
 * own kind and passes colour and intensity to SetEmission for each of its renderer's materials.
 */
#include "battle/render/vfx/markers/emission.h"

#include "battle/locations/scene/location_groups.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace Orvane::Battle {

namespace EmissionUtils {

namespace {

const Render::PropertyId EmissionMap("_EmissionMap");
const Render::PropertyId BaseMap("_BaseMap");
const Render::PropertyId EmissionColor("_EmissionColor");
const Render::PropertyId EmissionKeyword("_EMISSION");

bool HasShader(const Render::Material& material, std::string_view first, std::string_view second) {
    const std::string& name = material.GetShader()->Description().Name;
    return name == first || name == second;
}

} // namespace

// Colour (1, 0.5, 0, 1) at intensity 2 is passed on as (2, 1, 0, 2); nothing is clamped here.
void SetEmission(Render::Material& material, const Color& color, float intensity) {
    material.SetTexture(EmissionMap, material.GetTexture(BaseMap));
    material.SetColor(EmissionColor,
                      Color{color.r * intensity, color.g * intensity, color.b * intensity, color.a * intensity});
    material.SetKeyword(EmissionKeyword, true);
}

// Changes neither the map nor the keyword, so it does not switch emission on by itself.
void SetEmissionColor(Render::Material& material, const Color& color) {
    material.SetColor(EmissionColor, color);
}

// The emission map and colour stay in the material; only the keyword goes.
void DisableEmission(Render::Material& material) {
    material.SetKeyword(EmissionKeyword, false);
}

bool IsShaderWithEmission(const Render::Material& material) {
    return HasShader(material, "Orvane/Character", "Orvane/SimpleLit");
}

bool IsFresnelShader(const Render::Material& material) {
    return HasShader(material, "Orvane/Character", "Orvane/CharacterTransparent");
}

} // namespace EmissionUtils

std::optional<Rules::LocationEmissionConfig>
EmissionConfigProvider::TryGetEmissionConfig(Rules::EmissionObjectType type) const {
    // The first entry of the kind wins. Before the first frame the list is empty and the answer is
    // nullopt.
    for (const Rules::LocationEmissionConfig& entry : config) {
        if (entry.Type == type) {
            return entry;
        }
    }
    return std::nullopt;
}

void EmissionConfigProvider::OnFirstFrame() {
    const Rules::LocationEntry* location = locationRegistry->TryGet(currentLocationId->Value);
    if (!location || location->EmissionConfigs.empty()) {
        return;
    }
    config = location->EmissionConfigs;
    Group(TypeId<LocationGroup>()).Define(Ref<IEmissionConfigProvider>(this));
}

void ObjectEmissionController::Init() {
    const std::optional<Rules::LocationEmissionConfig> emission =
        configProvider->TryGetEmissionConfig(typeProvider->Type());
    // No entry for this kind, or no renderer set, leaves the materials as they are.
    if (!emission || !meshRenderer) {
        return;
    }
    for (const Ref<Render::Material>& material : meshRenderer->OwnMaterials()) {
        EmissionUtils::SetEmission(*material, emission->Color, emission->Intensity);
    }
}

} // namespace Orvane::Battle
