/*
 * Feeds the party members' state from two sources. The first controller compares the party's
 * member list with the existing entries, loads stored states for newcomers, subscribes to their
 * changes and turns each notice into an event for one part of the entry. The second takes class,
 * health and object id from battle units and sends them when a unit's revision differs from the
 * last one recorded. Both write only by dispatching events, and change events have no effect until
 * the added event has created the entry.
 */
#include "client/party/custom_party_member_controllers.h"

#include <fmt/format.h>

#include "configuration/core/location_constant.h"
#include "core/container/destroy_token_source.h"
#include "platform/base/json/json.h"
#include "platform/base/log.h"
#include "rules/classes/class_utils.h"

namespace Orvane::Client::Party {
namespace {

// A null state gives an empty string, so a blank after its label in the warning shows which state
// was missing.
template <class T>
std::string Describe(const Ref<T>& state) {
    return state ? ToJson(*state) : std::string();
}

// Subscribing and unsubscribing both use this list, so they cover the same types. A type added
// here also needs a branch in OnStateChange, which otherwise ignores it.
std::vector<Type> FollowedStateTypes() {
    return {TypeOf<State::PlayerState>(), TypeOf<State::PlayerLocationState>(), TypeOf<State::PlayerClassState>()};
}

} // namespace

// Without a party nobody is a member, so loads and notices that finish after the party is gone are
// dropped.
bool CustomPartyMemberStatesController::IsPartyMember(Core::UserId userId) const {
    return partyState && std::ranges::find(partyState->Members, userId) != partyState->Members.end();
}

// Compares entries with the party in both directions. With entries A and B and a party of B and C,
// C is loaded, A is removed and B is left alone. A member still being loaded has no entry yet, so
// another party change in that time starts a second load.
void CustomPartyMemberStatesController::OnCustomPartyStateChanged(const StateChanged<Model::CustomPartyState>&) {
    currentMembers = membersState ? membersState->MemberStates.Keys() : std::vector<Core::UserId>();
    const std::vector<Core::UserId> members = partyState ? partyState->Members : std::vector<Core::UserId>();
    for (const Core::UserId member : members) {
        if (std::ranges::find(currentMembers, member) == currentMembers.end()) {
            OnMemberAdded(member);
        }
    }
    for (const Core::UserId member : currentMembers) {
        if (std::ranges::find(members, member) == members.end()) {
            OnMemberRemoved(member);
        }
    }
}

Task<> CustomPartyMemberStatesController::AddMemberAsync(Core::UserId id) {
    const CustomPartyMemberState member = co_await LoadMemberState(id);
    // The party may have changed, or this controller ended, during the load. A member who left
    // meanwhile had no entry for the comparison to remove, so this check is what keeps them from
    // being added. IsAlive comes first because IsPartyMember reads the controller's fields.
    if (!IsAlive() || !IsPartyMember(id)) {
        co_return;
    }
    // The entry must exist before notices can arrive, as ChangeMember skips a user without one.
    store->Dispatch(CustomPartyMemberStateAddedEvent{.UserId = id, .MemberState = member});
    // Two loads of the same member may both get here: the second replaces the entry but must not
    // subscribe again.
    if (std::ranges::find(followed, id) == followed.end()) {
        followed.push_back(id);
        subscribeService->SubscribeAsync(id, FollowedStateTypes(), Listener());
    }
}

// An entry that the battle party added has no subscription of ours to end.
void CustomPartyMemberStatesController::OnMemberRemoved(Core::UserId userId) {
    store->Dispatch(CustomPartyMemberStateRemovedEvent{.UserId = userId});
    if (std::erase(followed, userId) > 0) {
        subscribeService->UnSubscribeAsync(userId, FollowedStateTypes(), Listener());
    }
}

// The load ends only when the application quits, as the static group's destroy token then fires.
Task<CustomPartyMemberState> CustomPartyMemberStatesController::LoadMemberState(Core::UserId userId) {
    // Without a token source the load runs with a default CancellationToken.
    const Ref<IDIDestroyTokenSource> quitting = Cast<IDIDestroyTokenSource>();
    auto [player, classes, location] =
        co_await State::LoadStatesForUser<State::PlayerState, State::PlayerClassState, State::PlayerLocationState>(
            *metaStoreService, userId, quitting ? quitting->Token() : CancellationToken());
    // A missing state does not fail the load. Each one is replaced on its own below, so the member
    // still gets an entry with whatever was found.
    if (!player || !classes || !location) {
        Log::Warning("Cannot load player data {0}\nplayer:{1} class:{2} location:{3}", userId.ToString(),

                     Describe(player), Describe(classes), Describe(location));
    }
    if (!player) {
        player = MakeRef<State::PlayerState>();
        player->Name = "-";
    }
    if (!classes) {
        classes = MakeRef<State::PlayerClassState>();
        // The first configured class stands in for the missing one; with an empty registry the id
        // keeps its default value.
        if (classConfigRegistry->Count() > 0) {
            classes->CurrentClassId = (*classConfigRegistry->begin()).Id;
        }
    }
    if (!location) {
        location = MakeRef<State::PlayerLocationState>();
        location->CurrentLocationId = Configuration::LocationConstant::HomeLocationId;
    }
    // Id, rank and level all come from this one class id, whether it was loaded or filled in.
    const Core::ClassId classId = classes->CurrentClassId;
    co_return CustomPartyMemberState{
        .Name = player->Name,
        .LocationState = {.LocationId = location->CurrentLocationId, .OnGlobalMap = location->IsGlobalMapActive},
        .Class = {.Id = classId,
                  .Rank = Rules::ClassUtils::GetClassRank(*classes, classId),
                  .Level = Rules::ClassUtils::GetClassLevel(*classes, classId)},
        .HealthState = {.CurrentHealth = DEFAULT_HEALTH, .MaxHealth = DEFAULT_HEALTH}};
}

// The subscription's listener type takes the state by value.
Task<> CustomPartyMemberStatesController::OnStateChange(
    Core::UserId ownerUserId,
    Ref<IStoredState> state) { // NOLINT(performance-unnecessary-value-param)
    // A notice may still come for someone who has left the party; it is dropped, as is one without
    // a state.
    if (!IsPartyMember(ownerUserId) || !state) {
        return {};
    }
    if (const auto* player = dynamic_cast<const State::PlayerState*>(state.Get())) {
        OnPlayerStateChanged(ownerUserId, *player);
    } else if (const auto* location = dynamic_cast<const State::PlayerLocationState*>(state.Get())) {
        OnPlayerLocationChanged(ownerUserId, *location);
    } else if (const auto* classes = dynamic_cast<const State::PlayerClassState*>(state.Get())) {
        OnPlayerClassChanged(ownerUserId, *classes);
    }
    return {};
}

void CustomPartyMemberStatesController::OnPlayerStateChanged(Core::UserId userId, const State::PlayerState& state) {
    store->Dispatch(CustomPartyMemberNameChangedEvent{.UserId = userId, .Name = state.Name});
}

void CustomPartyMemberStatesController::OnPlayerLocationChanged(Core::UserId userId,
                                                                const State::PlayerLocationState& state) {
    store->Dispatch(CustomPartyMemberLocationChangedEvent{
        .UserId = userId, .LocationId = state.CurrentLocationId, .OnGlobalMap = state.IsGlobalMapActive});
}

void CustomPartyMemberStatesController::OnPlayerClassChanged(Core::UserId userId,
                                                             const State::PlayerClassState& state) {
    // The premium flag is worked out against the time at which the notice is handled.
    store->Dispatch(CustomPartyMemberClassChangedEvent{
        .UserId = userId,
        .Id = state.CurrentClassId,
        .Rank = Rules::ClassUtils::GetClassRank(state, state.CurrentClassId),
        .Level = Rules::ClassUtils::GetClassLevel(state, state.CurrentClassId),
        .IsExperiencePremiumActive = Rules::ClassUtils::IsExperiencePremiumActive(state, timeProvider->Current())});
}

void CustomPartyMemberStatesUpdateController::OnUniStatesChanged(const StateChanged<Battle::UnitStates>&) {
    if (!membersState || !battleParty) {
        return;
    }
    for (const Relay::NetworkObjectId& id : battleParty->Members) {
        Battle::UnitState unit;
        // A unit whose user has no entry must not go further: AskUpdateUserState would record its
        // revision while the change events did nothing, and the same revision would be skipped
        // once the entry existed.
        if (unitStates->TryGetValue(id, unit) && membersState->MemberStates.Contains(unit.UserId)) {
            AskUpdateUserState(id, unit);
        }
    }
}

void CustomPartyMemberStatesUpdateController::AskUpdateUserState(const Relay::NetworkObjectId& id,
                                                                 const Battle::UnitState& state) {
    // A user without a record counts as revision 0. Revisions 3, 3, 4 send updates for the first
    // and the third. The test is for equality, so a lower revision is sent too.
    if (userStateRevisions.GetOrDefault(state.UserId, 0) == state.Revision) {
        return;
    }
    userStateRevisions.Set(state.UserId, state.Revision);
    const Rules::ActiveClass& unitClass = state.ClassData;
    store->Dispatch(
        CustomPartyMemberClassChangedEvent{.UserId = state.UserId,
                                           .Id = unitClass.Id,
                                           .Rank = unitClass.Rank,
                                           .Level = unitClass.Level,
                                           .IsExperiencePremiumActive = unitClass.IsExperiencePremiumActive},
        CustomPartyMemberHealthChangedEvent{.UserId = state.UserId,
                                            .Health = state.HealthState.CurrentHealth,
                                            .MaxHealth = state.HealthState.MaxHealth,
                                            .EnergyShield = state.HealthState.EnergyShield},
        CustomPartyMemberObjectIdChangedEvent{.UserId = state.UserId, .ObjectId = id});
}

} // namespace Orvane::Client::Party
