/*
 * Chooses the first scene and sends the player there. FirstSceneActivator splits players by
 * whether they have a class and hands those who do to FirstLocationLoader. The loader checks for
 * an unfinished tutorial first, then rejoins the party, then tries the previous connection, and
 * only after that asks for a location by match making. The order matters because each step that
 * succeeds in placing the player ends the method. Player state is read from the store at the
 * moment of use, not kept in fields.
 */
#include "client/start/first_scene_activator.h"

#include "client/shop_offers/shop_offers_pool.h"
#include "configuration/core/location_constant.h"
#include "core/container/group_component.h"
#include "core/store/store.h"
#include "model/connection/reconnect_service_interface.h"
#include "model/flow/scene_loader_interfaces.h"
#include "model/flow/scene_loading.h"
#include "model/match/location_requests.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/log.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/player_initialization_utils.h"
#include "rules/items/armor_set_registry.h"
#include "rules/locations/location_registry.h"
#include "services/party/party_services.h"
#include "services/quests/quest_service.h"
#include "state/classes/player_class_state.h"
#include "state/locations/locations_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client {

using Configuration::LocationConstant::HomeLocationId;
using Configuration::LocationConstant::TutorialCatacombId;

// The unnamed Completed is not stored. It is a parameter so that the activator cannot be built
// before the privacy step has produced it.
FirstSceneActivator::FirstSceneActivator(Ref<State::PlayerClassState> playerClassState,
                                         Ref<Model::IFirstLocationLoader> locationLoader,
                                         Ref<Model::IClassSelectionLoader> classSelectionLoader,
                                         Ref<Privacy::PrivacyAcceptCheckActivator::Completed>)
    : playerClassState(std::move(playerClassState)),
      locationLoader(std::move(locationLoader)),
      classSelectionLoader(std::move(classSelectionLoader)) {}

Task<> FirstSceneActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) {
    // A class id of 0 means that no class has been chosen yet.
    if (playerClassState->CurrentClassId.Value == 0) {
        co_await classSelectionLoader->LoadSceneAsync();
    } else {
        co_await locationLoader->LoadAsync(cancellation.Token());
    }
    progress = 1;
    tree.Register(MakeRef<Completed>());
}

// The unnamed parameters are not stored; asking for them makes the loader wait until they exist.
// The three player states among them are later read through the store, which gives their current
// values and not those at construction.
FirstLocationLoader::FirstLocationLoader(Ref<IStore> store, Ref<State::PlayerLocationState>,
                                         Ref<State::PlayerClassState>, Ref<State::TutorialState>,
                                         Ref<Rules::LocationRegistry> locationRegistry,
                                         Ref<Rules::ArmorSetRegistry> armorSetRegistry,
                                         Ref<Rules::ClassConfigRegistry> classConfigRegistry, Ref<ShopOffersPool>,
                                         Ref<Model::DownloadCompleted>, Ref<Services::IQuestService> questService,
                                         Ref<Model::IReconnectService> reconnectService,
                                         Ref<Services::ICustomPartyGroupService> customPartyGroupService,
                                         Handle<GroupComponent> targetGroup, Ref<Model::IMatchSwitcher> matchSwitcher)
    : store(std::move(store)),
      locationRegistry(std::move(locationRegistry)),
      armorSetRegistry(std::move(armorSetRegistry)),
      classConfigRegistry(std::move(classConfigRegistry)),
      questService(std::move(questService)),
      reconnectService(std::move(reconnectService)),
      customPartyGroupService(std::move(customPartyGroupService)),
      targetGroup(std::move(targetGroup)),
      matchSwitcher(std::move(matchSwitcher)) {}

Task<> FirstLocationLoader::LoadAsync(CancellationToken cancellation) {
    Core::LocationId current = store->Get<State::PlayerLocationState>()->CurrentLocationId;
    const bool tutorialLeft =
        store->Get<State::TutorialState>()->CompletedSteps.Contains(State::TutorialStep::VisitNeutralCapitalLocation);
    // Id 0 stands for no stored location and counts like the tutorial one. A player with either id
    // who has not completed the VisitNeutralCapitalLocation step starts the tutorial afresh; with
    // that step completed, the same id goes on to the code below. This branch returns before any
    // party or reconnect attempt.
    if ((current == TutorialCatacombId || current.Value == 0) && !tutorialLeft) {
        ResetPlayerAndLocation();
        targetGroup->Send(Model::LocationMatchMakingRequest{.LocationId = TutorialCatacombId});
        co_return;
    }

    co_await RejoinGroupAsync();

    // A stored location without an entry goes home like a battle location; with no entry to name the match type, the
    // reconnect attempt carries that of a solo battle.
    const Core::LocationId stored = current;
    const Rules::LocationEntry* entry = locationRegistry->TryGet(current);
    const Rules::MatchType matchType = entry ? entry->MatchType : Rules::MatchType::Solo;
    // Only the fallback changes here, not the reconnect attempt. A player stored in a battle of
    // type T still tries to reconnect with T, and goes home if that fails. A player stored in a
    // known location that is no battle keeps it as the fallback.
    if (!entry || Rules::IsBattle(*entry)) {
        current = HomeLocationId;
    }

    const std::optional<Model::GoToMatch> match = co_await TryReconnectAsync(matchType, cancellation);
    if (match) {
        // The switch is started but not awaited, so LoadAsync ends while it may still be under
        // way.
        matchSwitcher->GoToMatchAsync(*match);
        co_return;
    }
    // The two differ only when the fallback above replaced the stored location by home, so an
    // ordinary return to a peaceful location logs nothing.
    if (current != stored) {
        Log::Info("No seat in {0} was kept to return to, so the start is at home", stored);
    }
    targetGroup->Send(Model::LocationMatchMakingRequest{.LocationId = current});
}

Task<std::optional<Model::GoToMatch>> FirstLocationLoader::TryReconnectAsync(Rules::MatchType matchType,
                                                                             CancellationToken cancellation) {
    const std::optional<Model::PreviousConnection> previous = reconnectService->TryGetPreviousConnection();
    if (!previous) {
        co_return std::nullopt;
    }
    const Model::ReconnectResult result = co_await reconnectService->ReconnectAsync(*previous, cancellation);
    if (!result.Client) {
        // The failed connection is forgotten, so a later start does not try it again.
        reconnectService->ClearConnections();
        co_return std::nullopt;
    }
    // The location, tier and rank come from the saved connection, not from the location state,
    // while the match type is the caller's. MatchId has 16 bits, so it holds room ids up to 65535.
    co_return Model::GoToMatch{
        .LocationId = previous->LocationId,
        .LocationTier = previous->LocationTier,
        .LocationRank = previous->LocationRank,
        .NetworkClient = result.Client,
        .MatchId = static_cast<std::uint16_t>(previous->ConnectionParams.RoomId),
        .MatchType = matchType,
        .MatchMakingSearchType = Rules::MatchMakingSearchType::Solo,
    };
}

Task<> FirstLocationLoader::RejoinGroupAsync() {
    if (!reconnectService->WasInParty()) {
        co_return;
    }
    // Losing the party must not stop the start, so a standard exception is logged and LoadAsync
    // goes on to the reconnect attempt.
    try {
        co_await customPartyGroupService->RejoinGroupAsync();
    } catch (const std::exception& exception) {
        Log::Warning("Could not rejoin group: {0}", exception.what());
    }
}

// Everything here is dispatched before the caller sends its match making request, so the tutorial
// location is entered with the reset state. The class is left as it is.
void FirstLocationLoader::ResetPlayerAndLocation() {
    store->Dispatch(State::LocationResetEvent{.LocationId = TutorialCatacombId});
    questService->ResetAllQuests();
    store->Dispatch(State::TargetQuestChangedEvent{.QuestId = {}});
    store->Dispatch(State::TutorialsResetEvent{});
    store->Dispatch(InitializeState(MakeRef<Model::ActiveTutorialStepsState>(), 0));
    store->Dispatch(InitializeState(MakeRef<Model::ActiveTutorialInteractionAreasState>(), 0));
    store->Dispatch(State::LifeStatusChangedEvent{.Status = State::LifeStatus::Alive});
    // The class id is read from the store at this point, and it selects the start inventory
    // together with the two registries.
    Rules::PlayerInitializationUtils::InitializePlayerStartInventory(
        *store, store->Get<State::PlayerClassState>()->CurrentClassId, *armorSetRegistry, *classConfigRegistry);
}

} // namespace Orvane::Client
