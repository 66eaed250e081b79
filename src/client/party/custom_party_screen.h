#pragma once

#include "battle/client/locations/activity_points_state.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/party/custom_party_members_state.h"
#include "configuration/localization/localization_provider.h"
#include "model/flow/flow_events.h"
#include "model/match/battle_ticket.h"
#include "model/party/custom_party_states.h"
#include "platform/base/callback.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "rules/classes/class_config_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {
struct EffectVisualConfigRegistry;
struct UIGeneralRegistry;
class UnitClassUIComponent;
class UnitHealthBarUIComponent;
class UnitNameUIComponent;
} // namespace Orvane::Battle

namespace Orvane::UI {
class ContentImage;
}

namespace Orvane::Services {
class ICustomPartyMatchService;
class RatingProvider;
} // namespace Orvane::Services

namespace Orvane::State {
class IMetaStoreService;
}

namespace Orvane::Client::Dialogs {
class TextPopupSource;
}

namespace Orvane::Client::Party {

// Told of a click on a member, with the member's rectangle.
using MemberClick = Callback<void(const Canvas::RectTransform& rect, Core::UserId memberId)>;

struct CustomPartyMemberLocationCurrentState {
    bool OnSameLocation = false;
    bool OnGlobalMap = false;
    const Rules::LocationEntry* Location = nullptr;
};

// Where a member is, when it is not where the player is: at home, in a raid or on a farm.
class CustomPartyMemberLocationUIComponent final : public UI::UIComponent<CustomPartyMemberLocationCurrentState> {
    void OnRender() override;
    const AssetReference& IconOf(const Rules::LocationEntry& location) const;

    Handle<UI::ViewToggler> toggler;
    Handle<UI::ContentImage> image;
    AssetReference battleLocationIcon;
    AssetReference farmLocationIcon;
    AssetReference homeLocationIcon;

    ORVANE_FIELDS(toggler, image, battleLocationIcon, farmLocationIcon, homeLocationIcon)
};

struct CustomPartyMemberCurrentState {
    Core::UserId UserId;
    CustomPartyMemberState MemberState;
    bool IsKeysLocation = false;
    bool OnSameLocation = false;
    MemberClick OnClick;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::RoleVisualRegistry> RoleVisualRegistry;
    Ref<Battle::EffectVisualConfigRegistry> EffectVisualConfigRegistry;
    Ref<Rules::LocationRegistry> LocationRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

// One other member: class with rank and level, health and shield, name, and where the member is.
class CustomPartyMemberUIComponent final : public UI::UIComponent<CustomPartyMemberCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnSelect();

    Handle<Canvas::RectTransform> rootRect;
    Handle<Battle::UnitClassUIComponent> unitClassUIComponent;
    Handle<Battle::UnitHealthBarUIComponent> healthBarComponent;
    Handle<Battle::UnitHealthBarUIComponent> unitEnergyShieldBarComponent;
    Handle<Battle::UnitNameUIComponent> unitNameUIComponent;
    Handle<CustomPartyMemberLocationUIComponent> locationUIComponent;
    Handle<SceneObject> micIcon;
    Handle<SceneObject> deadIcon;
    Handle<SceneObject> classExperiencePremiumIndicator;
    Handle<Canvas::Button> selectButton;
    bool isInitialized = false;
    // What the bars were last given as their maximum.
    float shownMaxHealth = 0;
    float shownMaxShield = 0;

    ORVANE_FIELDS(rootRect, unitClassUIComponent, healthBarComponent, unitEnergyShieldBarComponent, unitNameUIComponent,
                  locationUIComponent, micIcon, deadIcon, classExperiencePremiumIndicator, selectButton)
};

// The ticket, the activity points and the general registry are carried along but not shown.
struct CustomPartyMembersContainerCurrentState {
    std::optional<Model::BattleTicket> BattleTicket;
    MemberClick OnClick;
    Snapshot<CustomPartyMembersState> PartyState;
    Snapshot<Battle::ActivityPointsState> ActivityKeysState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Ref<Battle::UIGeneralRegistry> UIGeneralRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Rules::ClassConfigRegistry> ClassRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::RoleVisualRegistry> RoleVisualRegistry;
    Ref<Battle::EffectVisualConfigRegistry> EffectVisualConfigRegistry;
    Ref<Rules::LocationRegistry> LocationRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

// The first members, in the order they came, up to the places it has.
class CustomPartyMembersContainerUIComponent final
    : public UI::ContainerUIComponent<CustomPartyMembersContainerCurrentState, UI::None, CustomPartyMemberUIComponent> {
    void OnStateChanges() override;

    int maxMembersCount = 3;

    ORVANE_FIELDS(maxMembersCount)
};

struct CustomPartyCurrentState {
    Snapshot<CustomPartyMembersState> MembersState;
    Snapshot<Model::CustomPartyState> PartyState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Battle::ActivityPointsState> ActivityPointsState;
    Snapshot<State::PlayerState> PlayerState;
};

struct CustomPartyInternalState {
    // Of the player's current location; none when the registry has no entry.
    const Rules::LocationEntry* Location = nullptr;
    bool IsAnyoneInBattle = false;
};

// The other members of the player's party, or in a raid without one the players met there, with the buttons to leave
// the party and to follow a member into the raid it plays.
class CustomPartyRootUIComponent final : public UI::RootUIComponent<CustomPartyCurrentState, CustomPartyInternalState> {
public:
    static constexpr const char* PlayerInfoSource = "group";

    void OnLeaveClick();
    void OnJoinClick();
    Task<> OnMemberClick(Ref<Canvas::RectTransform> rect, Core::UserId memberId);
    bool IsInGroupLocation() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // With members to show, once the tutorial has come to the step that unlocks the panel.
    bool IsShown() const;
    Task<> JoinAsync();
    void ShowTextPopup(const std::string& text);

    Need<Rules::LocationRegistry> locationRegistry;
    // Only passed on to the members.
    Optional<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::ClassConfigRegistry> classRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    // Only passed on to the members.
    Optional<Battle::RoleVisualRegistry> roleVisualRegistry;
    // Only passed on to the members.
    Optional<Battle::EffectVisualConfigRegistry> effectVisualConfigRegistry;
    // Only passed on to the members.
    Optional<Battle::UIGeneralRegistry> uIGeneralRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Model::LoadCompleted> loaded;
    Need<State::IMetaStoreService> metaStoreService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Services::ICustomPartyMatchService> matchService;
    Need<Services::RatingProvider> ratingProvider;
    Optional<Model::BattleTicket> battleTicket;

    Handle<UI::ViewToggler> viewToggler;
    Handle<CustomPartyMembersContainerUIComponent> membersContainer;
    Handle<Canvas::Button> leaveButton;
    Handle<Canvas::Button> joinButton;
    Core::UILocalizationId inBattleTextId;
    Handle<Dialogs::TextPopupSource> popupSource;
    State::TutorialStep stepToUnlock = State::TutorialStep::VisitHomeLocation;

    ORVANE_FIELDS(locationRegistry, fractionVisualRegistry, classRegistry, classVisualRegistry, roleVisualRegistry,
                  effectVisualConfigRegistry, uIGeneralRegistry, rankVisualRegistry, leaderboardVisualRegistry, loaded,
                  metaStoreService, localizationProvider, matchService, ratingProvider, battleTicket, viewToggler,
                  membersContainer, leaveButton, joinButton, inBattleTextId, popupSource, stepToUnlock)
    ORVANE_METHODS(OnLeaveClick, OnJoinClick)
};

} // namespace Orvane::Client::Party
