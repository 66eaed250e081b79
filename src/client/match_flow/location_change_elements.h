#pragma once

#include <string>

#include "client/tutorial/tutorial_interaction_area_provider.h"
#include "configuration/localization/localization_provider.h"
#include "core/ids/ids.h"
#include "core/time/time_provider_interface.h"
#include "model/global_map/selection_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/types/fields.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/repair_utils.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/quest_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/npcs/npc_repairs_state.h"
#include "state/player/player_location_state.h"
#include "state/time/player_time_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Rules {
class ITutorialQuestChainRestrictionProvider;
} // namespace Orvane::Rules

namespace Orvane::Client::MatchFlow {

// One place that the exit window offers: the global map, or a location.
struct LocationChangeParameters {
    bool IsGlobalMap = false;
    Core::LocationId LocationId; // not read for the global map

    ORVANE_FIELDS(IsGlobalMap, LocationId)

    bool operator==(const LocationChangeParameters&) const = default;
};

// The services and registries that every element of the exit window reads, carried down as one.
struct LocationChangeServices final : Object {
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Core::ITimeProvider> TimeProvider;
    Ref<Rules::GlobalMapProvider> GlobalMapProvider;
    Ref<Rules::GlobalMapNodeRegistry> GlobalMapNodeRegistry;
    Ref<Rules::GlobalMapNodeVisualRegistry> GlobalMapNodeVisualRegistry;
    Ref<Rules::LocationRegistry> LocationRegistry;
    Ref<Rules::LocationVisualRegistry> LocationVisualRegistry;
    Ref<Rules::NpcShopRepairRegistry> NpcShopRepairRegistry;
    Ref<Rules::QuestRegistry> QuestRegistry;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Rules::ITutorialQuestChainRestrictionProvider> TutorialRestrictionProvider;
};

// What the elements of the list share with the window.
struct LocationChangeSnapshots {
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<Model::GlobalMapSelectionState> GlobalMapSelectionState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::NpcRepairsState> NpcRepairsState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
};

struct LocationChangeEnergyInfoCurrentState {
    bool IsGlobalMap = false;
    Core::LocationId LocationId;
    bool IsLocked = false;
    LocationChangeSnapshots Snapshots;
    Ref<LocationChangeServices> Services;
};

struct LocationChangeEnergyInfoInternalState {
    bool IsActive = false;
    Rules::RepairEnergyData RepairEnergyData;
};

// The repair energy of the blacksmith of a location that the player may go to.
class LocationChangeEnergyInfoUIComponent final
    : public UI::UIComponent<LocationChangeEnergyInfoCurrentState, LocationChangeEnergyInfoInternalState> {
public:
    // The energy line of a location; none when its blacksmith does not serve the player.
    static std::optional<Rules::RepairEnergyData> GetEnergy(Core::LocationId locationId,
                                                            const LocationChangeSnapshots& snapshots,
                                                            const LocationChangeServices& services);

private:
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<Canvas::Text> valueText;

    ORVANE_FIELDS(root, valueText)
};

struct LocationChangeElementCurrentState {
    bool IsGlobalMap = false;
    Core::LocationId LocationId;
    bool IsLocked = false;
    bool IsCurrentLocation = false;
    AssetReference Icon;
    AssetReference Illustration;
    Core::UILocalizationId LabelStringId; // the list gives the text itself
    std::string LabelString;
    bool IsQuestLocation = false;
    Callback<void(bool, Core::LocationId)> OnClick;
    LocationChangeSnapshots Snapshots;
    Ref<LocationChangeServices> Services;
};

// One place to go, dimmed when it is locked or where the player stands.
class LocationChangeElementUIComponent final : public UI::UIComponent<LocationChangeElementCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::CanvasGroup> rootGroup;
    float lockedAlpha = 0.2f;
    Handle<UI::ContentImage> illustration;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> labelText;
    Handle<SceneObject> lockRoot;
    Handle<SceneObject> lockIconRoot;
    Handle<SceneObject> currentLocationRoot;
    Handle<LocationChangeEnergyInfoUIComponent> energyInfo;
    Handle<Canvas::Button> button;
    Handle<UI::ViewToggler> questIndicatorToggler;
    // A tutorial step points at one place by its location id.
    Handle<Tutorial::TutorialInteractionAreaProvider> tutorialInteractionAreaProvider;

    ORVANE_FIELDS(rootGroup, lockedAlpha, illustration, icon, labelText, lockRoot, lockIconRoot, currentLocationRoot,
                  energyInfo, button, questIndicatorToggler, tutorialInteractionAreaProvider)
};

struct LocationChangeElementsCurrentState {
    UI::SharedList<LocationChangeParameters> LocationChangeParameters;
    Core::QuestId ActiveQuestId;
    bool IsQuestTargetingActive = false;
    Callback<void(bool, Core::LocationId)> OnClick;
    LocationChangeSnapshots Snapshots;
    Ref<LocationChangeServices> Services;
};

// The places of the exit window, in the order the window lists them.
class LocationChangeElementsContainerUIComponent final
    : public UI::ContainerUIComponent<LocationChangeElementsCurrentState, UI::None, LocationChangeElementUIComponent> {
    void OnStateChanges() override;
    void CollectQuestNodes();

    AssetReference globalMapIcon;
    AssetReference globalMapIllustration;
    Core::UILocalizationId globalMapLabelId;
    OrderedSet<Core::GlobalMapNodeId> globalMapNodes;

    ORVANE_FIELDS(globalMapIcon, globalMapIllustration, globalMapLabelId)
};

} // namespace Orvane::Client::MatchFlow
