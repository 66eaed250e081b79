/*
 * Declares the step that shows the first scene and the loader that picks a location for it. The
 * activator sees the loader only through Model::IFirstLocationLoader, so the two are joined by the
 * container and not by a direct reference. What they need is listed in their constructors,
 * including values that are wanted only for having been produced. Control runs one way, from
 * ActivateAsync to LoadAsync and from there to match making or the match switcher.
 */
#pragma once

#include <optional>

#include "client/privacy/privacy_accept_check.h"
#include "client/shop_offers/shop_offers_pool.h"
#include "core/container/activator.h"
#include "model/connection/reconnect_service_interface.h"
#include "model/flow/first_location_loader.h"
#include "model/flow/scene_loader_interfaces.h"
#include "model/flow/scene_loading.h"
#include "model/match/match_switcher.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/armor_set_registry.h"
#include "rules/locations/location_registry.h"
#include "services/party/party_services.h"
#include "services/quests/quest_service.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client {

// Shows the first scene once the server and the privacy terms are settled: the class selection for a player without
// a class, and otherwise the first location.
class FirstSceneActivator final : public IDependencyActivator, public IDependencyActivatorProgress {
public:
    // The first scene has loaded.
    class Completed final : public Data {};

    // The last parameter only orders the start; the class has no field for it.
    FirstSceneActivator(Ref<State::PlayerClassState> playerClassState, Ref<Model::IFirstLocationLoader> locationLoader,
                        Ref<Model::IClassSelectionLoader> classSelectionLoader,
                        Ref<Privacy::PrivacyAcceptCheckActivator::Completed> privacyAccepted);

    // Awaits one of the two loaders and then registers Completed. If the loader throws, Completed
    // is not registered and progress stays at 0.
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Game Scene"; }
    // Jumps from 0 to 1 when the chosen loader returns, with no steps between.
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.01f; }

private:
    Ref<State::PlayerClassState> playerClassState;
    Ref<Model::IFirstLocationLoader> locationLoader;
    Ref<Model::IClassSelectionLoader> classSelectionLoader;
    float progress = 0;
};

// Where a player with a class goes first: the tutorial, a battle to rejoin, or the location they were last in.
class FirstLocationLoader final : public Model::IFirstLocationLoader {
public:
    FirstLocationLoader(Ref<IStore> store, Ref<State::PlayerLocationState> playerLocationState,
                        Ref<State::PlayerClassState> playerClassState, Ref<State::TutorialState> tutorialState,
                        Ref<Rules::LocationRegistry> locationRegistry, Ref<Rules::ArmorSetRegistry> armorSetRegistry,
                        Ref<Rules::ClassConfigRegistry> classConfigRegistry, Ref<ShopOffersPool> shopOffersPool,
                        Ref<Model::DownloadCompleted> downloadCompleted, Ref<Services::IQuestService> questService,
                        Ref<Model::IReconnectService> reconnectService,
                        Ref<Services::ICustomPartyGroupService> customPartyGroupService,
                        Handle<GroupComponent> targetGroup, Ref<Model::IMatchSwitcher> matchSwitcher);

    // Returns once the choice has been handed on: the request is sent or the match switch started,
    // and neither is waited for. Completed therefore follows the hand-over, not the end of the
    // match making.
    Task<> LoadAsync(CancellationToken cancellation) override;

    // Yields nothing both when no previous connection is stored and when the attempt brings back
    // no client. The match type is only copied into the result and has no influence on the
    // attempt.
    Task<std::optional<Model::GoToMatch>> TryReconnectAsync(Rules::MatchType matchType, CancellationToken cancellation);
    // Finishes at once for a player who was not in a party.
    Task<> RejoinGroupAsync();
    // Puts the player back at the start of the tutorial.
    void ResetPlayerAndLocation();

private:
    Ref<IStore> store;
    Ref<Rules::LocationRegistry> locationRegistry;
    Ref<Rules::ArmorSetRegistry> armorSetRegistry;
    Ref<Rules::ClassConfigRegistry> classConfigRegistry;
    Ref<Services::IQuestService> questService;
    Ref<Model::IReconnectService> reconnectService;
    Ref<Services::ICustomPartyGroupService> customPartyGroupService;
    // A Handle where the neighbouring fields are Refs, so the loader does not own the group it
    // sends its requests to.
    Handle<GroupComponent> targetGroup;
    Ref<Model::IMatchSwitcher> matchSwitcher;
};

} // namespace Orvane::Client
