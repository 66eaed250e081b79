/*
 * Connects one altar in the world to the shared state. An interaction selects its id and opens the
 * screen, while the visual switches between two roots by the chance stored under the same id.
 */
#include "client/altar/altar_interaction.h"

#include "model/rewards/reward_screen_states.h"
#include "model/screens/screen_state.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Altar {

Routine OpenAltarScreenInteractionStep::ProcessInteraction(Battle::InteractionArguments&) {
    // Selecting comes first, so that the screen change is announced for this altar and not for the
    // one selected before.
    store->Dispatch(Model::SelectedAltarChangedEvent{.Id = idProvider->AltarId()});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::AltarDesires});
    return {};
}

void AltarDesiresVisualVFXController::Init() {
    Show();
}

void AltarDesiresVisualVFXController::OnAltarsChanged(const StateChanged<State::AltarsState>&) {
    Show();
}

// An altar without an entry holds no chance.
void AltarDesiresVisualVFXController::Show() {
    const State::AltarState* altar = altarsState->Altars.Find(idProvider->AltarId());
    const bool charged = altar && altar->AdditionalChance > 0;
    if (enableVfxRoot) {
        enableVfxRoot->SetActive(charged);
    }
    if (defaultVfxRoot) {
        defaultVfxRoot->SetActive(!charged);
    }
}

} // namespace Orvane::Client::Altar
