/*
 * Declares the three HUD panels for tracked quests and the state each one works from. Each panel
 * is a root component that takes snapshots of the store as its current state, keeps a small
 * internal state between updates, and inherits the card, the toggler and the common lookups from
 * QuestTrackingPanelParts. A state change computes IsActive and fills the card, and the render
 * step then shows or hides the view by that flag. The card's types are only named here, so code
 * that fills a card must include their header itself.
 */
#pragma once

#include "client/battle_hud/hud_state.h"
#include "client/crafting/recipe_requirement_items.h"
#include "core/store/store.h"
#include "model/crafting/free_craft_state.h"
#include "model/flow/location_exit_block_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Animation {
class TimelinePlayer;
}

namespace Orvane::Battle {
struct FractionVisualEntry;
struct FractionVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Rules {
class IDiariesProvider;
class IMazeLocationsService;
class IPlayerItems;
struct BattlePassQuestsRegistry;
struct ItemVisualRegistry;
struct QuestRegistry;
struct QuestVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::UI {
class ViewToggler;
}

namespace Orvane::Client::Quests {

class QuestTrackingPreviewUIComponent;
struct QuestTrackingPreviewCurrentState;

// What the three panels of the tracked quest share: the card, the player's items and the registries it reads.
class QuestTrackingPanelParts {
protected:
    // Whether the HUD is shown with no full screen and no window over it.
    static bool IsSuitableScreen(const Snapshot<HUD::HudState>& hud, const Snapshot<Model::ScreenState>& screen,
                                 const Snapshot<Model::NotificationState>& notification,
                                 bool alsoOverQuestNotices = false);
    // Fills the part of the card that is the same for the panels; the quest, flags and handlers
    // are left to the caller.
    void FillCard(QuestTrackingPreviewCurrentState& card, const Snapshot<State::QuestsState>& quests,
                  const Snapshot<Model::FreeCraftRecipesState>& freeCraft) const;
    // Opens the tooltip of one item next to the given rect, or does nothing if the rect is empty.
    static void ShowItemInfo(IStore& store, const Handle<Canvas::RectTransform>& rect, Core::ItemId item);

    // May be unset: each panel checks it before use.
    Handle<UI::ViewToggler> viewToggler;
    Handle<QuestTrackingPreviewUIComponent> questPreview;
    // These are handed on to the card as references at each update; the panels themselves don't
    // read them.
    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Rules::QuestVisualRegistry> questVisualRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
};

// What the hand-tracked panel depends on. The first three decide with the tracked id whether it
// shows, and the battle pass is needed only to choose the screen that a tap opens.
struct ManualQuestTrackingCurrentState {
    Snapshot<HUD::HudState> HUDState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::QuestsState> QuestsState;
    // Holds the id of the tracked quest, where 0 means none.
    Snapshot<State::QuestTrackingState> QuestTrackingState;
    Snapshot<State::BattlePassState> BattlePassState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
};

// Carries the decision from OnStateChanges to OnRender.
struct QuestTrackingPanelInternalState {
    bool IsActive = false;
};

// The quest that the player tracks by hand; a tap opens the battle pass's quests of the day or of the week.
class ManualQuestTrackingRootUIComponent final
    : public UI::RootUIComponent<ManualQuestTrackingCurrentState, QuestTrackingPanelInternalState>,
      public QuestTrackingPanelParts {
    void OnStateChanges() override;
    void OnRender() override;
    void OnClick();
    // Picks the weekly screen if the tracked quest is in the active pass's weekly list, and the
    // daily one otherwise, also while states are missing.
    Rules::ScreenType GetTargetScreeType() const;

    Need<IStore> store;
    Need<Rules::BattlePassQuestsRegistry> battlePassQuestsRegistry;

    // The shared parts have no field list of their own, so each panel's list names the inherited
    // fields before its own. A field added to the parts has to be considered in all three lists.
    ORVANE_FIELDS(viewToggler, questPreview, playerItems, localizationProvider, questRegistry, questVisualRegistry,
                  itemVisualRegistry, store, battlePassQuestsRegistry)
};

// Like the hand-tracked panel's state, but the quest comes from the tutorial's state and the exit
// block's counter triggers the hint.
struct TutorialQuestTrackingCurrentState {
    Snapshot<HUD::HudState> HUDState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::TutorialState> TutorialState;
    // May be absent, which is read as no blocked attempts.
    Snapshot<Model::LocationExitBlockState> LocationExitBlock;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
};

struct TutorialQuestTrackingInternalState {
    bool IsActive = false;
    // The count of blocked attempts last seen; a different count restarts the hint and is stored
    // here, so that one attempt plays it once.
    std::uint64_t HintRevision = 0;
};

// The start tutorial's quest while the tutorial runs. It draws attention to itself each time the player tries to
// leave a location that the tutorial holds them in.
class TutorialQuestTrackingRootUIComponent final
    : public UI::RootUIComponent<TutorialQuestTrackingCurrentState, TutorialQuestTrackingInternalState>,
      public QuestTrackingPanelParts {
    void OnStateChanges() override;
    void OnRender() override;

    // Optional animation that draws the eye to the panel, restarted from its beginning at a new
    // attempt.
    Handle<Animation::TimelinePlayer> questHintDirector;

    ORVANE_FIELDS(viewToggler, questPreview, playerItems, localizationProvider, questRegistry, questVisualRegistry,
                  itemVisualRegistry, questHintDirector)
};

// Visibility here needs more than for the other panels: the player's location, the tracked diary
// and that diary's progress are checked as well.
struct DiaryQuestTrackingCurrentState {
    Snapshot<HUD::HudState> HUDState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::DiariesTrackingState> DiariesTrackingState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
};

struct DiaryQuestTrackingInternalState {
    bool IsActive = false;
    // The diary that FractionVisualEntry was looked up for. The two must change together, or the
    // card would show another fraction's icon.
    Core::DiaryId DiaryId;
    // Not owned: it points into fractionVisualRegistry.
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
};

// The current quest of the tracked diary, or its rewards when the stage's quests are done; a tap opens the diary.
class DiaryQuestTrackingRootUIComponent final
    : public UI::RootUIComponent<DiaryQuestTrackingCurrentState, DiaryQuestTrackingInternalState>,
      public QuestTrackingPanelParts {
    void OnStateChanges() override;
    void OnRender() override;
    // Must return true before the diary's states may be read without null checks.
    bool IsVisible() const;
    void OnClick();

    Need<IStore> store;
    Need<Rules::IDiariesProvider> diariesProvider;
    Need<Rules::IMazeLocationsService> mazeLocationsService;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;

    ORVANE_FIELDS(viewToggler, questPreview, playerItems, localizationProvider, questRegistry, questVisualRegistry,
                  itemVisualRegistry, store, diariesProvider, mazeLocationsService, fractionVisualRegistry)
};

} // namespace Orvane::Client::Quests
