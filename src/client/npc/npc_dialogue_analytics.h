/*
 * Declares a controller that is woken by screen changes alone and reads the dialogue state when
 * one comes; a new dialogue under an unchanged screen does not wake it.
 */
#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/screens/screen_state.h"

namespace Orvane::Client::Npc {

// Tells analytics which dialogues the player was shown.
class NpcDialogueAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnScreenChanged(const StateChanged<Model::ScreenState>&);

    Need<Model::NPCDialogueState> dialogueState;
    Need<Model::ScreenState> screenState;
    Optional<Model::SelectedNpcShopState> selectedNpcShopState;
    // The screen seen at the previous change. It starts as None, so a first change to the dialogue
    // screen counts as an opening.
    Rules::ScreenType lastScreen = Rules::ScreenType::None;

    ORVANE_FIELDS(dialogueState, screenState, selectedNpcShopState)
    ORVANE_HANDLERS(OnScreenChanged)
};

} // namespace Orvane::Client::Npc
