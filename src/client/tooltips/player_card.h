#pragma once

#include <memory>

#include "battle/declarations.h"
#include "client/tooltips/player_tooltip_data.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/party/custom_party_states.h"
#include "platform/base/async/task.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/canvas/rect_transform.h"
#include "rules/classes/active_class.h"
#include "rules/declarations.h"
#include "services/moderation/moderation_services.h"
#include "state/declarations.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Battle {
class UnitClassesContainerUIComponent;
struct UIGeneralEntry;
struct UIGeneralRegistry;
} // namespace Orvane::Battle
namespace Orvane::Model {
struct ChatModeratorState;
} // namespace Orvane::Model
namespace Orvane::Rules {
struct LocationEntry;
} // namespace Orvane::Rules
namespace Orvane::State {
struct FriendListState;
struct TutorialState;
} // namespace Orvane::State
namespace Orvane::Client::Party {
struct CustomPartyMembersState;
} // namespace Orvane::Client::Party

namespace Orvane::Client::Maze {
class AchievementsContainerUIComponent;
} // namespace Orvane::Client::Maze

namespace Orvane::Client::Tooltips {

// All of the local player or the client: who is in the party, where the player is, how far the tutorial went, the
// friends and requests, whether the player moderates the chat, and the player's own classes.
struct PlayerInfoTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
    Snapshot<Party::CustomPartyMembersState> CustomPartyMembersState;
    Snapshot<Model::CustomPartyState> CustomPartyState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::TutorialState> TutorialState;
    Snapshot<State::FriendListState> FriendListState;
    Snapshot<Model::ChatModeratorState> ChatModeratorState;
    Snapshot<State::PlayerClassState> PlayerClassState;
};

struct PlayerInfoTooltipInternalState {
    UI::EquatableList<Rules::ActiveClass> Classes;
    bool IsClassExperiencePremiumActive = false;
    bool IsCurrentUserChatModerator = false;
    const Rules::LocationEntry* Location = nullptr; // where the local player is; none for an unknown location
    Ref<PlayerTooltipData> TooltipData;
    bool IsActive = false;
    const Battle::UIGeneralEntry* UIGeneralEntry = nullptr;
    bool IsReportAvailable = false;
};

// The card of another player beside where the player was tapped: the name, the current class with its level, rank
// and leaderboard place, every class by rank, the maze badge and the running class experience premium. Its buttons
// invite the player into the party, ask or end a friendship, open the moderator's panel (for moderators) and the
// report panel; player information, muting and private messages only say that they are not there. Every action that
// is carried out closes the card; a refusal leaves it open with its reason below it.
class PlayerInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<PlayerInfoTooltipCurrentState, PlayerInfoTooltipInternalState> {
public:
    void OnInvitePartyClick();
    void OnAddFriendClick();
    void OnRemoveFriendClick();
    void BlockUser();
    void ReportUser();
    void OnPlayerInfoClick();
    void OnPrivateMessageClick();
    void OnMuteClick(bool muted);

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Task<> ReportUserAsync(Core::UserId userId);
    void OnReportFailed(Services::UserReportStatus status);
    bool IsPartyFull() const;
    bool IsInRaidAwayFromMap() const;
    void ShowBelow(Core::UILocalizationId textId);
    void Close();

    Need<Services::IUserReportsService> userReportsService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Battle::UIGeneralRegistry> uiGeneralRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    Handle<SceneObject> root;
    Handle<Canvas::RectTransform> viewRect;
    Handle<Battle::UnitClassesContainerUIComponent> classesContainerUIComponent;
    Handle<Battle::UnitClassUIComponent> classUIComponent;
    Handle<Maze::AchievementsContainerUIComponent> achievementsContainerUIComponent;
    Handle<Battle::UnitNameUIComponent> nameUIComponent;
    Handle<SceneObject> classExperiencePremiunmIndicator;
    Handle<Canvas::Button> inviteGroupButton;
    Handle<Canvas::Button> playerInfoButton;
    Handle<Canvas::Button> muteButton;
    Handle<Canvas::Button> unmuteButton;
    Handle<Canvas::Button> messageButton;
    Handle<Canvas::Button> addToFriendButton;
    Handle<Canvas::Button> removeFriendButton;
    Handle<Canvas::Button> blockButton;
    Handle<Canvas::Button> reportButton;
    Handle<Canvas::CanvasGroup> inviteButtonCanvasGroup;
    Core::UILocalizationId groupIsFull;
    Core::UILocalizationId leaveLocationId;
    Core::UILocalizationId completeTutorialId;
    Core::UILocalizationId notImplementedFeatureId;
    Core::UILocalizationId playerReportSomethingWentWrongId;
    Core::UILocalizationId playerReportCannotReportByTimeId;
    Core::UILocalizationId reportMinLevelNotReachedId;

    // The shown player's places, shared with the list of classes for as long as the card shows that player.
    std::shared_ptr<const OrderedMap<Core::ClassId, int>> leaderboardRanks;

    ORVANE_FIELDS(userReportsService, localizationProvider, timeProvider, locationRegistry, uiGeneralRegistry,
                  classConfigRegistry, classVisualRegistry, leaderboardVisualRegistry, rankVisualRegistry, root,
                  viewRect, classesContainerUIComponent, classUIComponent, achievementsContainerUIComponent,
                  nameUIComponent, classExperiencePremiunmIndicator, inviteGroupButton, playerInfoButton, muteButton,
                  unmuteButton, messageButton, addToFriendButton, removeFriendButton, blockButton, reportButton,
                  inviteButtonCanvasGroup, groupIsFull, leaveLocationId, completeTutorialId, notImplementedFeatureId,
                  playerReportSomethingWentWrongId, playerReportCannotReportByTimeId, reportMinLevelNotReachedId)
    ORVANE_METHODS(OnInvitePartyClick, OnAddFriendClick, OnRemoveFriendClick, BlockUser, ReportUser, OnPlayerInfoClick,
                   OnPrivateMessageClick)
};

} // namespace Orvane::Client::Tooltips

ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::PlayerInfoTooltipNotificationRootUIComponent)
