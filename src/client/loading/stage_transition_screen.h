#pragma once

#include <optional>
#include <vector>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/objects/location_visuals.h"
#include "battle/render/units/config/visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/declarations.h"
#include "model/client_info/client_info_state.h"
#include "model/content_delivery/download_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/load_operations_state.h"
#include "model/match/battle_ticket.h"
#include "model/party/custom_party_states.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/random/random.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/tooltip_registry.h"
#include "rules/declarations.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Support {
struct SupportConfigRegistry;
}

namespace Orvane::Client::ContentDelivery {
class DownloadButtonUIComponent;
}

namespace Orvane::Client::Loading {

struct StageTransitionTooltipCurrentState {
    bool IsActive = false;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::TooltipRegistry> TooltipRegistry;
};

struct StageTransitionTooltipInternalState {
    bool IsActive = false;
    int PlayerLevel = 0;
    // Collected once, and again when the level of the current class has changed.
    std::optional<std::vector<Rules::TooltipPair>> SuitableTooltips;
    Core::TooltipId ActiveId;
    const Rules::TooltipEntry* Active = nullptr;
};

// The hint card of the stage transition: a new hint each time the screen opens, never the one shown last while
// another one suits the player's level.
class StageTransitionTooltipUIComponent final
    : public UI::UIComponent<StageTransitionTooltipCurrentState, StageTransitionTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> headerText;
    Handle<Canvas::Text> descriptionText;
    std::optional<Random> random;

    ORVANE_FIELDS(icon, headerText, descriptionText)
};

struct StageTransitionCurrentState {
    Snapshot<Model::LoadOperationsState> LoadOperations;
    Snapshot<State::PlayerLocationState> PlayerLocation;
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<Configuration::LocalizationState> Localization;
    Snapshot<Model::ClientInfoState> ClientInfo;
    Snapshot<Model::DownloadState> Download;
};

struct StageTransitionInternalState {
    bool IsActive = false;
};

// Covers the load of a location of the global map once the client has started: the location's picture, its name and
// tier, the kind of the match and a hint, with the ways to support and the community.
class StageTransitionRootUIComponent final
    : public UI::RootUIComponent<StageTransitionCurrentState, StageTransitionInternalState> {
public:
    void OpenSupportConfirmDialog();
    void OpenSupport();

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    void ShowLocation();
    void ShowTheGlobalMap();
    void ShowName(const std::string& name);
    void ShowMatchType(const std::string& kind);
    std::string MatchKindText(const Rules::LocationEntry* location) const;

    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::ClassConfigRegistry> classRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::RoleVisualRegistry> roleVisualRegistry;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::GlobalMapNodeVisualRegistry> globalMapNodeVisualRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Rules::TooltipRegistry> tooltipRegistry;
    Need<Support::SupportConfigRegistry> supportConfigRegistry;
    Need<Battle::LocationKindVisualRegistry> locationKindVisualRegistry;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<State::DiariesState> diariesState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Optional<Model::BattleTicket> battleTicket;
    Optional<GroupBuilderState> groupBuilderState;

    Handle<SceneObject> root;
    Handle<StageTransitionTooltipUIComponent> tooltipComponent;
    Handle<Canvas::Button> supportButton;
    Model::YesNoNotificationLocalizationParameters supportMessage;
    Handle<UI::ImageTextButton> communityButton;
    Handle<UI::ContentImage> illustration;
    Handle<Canvas::Text> matchType;
    // The shade under the kind of match, so that it reads on any picture; shown only with a kind to name.
    Handle<SceneObject> matchTypeBack;
    std::vector<Handle<Canvas::Text>> locationNames;
    Handle<Canvas::Text> repeatedNames;
    Handle<ContentDelivery::DownloadButtonUIComponent> downloadButtonUIComponent;
    // The name shown on the way to the global map, which is no location of its own.
    Core::UILocalizationId globalMapNameId;

    ORVANE_FIELDS(globalMapProvider, fractionVisualRegistry, classRegistry, classVisualRegistry, roleVisualRegistry,
                  globalMapNodeRegistry, globalMapNodeVisualRegistry, locationRegistry, locationVisualRegistry,
                  tooltipRegistry, supportConfigRegistry, locationKindVisualRegistry, restrictionsProvider,
                  diariesState, localizationProvider, battleTicket, groupBuilderState, root, tooltipComponent,
                  supportButton, supportMessage, communityButton, illustration, matchType, matchTypeBack, locationNames,
                  repeatedNames, downloadButtonUIComponent, globalMapNameId)
    ORVANE_METHODS(OpenSupportConfirmDialog, OpenSupport)
};

} // namespace Orvane::Client::Loading
