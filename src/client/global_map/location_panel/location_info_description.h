/*
 * Declares the lower block of the location panel as a tree of UI components, each with the struct
 * of state it is fed. The top component holds handles to the rank upgrade, paid containers, drop
 * rewards and final chest blocks, next to a plain text for locations that have no battle part. Its
 * current state carries the node, location, player items, callbacks and snapshots that the nested
 * states ask for as well. Every current state also holds a Ref to the same LocationPanelContext
 * type, through which shared services are reached. Facts derived from the input go into separate
 * internal state structs.
 */
#pragma once

#include "client/global_map/location_panel/hidden_rewards.h"
#include "client/global_map/location_panel/location_panel_context.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/containers/player_items_interface.h"
#include "rules/declarations.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/global_map/node_data.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Rules {
// Only a pointer to this type is stored below, so the declaration is enough here; code that reads
// its fields needs the full definition.
struct LocationEntry;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct LocationKindVisualEntry;
}

namespace Orvane::Client::GlobalMap {

// Used below only as the parameter of a Handle, which keeps its header out of this one.
class GlobalMapLocationInfoRankUpgradeDescriptionUIComponent;

using RectClick = Callback<void(const Handle<Canvas::RectTransform>&)>;

struct PaidContainerCurrentState {
    // A plain pointer: the state neither copies the preview nor keeps it alive, so the entry must
    // outlive the component's use of it. It is null until the component is fed.
    const Rules::LocationPaidContainerPreview* LocationPaidContainerPreview = nullptr;
    Rules::EquatablePlayerItems PlayerItems;
    Ref<LocationPanelContext> Context;
};

// A container of the location that opens for items, with the player's stock of them.
class GlobalMapLocationInfoPaidContainerUIComponent final : public UI::UIComponent<PaidContainerCurrentState> {
    void OnStateChanges() override;

    Handle<UI::ContentImage> illustration;
    Handle<UI::ContentImage> costIcon;
    Handle<Canvas::Text> labelText;
    Handle<Canvas::Text> valueText;
    // {0}: what the player owns; {1}: what the container asks for.
    std::string enoughValueFormat = "<color=#8ECC14>{0}</color>/{1}";
    // Only the owned count sits inside the colour tag. With 2 owned and 5 asked for, the 2 turns
    // red and the rest, /5, keeps the text's own colour.
    std::string notEnoughValueFormat = "<color=#E55C5C>{0}</color>/{1}";

    // The list names the fields above in their order, format strings included; keep the two in
    // step when adding a field.
    ORVANE_FIELDS(illustration, costIcon, labelText, valueText, enoughValueFormat, notEnoughValueFormat)
};

struct PaidContainersCurrentState {
    // The preset is passed by id, while the state of a single container takes a pointer to one
    // resolved preview.
    Core::LocationBonusPreviewPresetId LocationBonusPreviewPresetId;
    Rules::EquatablePlayerItems PlayerItems;
    Ref<LocationPanelContext> Context;
};

// The third template argument is the component used for one item; UI::None stands where other
// components name their internal state, so this one keeps none.
class GlobalMapLocationInfoPaidContainersContainerUIComponent final
    : public UI::ContainerUIComponent<PaidContainersCurrentState, UI::None,
                                      GlobalMapLocationInfoPaidContainerUIComponent> {
    void OnStateChanges() override;

    Handle<UI::ViewToggler> contentRoot;

    ORVANE_FIELDS(contentRoot)
};

struct DropRewardsCurrentState {
    Core::GlobalMapNodeId GlobalMapNodeId;
    Core::LocationId LocationId;
    Rules::GlobalMapNodeData GlobalMapNodeData;
    Core::LocationBonusPreviewPresetId LocationBonusPreviewPresetId;
    // Carried in the state, so whoever feeds this component decides what a tap on a hidden reward
    // does.
    HiddenRewardClick OnHiddenRewardClick;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::DiariesState> DiariesState;
    Ref<LocationPanelContext> Context;
};

// The hidden rewards that the active bonuses of the selected rank make drop.
class GlobalMapLocationInfoDropRewardsUIComponent final : public UI::UIComponent<DropRewardsCurrentState> {
public:
    // The reward of the first drop preview of each bonus worth more than 0, in the order of the bonuses.
    std::vector<Core::HiddenRewardId> SelectActivePreviews() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<UI::ViewToggler> contentRoot;
    Handle<HiddenActivityKeysRewardsContainerUIComponent> dropRewards;

    ORVANE_FIELDS(contentRoot, dropRewards)
};

struct FinalChestPreviewCurrentState {
    Core::LocationId LocationId;
    Rules::GlobalMapNodeData GlobalMapNodeData;
    // The callback receives a rect handle and not the chest's data, so the receiver has to know
    // from elsewhere which location was tapped.
    RectClick OnClick;
    Ref<LocationPanelContext> Context;
};

struct FinalChestPreviewInternalState {
    // False by default, so a component that has not been fed yet counts as inactive.
    bool IsActive = false;
};

// The location's final chest with the keys it takes; a tap asks for what it holds.
class FinalChestPreviewUIComponent final
    : public UI::UIComponent<FinalChestPreviewCurrentState, FinalChestPreviewInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> root;
    Handle<Canvas::RectTransform> buttonRect;
    Handle<Canvas::Text> costValueText;
    Handle<Canvas::Button> chanceButton;

    ORVANE_FIELDS(root, buttonRect, costValueText, chanceButton)
};

// Gathers the inputs of all nested blocks: the player items for the paid containers, the node data
// for the drop rewards and the chest, and one callback for each kind of tap. A new input of a
// nested block has to come through here or through Context.
struct LocationInfoDescriptionCurrentState {
    Core::GlobalMapNodeId GlobalMapNodeId;
    Core::LocationId LocationId;
    Rules::GlobalMapNodeData GlobalMapNodeData;
    Core::QuestId ActiveQuestId;
    Rules::EquatablePlayerItems PlayerItems;
    HiddenRewardClick OnHiddenRewardClick;
    RectClick OnFinalChestPreviewClick;
    Action OnUpgradeRankClick;
    RankBonusClick OnBonusClick;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Ref<LocationPanelContext> Context;
};

struct LocationInfoDescriptionInternalState {
    // Chooses between the two roots, battleRoot and descriptionRoot, and starts on the battle
    // side.
    bool IsDescriptionRoot = false;
    // This pointer and the two after it start null and own nothing. Code that can run before the
    // first state arrives has to test them before use.
    const Rules::LocationEntry* LocationEntry = nullptr;
    const Rules::LocationVisualEntry* LocationVisualEntry = nullptr;
    const Battle::LocationKindVisualEntry* CurrentLocationKindVisualEntry = nullptr;
};

// The lower block of the location panel: what a battle location lets the player win, or the text of a home, a capital
// or a farm.
class GlobalMapLocationInfoDescriptionUIComponent final
    : public UI::UIComponent<LocationInfoDescriptionCurrentState, LocationInfoDescriptionInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateBattlePart();
    std::string DescriptionText() const;

    Handle<UI::ViewToggler> battleRoot;
    Handle<UI::ViewToggler> descriptionRoot;
    Handle<GlobalMapLocationInfoRankUpgradeDescriptionUIComponent> rankUpgradeInfo;
    Handle<GlobalMapLocationInfoPaidContainersContainerUIComponent> paidContainers;
    Handle<GlobalMapLocationInfoDropRewardsUIComponent> dropInfo;
    Handle<FinalChestPreviewUIComponent> finalChestPreview;
    Handle<Canvas::Text> descriptionText;

    // Lists the seven handles above in their order of declaration.
    ORVANE_FIELDS(battleRoot, descriptionRoot, rankUpgradeInfo, paidContainers, dropInfo, finalChestPreview,
                  descriptionText)
};

} // namespace Orvane::Client::GlobalMap
