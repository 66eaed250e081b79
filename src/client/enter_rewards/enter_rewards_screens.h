/*
 * Shows the enter rewards through two roots, one opened as a screen and one as a notification,
 * that share a single template. The template does the drawing and the clicks, and leaves to each
 * derived class the question whether it is open and what else has to happen when that changes. The
 * two state structs carry the same field names except for the first, which holds the state that
 * opens the view, so the shared code can read either of them by name.
 */
#pragma once

#include "client/enter_rewards/enter_reward_widgets.h"
#include "configuration/core/core_registries.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::EnterRewards {

struct EnterRewardsRootInternalState {
    bool IsActive = false;
    // A plain pointer that owns nothing, so the entry has to outlive it. Null is the starting
    // value, before an entry has been set.
    const Rules::EnterRewardsEntry* EnterRewardsEntry = nullptr;
    Configuration::Locale Locale{};
};

// The row of the week's rewards with the footer that collects the one that is ready. The full screen and the window
// that the controller offers differ only in what opens them.
template <class TState>
class EnterRewardsRootUIComponent : public UI::RootUIComponent<TState, EnterRewardsRootInternalState> {
protected:
    // Answered by the derived class, because the template cannot name the opening state: one
    // TState has ScreenState, the other NotificationState.
    virtual bool IsActive() const = 0;
    // Pure, so that a new kind of root has to decide what opening and closing mean for it; an
    // empty body is a valid answer, as the notification shows.
    virtual void OnActivityChanged() = 0;

private:
    // The template's members are only declared in this header, so a further TState also has to be
    // instantiated where they are defined.
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnCollectClick();
    void OnRewardClick(const GoodsPacks::GoodsPackElementUIComponent& view);
    void OnBlockedClick(const std::string& message);
    void MakeWidgets();

    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::TimeRegistry> timeRegistry;
    Need<Rules::EnterRewardsRegistry> enterRewardsRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::GoodsPackProvider> goodsPackProvider;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Optional<GoodsPacks::GoodsPackContext> goodsPackContext; // without it, rewards are not drawn

    Handle<UI::ViewToggler> viewToggler;
    Handle<EnterRewardsContainerUIComponent> rewardsContainerUIComponent;
    Handle<EnterRewardsFooterUIComponent> footer;

    // The one data member that ORVANE_FIELDS below does not list. A new Need, Optional or Handle
    // member belongs in that list as well.
    Ref<EnterRewardsWidgets> widgets;

    ORVANE_FIELDS(timeProvider, timeRegistry, enterRewardsRegistry, localizationProvider, goodsPackProvider,
                  itemVisualRegistry, itemPreviewRegistries, goodsPackContext, viewToggler, rewardsContainerUIComponent,
                  footer)
};

struct EnterRewardsScreenCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::EnterRewardsState> EnterRewardsState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

// Open while the active screen is EnterRewards; the back key closes it.
class EnterRewardsScreenRootUIComponent final : public EnterRewardsRootUIComponent<EnterRewardsScreenCurrentState>,
                                                public Model::IBackTraceTarget {
public:
    // Implements IBackTraceTarget, which the notification root does not have, and is named in
    // ORVANE_METHODS too.
    void Back() override;

private:
    bool IsActive() const override;
    void OnActivityChanged() override;

    ORVANE_METHODS(Back)
};

struct EnterRewardsNotificationCurrentState {
    // Takes the place that ScreenState has in the screen's struct. The other seven fields have to
    // keep the same names in both, or the shared template stops compiling for one of them.
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::EnterRewardsState> EnterRewardsState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

// Open while the active notification is EnterRewards. A collection replaces it by the items-received popup.
class EnterRewardsNotificationRootUIComponent final
    : public EnterRewardsRootUIComponent<EnterRewardsNotificationCurrentState> {
    bool IsActive() const override;
    void OnActivityChanged() override {}
};

} // namespace Orvane::Client::EnterRewards
