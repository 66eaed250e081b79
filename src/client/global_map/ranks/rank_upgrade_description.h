/*
 * Declares the rank block of the location panel, the data it is fed and the flags it derives. The
 * parent fills the current state, OnStateChanges reduces it to the internal flags and the states
 * of the child widgets, and OnRender reads the flags to choose what is visible. The block changes
 * no rank itself: clicks leave through two callbacks.
 */
#pragma once

#include "client/global_map/location_panel/location_panel_context.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/notifiers/notifiers.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/containers/player_items_interface.h"
#include "rules/global_map/node_data.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "ui/core/ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Rules {
// Declared ahead because this header only passes the entry by reference.
struct GlobalMapNodeRankEntry;
}

namespace Orvane::Client::FractionReputation {
class FractionReputationLevelUIComponent;
}

namespace Orvane::Client::GlobalMap {

struct RankUpgradeDescriptionCurrentState {
    Core::GlobalMapNodeId GlobalMapNodeId;
    Rules::GlobalMapNodeData GlobalMapNodeData;
    // A value of 0 means that no quest is active, and the quest mark then stays off.
    Core::QuestId ActiveQuestId;
    Action OnUpgradeRankClick;
    RankBonusClick OnBonusClick;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::DiariesState> DiariesState;
    Rules::EquatablePlayerItems PlayerItems;
    // May be null until the parent first feeds the block, which OnRender allows for.
    // OnStateChanges and the two const helpers dereference it without a test.
    Ref<LocationPanelContext> Context;
};

struct RankUpgradeDescriptionInternalState {
    bool IsMaxRank = false;
    // Worked out only below the highest rank. At the highest it keeps its last value, so read it
    // together with IsMaxRank.
    bool IsEnoughReputation = false;
    bool IsQuestTarget = false;
};

// Whether a node's rank can still be raised, what the next rank brings, and the reputation that it still wants. Its
// dot says that the raise can be made now: the rank can rise and the player holds its price. Its button opens the rank
// upgrade screen.
class GlobalMapLocationInfoRankUpgradeDescriptionUIComponent final
    : public UI::UIComponent<RankUpgradeDescriptionCurrentState, RankUpgradeDescriptionInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    bool IsQuestRankTarget(bool isMaxRank) const;
    bool CanRaiseNow(const Rules::GlobalMapNodeRankEntry& rankEntry, const State::NodeState& nodeState,
                     std::uint8_t nodeTier) const;

    Handle<UI::ViewToggler> root;
    Handle<UI::ViewToggler> upgradeRankRoot;
    Handle<UI::ViewToggler> maxRankRoot;
    Handle<UI::ViewToggler> reputationRestrictionRoot;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationLevelUIComponent;
    Handle<GlobalMapNodeNextRankBonusTooltipsContainerUIComponent> nextRankBonuses;
    Handle<Notifiers::NotifierUIComponent> upgradableNotifier;
    Handle<UI::ViewToggler> readyQuestIndicatorVFX;
    Handle<Canvas::Button> rankUpgradeButton;
    Handle<Canvas::Text> rankUpgradeButtonText;
    // The button's label while the rank can still rise; infoId replaces it at the highest rank.
    Core::UILocalizationId upgradeId;
    Core::UILocalizationId infoId;

    ORVANE_FIELDS(root, upgradeRankRoot, maxRankRoot, reputationRestrictionRoot, reputationLevelUIComponent,
                  nextRankBonuses, upgradableNotifier, readyQuestIndicatorVFX, rankUpgradeButton, rankUpgradeButtonText,
                  upgradeId, infoId)
};

} // namespace Orvane::Client::GlobalMap
