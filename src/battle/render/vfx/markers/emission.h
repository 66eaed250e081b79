#pragma once

#include <optional>
#include <vector>

#include "core/container/object_component.h"
#include "model/locations/current_location_id.h"
#include "platform/render/declarations.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

// Lighting materials up with a colour of their own.
namespace EmissionUtils {

// The base map glows, in the colour times the intensity (alpha included).
void SetEmission(Render::Material& material, const Color& color, float intensity);
void SetEmissionColor(Render::Material& material, const Color& color);
void DisableEmission(Render::Material& material);
bool IsShaderWithEmission(const Render::Material& material);
bool IsFresnelShader(const Render::Material& material);

} // namespace EmissionUtils

// Says what kind of object its group shows, for the location's glow.
class ObjectEmissionTypeProvider final : public AutoDefineComponent {
public:
    Rules::EmissionObjectType Type() const { return type; }

private:
    Rules::EmissionObjectType type = Rules::EmissionObjectType::Object;
    ORVANE_FIELDS(type)
};

class IEmissionConfigProvider : public virtual Object {
public:
    virtual std::optional<Rules::LocationEmissionConfig> TryGetEmissionConfig(Rules::EmissionObjectType type) const = 0;
};

// How much the current location makes each kind of object glow; defined in the location's group when it says so.
class EmissionConfigProvider final : public ObjectComponent, public IEmissionConfigProvider {
public:
    std::optional<Rules::LocationEmissionConfig> TryGetEmissionConfig(Rules::EmissionObjectType type) const override;

private:
    void OnFirstFrame() override;

    Need<Model::CurrentLocationId> currentLocationId;
    Need<Rules::LocationRegistry> locationRegistry;
    std::vector<Rules::LocationEmissionConfig> config;

    ORVANE_FIELDS(currentLocationId, locationRegistry)
};

// Makes an object glow as its location says objects of its kind do.
class ObjectEmissionController final : public ObjectComponent {
    void Init() override;

    Need<ObjectEmissionTypeProvider> typeProvider;
    Need<IEmissionConfigProvider> configProvider;
    Handle<Render::Renderer> meshRenderer;

    ORVANE_FIELDS(typeProvider, configProvider, meshRenderer)
};

} // namespace Orvane::Battle
