/*
 * Shows the party's members as a set of items and lets the player leave the party or join its
 * battle. The root component passes the members and the registries from its state to the
 * container, which updates one view per member up to a limit; each item then feeds its class,
 * health, shield, name and location views. Clicks travel the other way: an item calls OnClick with
 * its rect and user id, and the root loads that member's data for a tooltip. Joining and loading
 * are coroutines, so they hold a reference to the component and test IsAlive before they show
 * anything.
 */
#include "client/party/custom_party_screen.h"

#include "battle/render/hud/unit_ui/health_bars.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/hud/unit_ui/unit_ui_utils.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "client/dialogs/popups.h"
#include "client/party/custom_party_localization.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/player_tooltip_data.h"
#include "core/container/destroy_token_source.h"
#include "core/container/static_group.h"
#include "model/party/custom_party_events.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "services/party/party_services.h"
#include "services/ratings/rating_provider.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/meta_store/meta_store_service.h"
#include "ui/images/content_image.h"
#include "ui/notifications/loading_notification.h"
#include "ui/screens/screen_groups.h"

namespace Orvane::Client::Party {
namespace {

// Gives an empty handle when the group is not a screen group, because the pointer form of
// dynamic_cast yields null instead of throwing.
Handle<GroupComponent> ScreenGroupOf(GroupComponent& group) {
    auto* screenGroup = dynamic_cast<UI::ScreenGroup*>(&group);
    return screenGroup ? Handle<GroupComponent>(screenGroup) : Handle<GroupComponent>();
}

} // namespace

// A maze has no icon of its own: it is a battle like a raid.
const AssetReference& CustomPartyMemberLocationUIComponent::IconOf(const Rules::LocationEntry& location) const {
    // Has no default case, so a match type added later reaches the throw below instead of quietly
    // getting a wrong icon.
    switch (location.MatchType) {
    case Rules::MatchType::Solo:
    case Rules::MatchType::Hub:
        return homeLocationIcon;
    case Rules::MatchType::Raid:
    case Rules::MatchType::Maze:
        return battleLocationIcon;
    case Rules::MatchType::Farm:
        return farmLocationIcon;
    }
    throw ArgumentException("Unknown location match type {0}", static_cast<int>(location.MatchType));
}

void CustomPartyMemberLocationUIComponent::OnRender() {
    // The icon is for members who are elsewhere. An unknown location hides it too, even for a
    // member on the global map, and this check is what lets the line below dereference Location.
    const bool isVisible = !currentState.OnSameLocation && currentState.Location;
    toggler->SetVisible(isVisible);
    if (!isVisible) {
        return;
    }
    // The global map is tested first and wins over the match type: a member on the map gets the
    // home icon even if the location held for them is a raid.
    image->SetReference(currentState.OnGlobalMap ? homeLocationIcon : IconOf(*currentState.Location));
}

void CustomPartyMemberUIComponent::OnCreate() {
    selectButton->OnClick.Subscribe(this, &CustomPartyMemberUIComponent::OnSelect);
}

void CustomPartyMemberUIComponent::OnSelect() {
    // The callback comes from the container's state and may be empty; a click then does nothing.
    if (currentState.OnClick) {
        currentState.OnClick(*rootRect, currentState.UserId);
    }
}

void CustomPartyMemberUIComponent::OnStateChanges() {
    const CustomPartyMemberState& member = currentState.MemberState;
    UI::UpdateComponent(unitClassUIComponent, {.ClassId = member.Class.Id,
                                               .ClassRank = member.Class.Rank,
                                               .ClassLevel = member.Class.Level,
                                               .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                               .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                               .RankVisualRegistry = currentState.RankVisualRegistry});
    const auto [health, maxHealth] = Battle::UnitUIUtils::GetHealth(member.HealthState);
    // The first pass sets the bar without animation, as there is no earlier value to move from.
    // With health going 80, then 60 out of 100, the 80 appears at once and the 60 is animated. A
    // previous maximum of 0 also counts as nothing shown yet.
    UI::UpdateComponent(healthBarComponent, {.IsAnimated = isInitialized && shownMaxHealth != 0,
                                             .CurrentValue = health,
                                             .MaxValue = maxHealth,
                                             .CurrentStageValue = member.HealthState.CurrentHealthStage,
                                             .PlayerState = currentState.PlayerState});
    // Read after the health bar's update. While that bar is disabled or inactive in the hierarchy,
    // the shield changes without animation as well.
    const bool isHealthBarOn = healthBarComponent->IsEnabled() && healthBarComponent->Owner().IsActiveInHierarchy();
    // The shield is drawn on the scale of health.
    UI::UpdateComponent(unitEnergyShieldBarComponent,
                        {.IsAnimated = isInitialized && shownMaxShield != 0 && isHealthBarOn,
                         .CurrentValue = member.HealthState.EnergyShield,
                         .MaxValue = maxHealth,
                         .CurrentStageValue = member.HealthState.CurrentHealthStage,
                         .PlayerState = currentState.PlayerState});
    UI::UpdateComponent(unitNameUIComponent)->UnitName = FixedString128Bytes(member.Name);
    // Without a registry the location is null, and the location view then hides its icon.
    UI::UpdateComponent(locationUIComponent,
                        {.OnSameLocation = currentState.OnSameLocation,
                         .OnGlobalMap = member.LocationState.OnGlobalMap,
                         .Location = currentState.LocationRegistry
                                         ? currentState.LocationRegistry->TryGet(member.LocationState.LocationId)
                                         : nullptr});
    // Recorded after the bars were updated, because IsAnimated has to see the values of the
    // previous pass. Set any earlier, these would make the first pass animate.
    shownMaxHealth = maxHealth;
    shownMaxShield = maxHealth;
    isInitialized = true;
}

void CustomPartyMemberUIComponent::OnRender() {
    classExperiencePremiumIndicator->SetActive(currentState.MemberState.Class.IsExperiencePremiumActive);
    // A member with no health left is marked as dead; a negative value counts the same as zero.
    deadIcon->SetActive(currentState.MemberState.HealthState.CurrentHealth <= 0);
    micIcon->SetActive(false);
}

void CustomPartyMembersContainerUIComponent::OnStateChanges() {
    // Without a members state the container asks for zero item views.
    if (!currentState.PartyState) {
        GetOrCreateItemViews(0);
        return;
    }
    const auto& members = currentState.PartyState->MemberStates;
    // Members beyond maxMembersCount get no view. With six members and a limit of four, the loop
    // fills views 0 to 3 and breaks on the fifth, which keeps index within the views asked for.
    const int count = std::min(members.Count(), maxMembersCount);
    GetOrCreateItemViews(count);
    const State::PlayerLocationState* player =
        currentState.PlayerLocationState ? currentState.PlayerLocationState.State.Get() : nullptr;
    int index = 0;
    for (const auto& [userId, member] : members) {
        if (index == count) {
            break;
        }
        const CustomPartyMemberLocationState& where = member.LocationState;
        // With the player on the global map, only members who are also on it are in the same
        // place, and location ids are ignored. Otherwise the ids must match and the member must
        // not be on the map: a player in location 7 and a member with id 7 but OnGlobalMap set are
        // apart. With no player location known, nobody counts as being in the same place.
        bool onSameLocation = false;
        if (player && player->IsGlobalMapActive) {
            onSameLocation = where.OnGlobalMap;
        } else if (player) {
            onSameLocation = where.LocationId == player->CurrentLocationId && !where.OnGlobalMap;
        }
        UI::UpdateComponent(views[index++], {.UserId = userId,
                                             .MemberState = member,
                                             .IsKeysLocation = false,
                                             .OnSameLocation = onSameLocation,
                                             .OnClick = currentState.OnClick,
                                             .FractionVisualRegistry = currentState.FractionVisualRegistry,
                                             .ClassConfigRegistry = currentState.ClassRegistry,
                                             .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                             .RoleVisualRegistry = currentState.RoleVisualRegistry,
                                             .EffectVisualConfigRegistry = currentState.EffectVisualConfigRegistry,
                                             .LocationRegistry = currentState.LocationRegistry,
                                             .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                             .RankVisualRegistry = currentState.RankVisualRegistry,
                                             .PlayerState = currentState.PlayerState});
    }
}

void CustomPartyRootUIComponent::OnCreate() {
    // The item hands over a const rect, while OnMemberClick takes a Ref to a mutable one that it
    // still needs after its loads, hence the cast. OnStateChanges does not assign OnClick, so this
    // is the place that sets it.
    UI::UpdateComponent(membersContainer)->OnClick = {
        this, [this](const Canvas::RectTransform& rect, Core::UserId id) {
            OnMemberClick(Ref<Canvas::RectTransform>(const_cast<Canvas::RectTransform*>(&rect)), id);
        }};
    leaveButton->OnClick.Subscribe(this, &CustomPartyRootUIComponent::OnLeaveClick);
    joinButton->OnClick.Subscribe(this, &CustomPartyRootUIComponent::OnJoinClick);
    // A panel whose object first comes on once the members are known, as the row beside a location's task does, has
    // rendered itself shown by now: it starts hidden only when that render did not show it.
    viewToggler->ForceSetVisible(IsShown());
}

bool CustomPartyRootUIComponent::IsShown() const {
    // A missing state hides the panel just as an empty member list or an unfinished tutorial step
    // does. OnCreate and OnRender share this test, so both agree on visibility.
    const bool hasMembers = currentState.MembersState && !currentState.MembersState->MemberStates.empty();
    return hasMembers && currentState.TutorialState && State::IsStepComplete(*currentState.TutorialState, stepToUnlock);
}

void CustomPartyRootUIComponent::OnStateChanges() {
    // Without a player location the default id is looked up instead.
    const Core::LocationId current =
        currentState.PlayerLocationState ? currentState.PlayerLocationState->CurrentLocationId : Core::LocationId();
    Core::LocationId memberLocation;
    {
        const auto edit = UpdateInternalState();
        // Null for an id that the registry does not know; IsInGroupLocation then answers false.
        edit->Location = locationRegistry->TryGet(current);
        // Worked out here and stored, so that OnRender can decide on the join button without going
        // through the members.
        edit->IsAnyoneInBattle = currentState.MembersState &&
                                 CustomPartyMembersUtils::AnyMemberInGroupLocation(*currentState.MembersState,
                                                                                   *locationRegistry, memberLocation);
    }
    const auto members = UI::UpdateComponent(membersContainer);
    // An unset ticket is passed on as nullopt instead of being dereferenced.
    members->BattleTicket = battleTicket ? std::optional(*battleTicket) : std::nullopt;
    members->PartyState = currentState.MembersState;
    members->ActivityKeysState = currentState.ActivityPointsState;
    members->PlayerLocationState = currentState.PlayerLocationState;
    members->UIGeneralRegistry = uIGeneralRegistry.Lock();
    members->RankVisualRegistry = rankVisualRegistry.Lock();
    members->FractionVisualRegistry = fractionVisualRegistry.Lock();
    members->ClassRegistry = classRegistry.Lock();
    members->ClassVisualRegistry = classVisualRegistry.Lock();
    members->RoleVisualRegistry = roleVisualRegistry.Lock();
    members->EffectVisualConfigRegistry = effectVisualConfigRegistry.Lock();
    members->LocationRegistry = locationRegistry.Lock();
    members->LeaderboardVisualRegistry = leaderboardVisualRegistry.Lock();
    members->PlayerState = currentState.PlayerState;
}

void CustomPartyRootUIComponent::OnRender() {
    const bool isShown = IsShown();
    viewToggler->SetVisible(isShown);
    if (!isShown) {
        return;
    }
    // The panel's visibility follows the members state, but the buttons follow the party state.
    // Members can therefore be on show with both buttons hidden.
    const bool inParty = currentState.PartyState && Model::HasMembers(*currentState.PartyState);
    leaveButton->Owner().SetActive(inParty);
    // Joining makes sense only from outside: a member is in a group location and the player is
    // not. Once the player is in a raid location the button goes away, even if others are still
    // fighting.
    joinButton->Owner().SetActive(inParty && !IsInGroupLocation() && internalState.IsAnyoneInBattle);
}

bool CustomPartyRootUIComponent::IsInGroupLocation() const {
    // The global map takes precedence over the stored location: a player on the map is not in a
    // group location, whatever CurrentLocationId says.
    if (!currentState.PlayerLocationState || currentState.PlayerLocationState->IsGlobalMapActive) {
        return false;
    }
    return internalState.Location && Rules::IsRaidLocation(*internalState.Location);
}

void CustomPartyRootUIComponent::OnLeaveClick() {
    // In a raid location nothing is sent; the player gets a text that explains the refusal. The
    // check is made at the click, as the leave button stays visible there.
    if (IsInGroupLocation()) {
        ShowTextPopup(localizationProvider->GetLocalizedString(inBattleTextId));
        return;
    }
    Send<StaticGroup>(Model::TryLeaveCustomParty{.IsImmediately = false});
}

void CustomPartyRootUIComponent::OnJoinClick() {
    // JoinAsync holds a loading scope until its answer arrives, so a second click in that time is
    // dropped here. Other loading under way in the same store blocks the click too.
    if (UI::LoadingNotificationScope::IsActive(store.Lock())) {
        return;
    }
    JoinAsync();
}

Task<> CustomPartyRootUIComponent::JoinAsync() {
    // Keeps the component's memory valid across the co_await. That does not keep it alive in the
    // scene, which is why IsAlive is tested separately before the popup.
    const Ref<CustomPartyRootUIComponent> self(this);
    // Lives as long as the coroutine, so the loading state ends on success, on refusal and on an
    // exception alike.
    const UI::LoadingNotificationScope loading(store.Lock());
    try {
        const Services::JoinMatchStatusGrpc status = co_await matchService->JoinMatchAsync();
        // Ok needs no message. Another status is a refusal and is shown as localized text.
        if (status != Services::JoinMatchStatusGrpc::Ok && IsAlive()) {
            ShowTextPopup(CustomPartyLocalizationUtils::GetLocalizedString(status, *localizationProvider));
        }
    } catch (...) {
        // OnJoinClick drops the returned task, so an exception has to end here. A call that throws
        // leaves only a log entry, without a popup.
        Log::Warning("{0}", Describe(std::current_exception()));
    }
}

void CustomPartyRootUIComponent::ShowTextPopup(const std::string& text) {
    // Without a popupSource the text is dropped without notice, for a refused leave as well as for
    // a failed join.
    if (popupSource) {
        Dialogs::TextPopupUtils::ShowTextPopup(*store, text, *popupSource, ScreenGroupOf(Group()));
    }
}

// A failed load ends the click without a card.
Task<> CustomPartyRootUIComponent::OnMemberClick(Ref<Canvas::RectTransform> rect, Core::UserId memberId) {
    const Ref<CustomPartyRootUIComponent> self(this);
    // May be empty; the load then runs with a default token.
    const Ref<IDIDestroyTokenSource> quitting = Cast<IDIDestroyTokenSource>();
    auto data = MakeRef<Tooltips::PlayerTooltipData>();
    try {
        auto [player, classes, maze] =
            co_await State::LoadStatesForUser<State::PlayerState, State::PlayerClassState, State::MazeProgressState>(
                *metaStoreService, memberId, quitting ? quitting->Token() : CancellationToken());
        // Player and class states are required for the card, but the maze state is not: it may be
        // null and is passed on as it is. The component may also have been destroyed during the
        // load.
        if (!player || !classes || !IsAlive()) {
            co_return;
        }
        data->UserId = memberId;
        data->PlayerState = player;
        data->PlayerClassState = classes;
        data->MazeProgressState = maze;
        // The ranks are requested only for the classes in the loaded state, so this call has to
        // follow the first load. If it throws, the card is not shown, although the other data had
        // arrived.
        data->LeaderboardRanks = co_await ratingProvider->GetUserRanksAsync(memberId, classes->ClassLevels.Keys());
        data->Source = PlayerInfoSource;
    } catch (...) {
        Log::Warning("{0}", Describe(std::current_exception()));
        co_return;
    }
    // Tested a second time because the component can also go away while the ranks load.
    if (IsAlive()) {
        Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(*store, data, *rect);
    }
}

} // namespace Orvane::Client::Party
