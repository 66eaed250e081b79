#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "platform/render/post_processing.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Model {
class SceneLoaded;
class CurrentLocationId;
} // namespace Orvane::Model

namespace Orvane::Battle {

// An object of a location scene that a light switches, by its id.
class SceneVisualMarker final : public AutoDefineComponentInGroup<StaticGroup> {
public:
    std::uint16_t Id() const { return id; }
    void SetActive(bool value) const {
        if (root) {
            root->SetActive(value);
        }
    }

private:
    Handle<SceneObject> root;
    std::uint16_t id = 0;

    ORVANE_FIELDS(root, id)
};

// The lights of a location, on while they are repaired; a flicker leads from one state to the other.
class LightSwitcher final : public ObjectComponent {
public:
    void ForceSetState(bool isEnable);
    void AnimateSetState(bool isEnable);

private:
    void Init() override;
    void SetLight(bool isEnable);
    void CollectVisuals();
    static void SwitchVisuals(const std::vector<Ref<SceneVisualMarker>>& markers, bool value);
    Routine AnimateLight(bool isRepaired);

    Need<SceneVisualMarker, Pick::All> visuals;
    Need<Model::SceneLoaded> sceneLoaded;
    std::vector<std::uint16_t> enableWhenRepaired;
    std::vector<std::uint16_t> enableWhenBroken;
    Handle<Render::PostProcessingVolume> volume;
    std::optional<Render::Bloom> disabledLightProfile;
    std::vector<Ref<SceneVisualMarker>> enabledLightVisuals;
    std::vector<Ref<SceneVisualMarker>> disabledLightVisuals;
    std::optional<Render::Bloom> defaultProfile;
    bool defaultState = true;
    bool isInited = false;
    Routine animateLightRoutine;

    ORVANE_FIELDS(visuals, sceneLoaded, enableWhenRepaired, enableWhenBroken, volume, disabledLightProfile)
};

// Shown only in locations dressed for its occasion.
class LocationDecorationsItem final : public Component {
public:
    Rules::LocationDecorationsType DecorationsType() const { return decorationsType; }

private:
    Rules::LocationDecorationsType decorationsType{};

    ORVANE_FIELDS((decorationsType, "DecorationsType"))
};

class LocationDecorationsSwitcher final : public ObjectComponent {
    void OnFirstFrame() override;

    Need<Model::CurrentLocationId> locationId;
    Need<Rules::LocationRegistry> locationRegistry;

    ORVANE_FIELDS(locationId, locationRegistry)
};

// The group of a location scene; even at the top of the scene it hangs from the static group.
class LocationSceneGroup final : public GroupComponent {
public:
    bool AttachToStaticGroup() const override { return true; }
};

// How the screens show locations: their kinds, their loot and the gear they call for.

struct LocationKindVisualEntry {
    AssetReference Icon;
    Core::UILocalizationId NameId;
    Core::UILocalizationId DescriptionId;

    ORVANE_FIELDS(Icon, NameId, DescriptionId)
};

struct LocationKindVisualRegistry final : Configuration::ConfigRegistry<Core::LocationKindId, LocationKindVisualEntry> {
};

struct LocationLootTypeEntry {
    Core::UILocalizationId LabelId;

    ORVANE_FIELDS(LabelId)
};

struct LocationLootTypeRegistry final
    : Configuration::ConfigRegistry<Core::LocationsLootTypeId, LocationLootTypeEntry> {};

struct LocationRecommendedParameters {
    std::uint8_t Tier = 0;
    std::uint16_t Level = 0;

    bool operator==(const LocationRecommendedParameters&) const = default;
    ORVANE_FIELDS(Tier, Level)
};

struct TierToRankedList {
    std::uint8_t Tier = 0;
    std::vector<LocationRecommendedParameters> ParametersByRank;

    ORVANE_FIELDS(Tier, ParametersByRank)
};

struct LocationRecommendedParametersEntry {
    std::vector<TierToRankedList> Parameters;

    // A rank beyond the list gives its last; an unlisted tier the last rank of the last tier.
    LocationRecommendedParameters GetByTierAndRank(std::uint8_t tier, std::uint16_t rank) const;
    std::vector<LocationRecommendedParameters> GetSource(std::uint16_t count, std::uint8_t tier) const;

    ORVANE_FIELDS(Parameters)
};

struct LocationRecommendedParametersRegistry final
    : Configuration::ConfigRegistry<Core::LocationId, LocationRecommendedParametersEntry> {};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::LocationKindVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::LocationLootTypeRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::LocationRecommendedParametersRegistry::Entry)
