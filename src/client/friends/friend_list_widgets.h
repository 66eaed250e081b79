#pragma once

#include <optional>
#include <string>

#include "core/ids/user_id.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/math/color.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/classes/active_class.h"
#include "state/classes/player_class_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_state.h"
#include "ui/core/ui_component.h"

namespace Orvane::Battle {
struct ClassVisualRegistry;
struct LeaderboardsState;
struct LeaderboardVisualRegistry;
struct UIGeneralRegistry;
class UnitClassUIComponent;
} // namespace Orvane::Battle

namespace Orvane::Configuration {
class ILocalizationProvider;
} // namespace Orvane::Configuration

namespace Orvane::Rules {
struct RankVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Friends {

// What every entry of the friend list's window needs to draw a player.
struct FriendListContext final : virtual Object {
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Ref<Battle::UIGeneralRegistry> UIGeneralRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Handle<Core::ITimeProvider> TimeProvider;

    int OfflineTimeLimit() const;
};

using UserAction = Callback<void(Core::UserId)>;
using ShowInfoAction = Callback<void(Core::UserId, const Canvas::RectTransform&)>;

struct PlayerInfoCurrentState {
    bool IsActive = false;
    // None while the player is not known yet.
    std::optional<std::string> UnitName;
    Rules::ActiveClass ClassData;
    DateTime LastOnlineTime;
    std::optional<int> LeaderboardRank;
    Ref<FriendListContext> Context;
};

struct PlayerInfoInternalState {
    bool IsOnline = false;
    int OfflineTimeSec = 0;
};

// A player's name, class and whether they are online, or how long they have been away, to the second.
class PlayerInfoUIComponent final : public UI::UIComponent<PlayerInfoCurrentState, PlayerInfoInternalState> {
public:
    // For a player who has never been seen online.
    static constexpr int DefaultOfflineTime = 3628800;

private:
    void OnStateChanges() override;
    void OnFrame() override;
    void OnRender() override;

    Handle<Battle::UnitClassUIComponent> unitClassUIComponent;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> statusText;
    Handle<Canvas::Image> statusIcon;
    Color onlineColor = Color(1, 1, 1, 1);
    Color offlineColor = Color(1, 1, 1, 1);
    Core::UILocalizationId onlineTextId;
    Core::UILocalizationId offlineTextId;
    Core::UILocalizationId loadingTextId;

    ORVANE_FIELDS(unitClassUIComponent, nameText, statusText, statusIcon, onlineColor, offlineColor, onlineTextId,
                  offlineTextId, loadingTextId)
};

struct FriendListItemCurrentState {
    Core::UserId UserId;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::LastOnlineTimeState> LastOnlineTimeState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    bool IsActive = false;
    // A friend who is in the player's party already is not asked again.
    bool IsInParty = false;
    UserAction InviteToParty;
    UserAction StartPrivateChat;
    ShowInfoAction ShowInfo;
    Ref<FriendListContext> Context;
};

// A friend, with the buttons to chat, to ask into the party and to open the card.
class FriendListItemUIComponent final : public UI::UIComponent<FriendListItemCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnShowInfo();

    Handle<PlayerInfoUIComponent> playerInfoUIComponent;
    Handle<Canvas::Button> chatButton;
    Handle<Canvas::Button> inviteButton;
    Handle<Canvas::Button> showInfoButton;

    ORVANE_FIELDS(playerInfoUIComponent, chatButton, inviteButton, showInfoButton)
};

struct FriendInviteItemCurrentState {
    Core::UserId UserId;
    bool IsIncoming = false;
    std::optional<std::string> UnitName;
    Rules::ActiveClass ClassData;
    DateTime LastOnlineTime;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    bool IsActive = false;
    UserAction Accept;
    UserAction Cancel;
    ShowInfoAction ShowInfo;
    Ref<FriendListContext> Context;
};

// A request, or a player met in battle: accept (or invite) where it may be, and cancel (or forget).
class FriendInviteItemUIComponent final : public UI::UIComponent<FriendInviteItemCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnShowInfo();

    Handle<PlayerInfoUIComponent> playerInfoUIComponent;
    Handle<Canvas::Button> cancelButton;
    Handle<Canvas::Button> acceptButton;
    Handle<Canvas::Button> showInfoButton;
    Handle<SceneObject> waitIcon;

    ORVANE_FIELDS(playerInfoUIComponent, cancelButton, acceptButton, showInfoButton, waitIcon)
};

} // namespace Orvane::Client::Friends

ORVANE_DESCRIBED_ONCE(Orvane::Client::Friends::PlayerInfoUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Friends::FriendListItemUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Friends::FriendInviteItemUIComponent)
