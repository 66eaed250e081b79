/*
 * Declares the upper block of the location panel: a header component that owns the general look
 * and two nested blocks, one for homes and capitals and one for battle locations. The header's
 * current state is the widest; on each change it is split into the smaller states of the children,
 * which pass parts of it further down. Values that rendering needs again, such as resolved entries
 * and the kind of location, are kept in the header's internal state. The battle block's internal
 * state holds only whether its resource list is unfolded.
 */
#pragma once

#include "client/global_map/location_panel/location_panel_context.h"
#include "client/item_widgets/item_preview_click.h"
#include "configuration/localization/localization_state.h"
#include "model/locations/astral_tide_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/containers/player_items_interface.h"
#include "rules/declarations.h"
#include "rules/global_map/node_data.h"
#include "state/diaries/diaries_state.h"
#include "state/energy/energy_state.h"
#include "state/npcs/npc_repairs_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/time/player_time_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/images/rank_preview.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemWidgets {
// This type and those declared below appear here only behind handles or pointers, so the source
// file has to include their full definitions.
class ItemPreviewWithInfoContainerUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Rules {
struct GlobalMapNodeEntry;
struct NpcShopVisualEntry;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct FractionVisualEntry;
}

namespace Orvane::Client::NpcShops {
class NpcRepairEnergyBarUIComponent;
}

namespace Orvane::Client::GlobalMap {

class GlobalMapNodeCurrentRankParametersUIComponent;
class GlobalMapBattleWarningsUIComponent;

using ItemClick = ItemWidgets::ItemPreviewClick;

struct HubNpcLevelCurrentState {
    // Points to an entry of the shop registry and does not own it. Null means the view has not
    // been fed, and rendering then does nothing.
    const Rules::NpcShopVisualEntry* NpcShopEntry = nullptr;
    // The smith's tier, the same number for every shop in the list.
    int Level = 0;
};

// The level of one of a hub's shops.
class GlobalMapHubNpcLevelUIComponent final : public UI::UIComponent<HubNpcLevelCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> tierValueText;

    ORVANE_FIELDS(icon, tierValueText)
};

struct HubNpcLevelsCurrentState {
    Core::LocationId LocationId;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::TutorialState> TutorialState;
    Ref<LocationPanelContext> Context;
};

// Has no render step: views are created, filled and switched on or off while the state change is
// handled.
class GlobalMapHubNpcLevelsContainerUIComponent final
    : public UI::ContainerUIComponent<HubNpcLevelsCurrentState, UI::None, GlobalMapHubNpcLevelUIComponent> {
    void OnStateChanges() override;
};

struct HubLocationInfoCurrentState {
    Core::LocationId LocationId;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::NpcRepairsState> NpcRepairsState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::PlayerState> PlayerState;
    // The time source for the repair energy: it gives the moment at which the energy is worked out
    // and is handed on to the bar as well.
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<LocationPanelContext> Context;
};

// The block of a home or a capital: the levels of its shops and the smith's repair energy.
class GlobalMapHubLocationInfoUIComponent final : public UI::UIComponent<HubLocationInfoCurrentState> {
    void OnStateChanges() override;

    // Covers the whole block and is visible only for a home or a capital; npcRoot and
    // repairEnergyRoot switch parts inside that case.
    Handle<UI::ViewToggler> root;
    Handle<UI::ViewToggler> npcRoot;
    Handle<GlobalMapHubNpcLevelsContainerUIComponent> npcLevelsContainerUIComponent;
    Handle<UI::ViewToggler> repairEnergyRoot;
    Handle<NpcShops::NpcRepairEnergyBarUIComponent> npcRepairEnergyBar;

    ORVANE_FIELDS(root, npcRoot, npcLevelsContainerUIComponent, repairEnergyRoot, npcRepairEnergyBar)
};

struct BattleLocationInfoCurrentState {
    Core::LocationId LocationId;
    Rules::GlobalMapNodeData GlobalMapNodeData;
    Ref<Rules::IPlayerItems> PlayerItems;
    // Set by the header through InitState when it is created. The header's later edits leave it
    // out, so code that replaces this whole state would have to supply it again.
    ItemClick OnItemClick;
    // May be null; pressing the screen then does not fold the resource list, though the button and
    // disabling the block still do.
    Ref<UI::IScreenInput> ScreenInput;
    Ref<LocationPanelContext> Context;
};

struct BattleLocationInfoInternalState {
    // Starts folded and returns to folded whenever the block is disabled.
    bool IsResourcesActive = false;
};

// The block of a battle location: its mode, the resources that drop there, folded out on a tap, and one warning.
class GlobalMapBattleLocationInfoUIComponent final
    : public UI::UIComponent<BattleLocationInfoCurrentState, BattleLocationInfoInternalState> {
public:
    // Read access for other code; changing the fold stays private and goes through
    // SetResourcesActive.
    bool IsResourcesActive() const { return internalState.IsResourcesActive; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Checks for a press that should fold the list, which needs polling because the input is read
    // as state and not received as a click.
    void OnLateFrame() override;
    void OnDisabled() override;
    // The single way to change the fold; it ignores a call that asks for the present value.
    void SetResourcesActive(bool isActive);

    Handle<UI::ViewToggler> root;
    Handle<Canvas::Text> modeNameText;
    Handle<UI::ContentImage> modeIcon;
    Handle<ItemWidgets::ItemPreviewWithInfoContainerUIComponent> resources;
    // Shown or hidden with the fold, while resourcesRect is the area that presses are tested
    // against.
    Handle<UI::ViewToggler> resourcesRoot;
    Handle<Canvas::RectTransform> resourcesRect;
    Handle<Canvas::Button> resourcesButton;
    Handle<GlobalMapBattleWarningsUIComponent> warnings;

    ORVANE_FIELDS(root, modeNameText, modeIcon, resources, resourcesRoot, resourcesRect, resourcesButton, warnings)
};

struct LocationInfoHeaderCurrentState {
    Core::GlobalMapNodeId GlobalMapNodeId;
    Core::LocationId LocationId;
    // Supplies the current tier and the selected rank. Rank 0 stands for none and hides the stars.
    Rules::GlobalMapNodeData GlobalMapNodeData;
    ItemClick OnItemClick;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::NpcRepairsState> NpcRepairsState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::EnergyState> EnergyState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<Model::AstralTideState> AstralTideState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::PlayerState> PlayerState;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<UI::IScreenInput> ScreenInput;
    Ref<Rules::IPlayerItems> PlayerItems;
    Ref<LocationPanelContext> Context;
};

// Filled in OnStateChanges and read in OnRender, so rendering repeats neither the location test
// nor the lookups of the location's visuals and fraction.
struct LocationInfoHeaderInternalState {
    // True when either of the next two flags is; all three are set together in one edit.
    bool IsHomeOrCapitalChain = false;
    bool IsCapitalChain = false;
    bool IsHomeChain = false;
    const Rules::GlobalMapNodeEntry* GlobalMapNodeEntry = nullptr;
    // Can stay null after feeding, since a node's fraction may have no visual entry; rendering has
    // to test it each time.
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
    // Doubles as the sign that the header has been fed: while it is null, OnRender returns at
    // once.
    const Rules::LocationVisualEntry* LocationVisualEntry = nullptr;
};

// The upper block of the location panel: the location's name, tier, rank stars, picture and theme, the astral tide's
// mark, and then the block of a hub or of a battle location.
class GlobalMapLocationInfoHeaderUIComponent final
    : public UI::UIComponent<LocationInfoHeaderCurrentState, LocationInfoHeaderInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> tierText;
    Handle<UI::ContentImage> biomIcon;
    // Updated only for a rank other than 0, and its object is switched off otherwise.
    Handle<UI::RankPreviewContainerUIComponent> rankStars;
    Handle<UI::ViewToggler> rankBonusesRoot;
    Handle<GlobalMapNodeCurrentRankParametersUIComponent> rankBonuses;
    Handle<UI::ContentImage> background;
    Handle<UI::ContentImage> illustration;
    // All of these take the main colour of the location's theme.
    std::vector<Handle<Canvas::Graphic>> coloredElements;
    // Switched on and off together, depending on whether the selected location, tier and rank are
    // a target of the astral tide.
    std::vector<Handle<SceneObject>> astralTideRoots;
    // This block and battleInfo are both updated on every change; each decides from the location
    // whether to show itself.
    Handle<GlobalMapHubLocationInfoUIComponent> hubInfo;
    Handle<GlobalMapBattleLocationInfoUIComponent> battleInfo;

    ORVANE_FIELDS(nameText, tierText, biomIcon, rankStars, rankBonusesRoot, rankBonuses, background, illustration,
                  coloredElements, astralTideRoots, hubInfo, battleInfo)
};

} // namespace Orvane::Client::GlobalMap
