#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/chat/chat_state.h"
#include "model/user/user_storage.h"
#include "platform/audio/event_reference.h"
#include "state/settings/settings_state.h"
#include "ui/sound/base_sound_controller.h"

// What follows the lines that the channel controllers add: the viewed marks, the bubbles over units and the sounds.
namespace Orvane::Client::Chat {

// Keeps the selected channel viewed while the panel is open, so that only channels changed out of sight get a dot.
class ChatNotifiersController final : public ObjectComponent {
    void OnChatStateChanged(const StateChanged<Model::ChatState>& stateChanged);
    void OnChatExpanded(const Model::ChatExpandedChangedEvent& expanded);
    void SetChannelViewed(Core::ChatChannelId chatChannelId);

    Need<IStore> store;
    Need<Model::ChatState> chatState;

    ORVANE_FIELDS(store, chatState)
    ORVANE_HANDLERS(OnChatStateChanged, OnChatExpanded)
};

// A player's line over that player's unit in the battle, when the unit is the sender's.
class NewChatMessagesController final : public ObjectComponent {
    void OnMessageReceived(const Model::ChatMessageAddedEvent& added);

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Battle::UnitStates> unitStates;
    Battle::UnitState unitState;

    ORVANE_FIELDS(store, timeProvider, unitStates)
    ORVANE_HANDLERS(OnMessageReceived)
};

// The sound of a line sent and of a line received; the global channel's only while its sound is on in the settings.
class ChatSoundController final : public UI::BaseSoundController {
    void OnNewMessage(const Model::ChatMessageAddedEvent& added);

    Need<Model::IUserIdProvider> provider;
    Need<State::SettingsState> settingsState;
    Core::ChatChannelId globalChatId;
    Audio::EventReference newMessageRef;
    Audio::EventReference sendMessageRef;

    ORVANE_FIELDS(provider, settingsState, globalChatId, newMessageRef, sendMessageRef)
    ORVANE_HANDLERS(OnNewMessage)
};

} // namespace Orvane::Client::Chat
