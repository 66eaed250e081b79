#pragma once

#include <vector>

#include "battle/render/presentation/presentation_states.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/flow/location_exit_operation.h"
#include "model/global_map/global_map_markers.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "model/shop/shop_events.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "rules/availability/availability_service.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "rules/shop/config/offer_registries.h"
#include "rules/shop/config/special_offer_registries.h"

namespace Orvane::Client::MatchFlow {
class LocationExitService;
}

namespace Orvane::Client::Shop {

// Presents a special offer that has just been activated: the first of its offers on sale opens in the offer's window,
// first in the queue of screens, and only its own cross closes it. It waits while the player fights or a step of the
// tutorial is on screen, and opens as soon as neither holds; a later activation of a higher priority takes its place.
class ShopSpecialOfferActivationPreviewController final : public ObjectComponent, public Model::ILocationExitOperation {
public:
    int Priority() const override { return Model::LocationExitPriorities::ShopSpecialOfferPreview; }
    bool Interrupt() const override;
    void ExecuteLocationExit() override { AskShowFromQueue(); }

    int QueuedCount() const { return static_cast<int>(queue.size()); }

private:
    void Init() override;
    void OnSpecialOfferActivated(const Model::ShopSpecialOfferActivated& activated);
    void OnAttackTargetChanged(const StateChanged<Battle::PlayerAttackTargetState>& changed);
    void OnTutorialStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>& changed);
    void OnScreenChanged(const StateChanged<Model::ScreenState>& changed);
    void OnNotificationChanged(const StateChanged<Model::NotificationState>& changed);
    void OnLocationExitService(const MatchFlow::LocationExitService& service);
    void AskShowFromQueue();
    bool CanShowOffer() const;
    bool IsAnyTutorialsShown() const;
    bool TryShowOffer(const Rules::SpecialOfferActivationPreviewEntry& entry);
    void ShowOffer(Core::ShopOfferConfigId offer);

    Need<IStore> store;
    Need<Rules::IAvailabilityService> availabilityService;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::ShopSpecialOfferActivationPreviewRegistry> previewRegistry;
    Need<Rules::ShopOfferAvailabilityRegistry> offerRules;
    Need<Rules::TutorialStepRegistry> tutorialSteps;
    Need<Battle::PlayerAttackTargetState> attackTarget;
    Need<Model::ActiveTutorialStepsState> activeTutorialSteps;
    Need<Model::NotificationState> notificationState;
    Need<Model::ScreenState> screenState;
    Need<Model::UIStateQueueState> uiStateQueue;
    Optional<MatchFlow::LocationExitService> locationExitService;
    Optional<Model::GlobalMapIsActive> globalMapIsActive;
    std::vector<const Rules::SpecialOfferActivationPreviewEntry*> queue;
    bool registeredForExit = false;

    ORVANE_FIELDS(store, availabilityService, timeProvider, previewRegistry, offerRules, tutorialSteps, attackTarget,
                  activeTutorialSteps, notificationState, screenState, uiStateQueue, locationExitService,
                  globalMapIsActive)
    ORVANE_HANDLERS(OnSpecialOfferActivated, OnAttackTargetChanged, OnTutorialStepsChanged, OnScreenChanged,
                    OnNotificationChanged, OnLocationExitService)
};

} // namespace Orvane::Client::Shop
