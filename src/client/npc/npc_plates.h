#pragma once

#include <optional>
#include <string>

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/unit_ui/own_widget_scale.h"
#include "client/minimap/minimap_icon_config.h"
#include "client/notifiers/notifiers.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/time/time_provider_interface.h"
#include "model/match/match_is_loading.h"
#include "model/npcs/npc_messages_state.h"
#include "platform/canvas/text.h"
#include "rules/client_core/npc_registries.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/togglers.h"

namespace Orvane::Client::Npc {

class NpcIdProvider;
class NpcShopPresetDialogueOptionsProvider;
class DialogueOrchestratorService;
class NpcInteractionDialogueCreateService;

struct NpcMessageCurrentState {
    Snapshot<Model::NpcsMessageState> NpcsMessageState;
};

struct NpcMessageInternalState {
    const Battle::ChatVisualEntry* ChatVisualEntry = nullptr;
};

// The speech bubble over a character: its last line, for the show time of chat bubbles.
class NpcMessageRootUIComponent final : public UI::RootUIComponent<NpcMessageCurrentState, NpcMessageInternalState> {
public:
    void UpdateComponent(const Handle<Battle::UnitMessageUIComponent>& component);

private:
    void OnDefined() override;
    void OnStateChanges() override;

    Need<NpcIdProvider> npcProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Battle::ChatVisualRegistry> chatVisualRegistry;
    Need<Rules::NpcVisualRegistry> npcVisualRegistry;
    Handle<UI::VisualObjectToggler> root;
    Vector3 fullOffset{0, 2.6f, 0};
    Vector3 partialOffset{0, 2.1f, 0};
    Handle<Battle::UnitMessageUIComponent> messageComponent;

    ORVANE_FIELDS(npcProvider, timeProvider, chatVisualRegistry, npcVisualRegistry, root, fullOffset, partialOffset,
                  messageComponent)
};

struct NpcInGameCurrentState {
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
};

struct NpcInGameInternalState {
    bool IsActive = false;
    std::string Name;
    AssetReference Icon;
    Color IconColor{1, 1, 1, 1};
};

// The name plate over a character, with its map icon and a dot while one of its shops has news.
class NpcInGameRootUIComponent final : public UI::RootUIComponent<NpcInGameCurrentState, NpcInGameInternalState> {
public:
    bool HasNotifier() const;

private:
    void OnStateChanges() override;
    void OnRender() override;

    Need<NpcShopPresetDialogueOptionsProvider> npcShopPresetDialogueOptionsProvider;
    Need<Rules::NpcVisualRegistry> npcVisualRegistry;
    Need<Minimap::MinimapIconsRegistry> minimapIconsRegistry;
    Need<NpcIdProvider> npcIdProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::VisualObjectToggler> root;
    Handle<Canvas::Text> nameText;
    Handle<UI::ContentImage> iconImage;
    Handle<Notifiers::NotifierUIComponent> notifierUIComponent;
    Core::NotifierSectionId npcShopId;

    ORVANE_FIELDS(npcShopPresetDialogueOptionsProvider, npcVisualRegistry, minimapIconsRegistry, npcIdProvider,
                  localizationProvider, root, nameText, iconImage, notifierUIComponent, npcShopId)
};

// Keeps the plate and bubble of a character, or of a thing, square to the camera, whichever way the character faces,
// and no larger on the screen than the player's own widget wherever the character stands.
class NpcUIFacingCamera final : public Component {
    void OnLateFrame() override;

    Handle<Transform> target;
    // The camera's turn last given, so that a still camera turns nothing.
    std::optional<Quaternion> facing;
    Battle::LooksAsLargeAsTheOwnWidget size{true};

    ORVANE_FIELDS(target)
};

// Forgets the characters' lines and dialogues when the player leaves for a match.
class NpcsMessageResetController final : public ObjectComponent {
    void OnGoToMatch(const Model::MatchIsLoading&);

    Need<IStore> store;
    Need<DialogueOrchestratorService> dialogueOrchestratorService;
    Need<NpcInteractionDialogueCreateService> npcInteractionDialogueCreateService;

    ORVANE_FIELDS(store, dialogueOrchestratorService, npcInteractionDialogueCreateService)
    ORVANE_HANDLERS((OnGoToMatch, OnDefined))
};

} // namespace Orvane::Client::Npc
