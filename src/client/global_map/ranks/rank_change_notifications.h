/*
 * Declares two notification windows of the global map: one asks before a node's rank is lowered,
 * the other reveals a rank just reached. Each is a root component built on two structs, the
 * snapshots it is fed and a small internal state of its own. The lowering window has the map
 * selection to find its node, while the reveal has a separate rank-change state. Both implement
 * IBackTraceTarget, so the back action and the closing button of a window end in the same Back
 * method.
 */
#pragma once

#include <vector>

#include "battle/declarations.h"
#include "client/global_map/declarations.h"
#include "configuration/declarations.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/async/task.h"
#include "platform/base/signal.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
// A forward declaration is enough here, since the state is held only through a Snapshot. Code that
// reads or changes the state includes its full header, as the rank upgrade screen does.
struct GlobalMapLocationRankChangeNotificationState;
} // namespace Orvane::Model

namespace Orvane::UI {
class IndicatorsContainerUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::GlobalMap {

struct GlobalMapLocationRankDowngradeCurrentState {
    Snapshot<Model::NotificationState> Notification;
    Snapshot<State::GlobalMapState> GlobalMap;
    Snapshot<Model::GlobalMapSelectionState> Selection;
};

struct GlobalMapLocationRankDowngradeInternalState {
    bool IsActive = false;
    // Unsigned, so one below rank 0 would come out as 65535 when stored back in this type. The
    // upgrade screen offers the way down only while the rank is above the node's StartRank, which
    // keeps the rank here at 1 or more.
    std::uint16_t CurrentRank = 0;
};

// Asks before the selected node's rank goes down by one, and shows the rank it would fall to.
class GlobalMapLocationRankDowngradeNotificationRootUIComponent final
    : public UI::RootUIComponent<GlobalMapLocationRankDowngradeCurrentState,
                                 GlobalMapLocationRankDowngradeInternalState>,
      public Model::IBackTraceTarget {
public:
    // Back to the upgrade window: the cancel button, the background and the back action.
    void Back() override;

    void DownGradeRankApply();
    // The node id is taken by value, so the coroutine holds its own copy across each wait. A
    // selection that changes while the request runs does not change which node this call is about.
    Task<> DowngradeRankAsync(Core::GlobalMapNodeId nodeId);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<IGlobalMapNodeRankService> globalMapNodeRankService;
    Need<Rules::GlobalMapNodeRankRegistry> globalMapNodeRankRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<SceneObject> rankPreviewRoot;
    Handle<UI::RankPreviewContainerUIComponent> rankStars;
    Handle<Canvas::Button> applyButton;
    Handle<Canvas::Button> cancelButton;
    Handle<Canvas::Button> backgroundCloseButton;
    Core::UILocalizationId downgradeRankErrorId;

    ORVANE_FIELDS(globalMapNodeRankService, globalMapNodeRankRegistry, localizationProvider, rankVisualRegistry,
                  viewToggler, rankPreviewRoot, rankStars, applyButton, cancelButton, backgroundCloseButton,
                  downgradeRankErrorId)
    ORVANE_METHODS(Back, DownGradeRankApply)
};

struct GlobalMapLocationRankUpgradeNotificationCurrentState {
    Snapshot<Model::NotificationState> Notification;
    Snapshot<Model::ScreenState> Screen;
    // The upgrade screen dispatches the node-changed event for this state just before it shows the
    // notification. The node therefore comes from here and not from the map selection, which this
    // struct does not carry.
    Snapshot<Model::GlobalMapLocationRankChangeNotificationState> RankChange;
    Snapshot<State::GlobalMapState> GlobalMap;
    Snapshot<State::DiariesState> Diaries;
};

struct GlobalMapLocationRankUpgradeNotificationInternalState {
    bool IsActive = false;
    // True while the reveal is running, the time during which Back must not close the window.
    bool IsAnimating = false;
    std::uint16_t ShownRank = 0;
};

// Shows the rank that a node has just reached: the reveal of its new star, which cannot be cut short.
class GlobalMapLocationRankUpgradeNotificationRootUIComponent final
    : public UI::RootUIComponent<GlobalMapLocationRankUpgradeNotificationCurrentState,
                                 GlobalMapLocationRankUpgradeNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // As many rank indicators as there are stars in three groups.
    static constexpr int MaxRank = 9;

    // Closes the notification once its reveal has ended: the close button and the back action.
    void Back() override;
    // Called by the main timeline at the moment the new star shows.
    void RevealNewStar();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnEnabled() override;

    void OnDefined() override;
    void UpdateParameters(Core::GlobalMapNodeId nodeId, std::uint16_t rank);
    void UpdateStars(std::uint16_t rank);
    void ShowPreview();
    void OnCompleteAnimation();

    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::GlobalMapNodeRankRegistry> globalMapNodeRankRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Rules::LocationBonusesPreviewPresetRegistry> locationBonusesPreviewPresetRegistry;
    Need<Rules::LocationBonusRegistry> locationBonusRegistry;
    Need<LocationRankBonusesProvider> locationRankBonusesProvider;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<GlobalMapNodeRankBonusDeltaContainerUIComponent> keyBonuses;
    Handle<GlobalMapNodeRankBonusDeltaContainerUIComponent> otherBonuses;
    Handle<Animation::TimelinePlayer> timeline;
    std::vector<Handle<SceneObject>> rankStarRoots;
    std::vector<Handle<UI::ContentImage>> rankStarImages;
    std::vector<Handle<Animation::TimelinePlayer>> progressStarRevealTimelines;
    Handle<UI::IndicatorsContainerUIComponent> starProgressIndicatorsContainer;
    Handle<Canvas::Button> closeButton;

    Handle<Animation::TimelinePlayer> currentStarRevealTimeline;
    ScopedSubscription timelineStopped;
    // The same type as the member that the rank upgrade screen fills in its OnDefined from the
    // localization, rarity, location bonus, tier and rank registries. This class declares a need
    // for the same five.
    Ref<RankBonusVisuals> bonusVisuals;

    // Each need and handle above is listed, apart from currentStarRevealTimeline. That one,
    // timelineStopped and bonusVisuals stay out of the list, so a new member has to be placed
    // knowingly in one group or the other.
    ORVANE_FIELDS(rankVisualRegistry, localizationProvider, reputationRestrictionsProvider, globalMapNodeRegistry,
                  globalMapNodeRankRegistry, locationVisualRegistry, locationBonusesPreviewPresetRegistry,
                  locationBonusRegistry, locationRankBonusesProvider, rarityProvider, tierVisualRegistry, viewToggler,
                  keyBonuses, otherBonuses, timeline, rankStarRoots, rankStarImages, progressStarRevealTimelines,
                  starProgressIndicatorsContainer, closeButton)
    ORVANE_METHODS(Back, RevealNewStar)
};

} // namespace Orvane::Client::GlobalMap
