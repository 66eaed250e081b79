/*
 * Declares the screens that show what premium adds to a battle pass: the notification before
 * collecting, and the contents of the premium offer's window. Root components receive snapshots of
 * the state and hold their BattlePassWidgets as a Need. The illustrations and the customization
 * button are plain children, which take their input from the decorations component that holds
 * them. In each pair of structs the current state is the input and the internal state is what the
 * component keeps between changes. Both lists of rewards are drawn by
 * BattlePassPremiumRewardsPreviewContainerUIComponent.
 */
#pragma once

#include "client/battle_pass/battle_pass_rewards.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::UI {
// Forward declarations are enough because this header only names these types inside Handle; a
// source file that calls into them has to include their own headers.
class AnimatedCanvasGroupToggler;
class IndicatorsContainerUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::BattlePass {

struct BattlePassPremiumRewardsNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::BattlePassState> BattlePassState;
    // The next four snapshots are the ones a reward view needs besides the pass itself. Other
    // battle pass screens put them into GoodsPackSnapshots by position, in this same order: class,
    // diaries, global map, player.
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

struct BattlePassPremiumRewardsNotificationInternalState {
    bool IsActive = false;
    // A plain pointer that this struct never frees. It starts as null, so test it before reading
    // the offer.
    const Rules::BattlePassPremiumOfferEntry* BattlePassPremiumOfferEntry = nullptr;
};

// Before a player without premium collects everything: the premium rewards of the levels reached, which premium
// would add. Its button opens the premium offer; closing it any other way collects.
class BattlePassPremiumRewardsNotificationRootUIComponent final
    : public UI::RootUIComponent<BattlePassPremiumRewardsNotificationCurrentState,
                                 BattlePassPremiumRewardsNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;
    void OnShowPremiumOffer();
    Task<> CollectAllBattlePassRewardsAsync();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnRewardClick(const GoodsPacks::GoodsPackElementUIComponent& element);

    Need<BattlePassWidgets> widgets;
    Handle<UI::ViewToggler> viewToggler;
    // This container treats its LevelIndex as a count of levels. A value of 5 lists the premium
    // rewards at indices 0 to 4, which are the levels shown to the player as 1 to 5.
    Handle<BattlePassPremiumRewardsPreviewContainerUIComponent> rewardsPreview;
    Handle<Canvas::Button> applyButton;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundButton;

    // The macros take members by identifier, so renaming a field or a method means changing its
    // entry here as well.
    ORVANE_FIELDS(widgets, viewToggler, rewardsPreview, applyButton, closeButton, backgroundButton)
    ORVANE_METHODS(Back, OnShowPremiumOffer)
};

struct BattlePassPremiumOfferAllRewardsCurrentState {
    Snapshot<State::BattlePassState> BattlePassState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

struct BattlePassPremiumOfferAllRewardsInternalState {
    Core::BattlePassId BattlePassId;
};

// In the premium offer's window: every premium reward of the pass.
class BattlePassPremiumOfferAllRewardsRootUIComponent final
    : public UI::RootUIComponent<BattlePassPremiumOfferAllRewardsCurrentState,
                                 BattlePassPremiumOfferAllRewardsInternalState> {
    // There is no OnCreate or OnRender override: this component only reacts to state, and the
    // drawing is left to rewardsPreview.
    void OnStateChanges() override;
    void OnRewardClick(const GoodsPacks::GoodsPackElementUIComponent& element);

    Need<BattlePassWidgets> widgets;
    // The container caps its LevelIndex at the number of levels in the pass, so any value at or
    // above that number lists every premium reward.
    Handle<BattlePassPremiumRewardsPreviewContainerUIComponent> rewardsPreview;

    ORVANE_FIELDS(widgets, rewardsPreview)
};

struct BattlePassPremiumOfferIllustrationsCurrentState {
    // Id and widgets both come from the parent. Without a snapshot here, this component learns of
    // a change of pass only when the parent passes a new id.
    Core::BattlePassId BattlePassId;
    Ref<BattlePassWidgets> Widgets;
};

struct BattlePassPremiumOfferIllustrationsInternalState {
    bool IsActive = false;
    const Rules::BattlePassPremiumOfferEntry* BattlePassPremiumOfferEntry = nullptr;
};

// The premium's pictures in turn, each for a while, faded out and in, with a dot for each.
class BattlePassPremiumOfferIllustrationsUIComponent final
    : public UI::UIComponent<BattlePassPremiumOfferIllustrationsCurrentState,
                             BattlePassPremiumOfferIllustrationsInternalState> {
public:
    void OnChangeIllustration();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // The one component in this header with a per-frame override: its pictures change as time
    // passes, not only when new state arrives.
    void OnLateFrame() override;
    void UpdateIllustration();

    Handle<SceneObject> root;
    Handle<UI::ContentImage> illustration;
    Handle<UI::AnimatedCanvasGroupToggler> illustrationToggler;
    Handle<UI::IndicatorsContainerUIComponent> positionsContainer;
    float changeIllustrationDelay = 4;
    Handle<Canvas::Button> changeButton;
    // These four values are progress at run time and are left out of ORVANE_FIELDS, unlike
    // changeIllustrationDelay above, whose 4 is only a default. activeIndex counts from zero, so
    // with three pictures it ranges from 0 to 2.
    bool isChanging = false;
    int activeIndex = 0;
    int activeIllustrationsCount = 0;
    float lastChangeTime = 0;

    ORVANE_FIELDS(root, illustration, illustrationToggler, positionsContainer, changeIllustrationDelay, changeButton)
};

struct BattlePassPremiumOfferCustomizationButtonCurrentState {
    Core::BattlePassId BattlePassId;
    // Has the same signature as OnCustomizationClick in the decorations component, which holds
    // this button. The preset arrives by reference, so a handler that needs it later should keep
    // its own copy.
    Callback<void(const Rules::CustomizationPreset&)> OnClick;
    Ref<BattlePassWidgets> Widgets;
};

struct BattlePassPremiumOfferCustomizationButtonInternalState {
    bool IsActive = false;
    const Rules::BattlePassPremiumOfferEntry* BattlePassPremiumOfferEntry = nullptr;
};

// Puts the premium's customization set on the player's figure, to be seen.
class BattlePassPremiumOfferCustomizationButtonUIComponent final
    : public UI::UIComponent<BattlePassPremiumOfferCustomizationButtonCurrentState,
                             BattlePassPremiumOfferCustomizationButtonInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<Canvas::Text> labelText;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(root, labelText, button)
};

struct BattlePassPremiumOfferDecorationsCurrentState {
    // The pass is the only state needed here, since this component shows no goods packs and so has
    // no use for the class, diaries, map and player snapshots.
    Snapshot<State::BattlePassState> BattlePassState;
};

struct BattlePassPremiumOfferDecorationsInternalState {
    Core::BattlePassId BattlePassId;
    const Rules::BattlePassPremiumOfferEntry* BattlePassPremiumOfferEntry = nullptr;
};

// In the premium offer's window: the pass's description and background, its pictures or its customization set.
class BattlePassPremiumOfferDecorationsRootUIComponent final
    : public UI::RootUIComponent<BattlePassPremiumOfferDecorationsCurrentState,
                                 BattlePassPremiumOfferDecorationsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnCustomizationClick(const Rules::CustomizationPreset& preset);

    Need<BattlePassWidgets> widgets;
    Handle<Canvas::Text> descriptionText;
    Handle<UI::ContentImage> backgroundIllustration;
    // Both children are held side by side. Each keeps its own IsActive and its own root object, so
    // one can be hidden without touching the other.
    Handle<BattlePassPremiumOfferIllustrationsUIComponent> illustrations;
    Handle<BattlePassPremiumOfferCustomizationButtonUIComponent> customizationButton;

    ORVANE_FIELDS(widgets, descriptionText, backgroundIllustration, illustrations, customizationButton)
};

} // namespace Orvane::Client::BattlePass

// These lines stand outside the namespace, hence the full names. A component added to this header
// needs its own line here, and a matching ORVANE_DESCRIBE_HERE in a source file, as the other
// battle pass screens have.
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassPremiumRewardsNotificationRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassPremiumOfferAllRewardsRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassPremiumOfferIllustrationsUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassPremiumOfferCustomizationButtonUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassPremiumOfferDecorationsRootUIComponent)
