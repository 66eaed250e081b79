/*
 * Runs the waiting time of a class change on the client: one controller shows and corrects the
 * countdown popup, the other passes the request into the battle world. A start event reaches both.
 * The first then checks the popup against battle time on each frame until an interrupt, the
 * completion or the end of the countdown clears the stored start time. The new class goes to the
 * store only on completion.
 */
#include "client/class_change/class_change_controllers.h"

#include <cmath>

#include "battle/client/input/player_input.h"
#include "battle/core/interaction/interaction_utils.h"
#include "model/popups/text_popup_state.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Client::ClassChange {

// A change left over from an earlier scene is forgotten. The popup counts down the interaction's preparation.
void ClassChangeProgressController::Init() {
    Model::ClassChangeStart::Instance().ClassId = Core::ClassId();
    exitTime = interactionConfigRegistry->Get(Battle::InteractionUtils::ChangeClassId).ActionTimeParameters.PrepareTime;
}

void ClassChangeProgressController::OnClassChangeStart(const Model::ClassChangeStart& start) {
    // Kept as a copy, because the shared start event's id is cleared before the completion handler
    // dispatches the class.
    targetClassId = start.ClassId;
    ShowPopup(stayToClassChangeId, false, exitTime);
    double battleTime = 0;
    changeStartBattleTime.reset();
    if (timeProvider->TryGetCurrentServerTime(battleTime)) {
        changeStartBattleTime = timeProvider->CurrentBattleTime();
    }
}

// A quarter of a second apart, the two clocks are taken to agree, so that a steady change is never shown anew.
void ClassChangeProgressController::OnFrame() {
    constexpr double tolerance = 0.25;
    double battleTime = 0;
    // Without server time the remaining time cannot be known, so correction stops for this change
    // and the popup keeps its last end.
    if (!changeStartBattleTime || !timeProvider->TryGetCurrentServerTime(battleTime)) {
        changeStartBattleTime.reset();
        return;
    }
    // With 5 seconds to wait, a start at 100 and battle time now 103, 2 are left. If the popup
    // would end in 1.5, the gap of 0.5 exceeds the tolerance and it is shown again with 2.
    const double left = exitTime - (timeProvider->CurrentBattleTime() - *changeStartBattleTime);
    if (left <= 0) {
        changeStartBattleTime.reset();
        return;
    }
    const DateTime end = timeProvider->Current().AddSeconds(left);
    if (std::abs((end - shownEndTime).TotalSeconds()) > tolerance) {
        ShowPopup(stayToClassChangeId, false, static_cast<float>(left));
    }
}

void ClassChangeProgressController::OnClassChangeInterrupt(const Model::ClassChangeInterrupt&) {
    // Must be cleared, or the next frame could replace the interruption message with the
    // countdown.
    changeStartBattleTime.reset();
    Model::ClassChangeStart::Instance().ClassId = Core::ClassId();
    ShowPopup(classChangeWasInterruptedId, true, exitInterruptedPopupDurationSec);
}

void ClassChangeProgressController::OnClassChangeDone(const Model::ClassChangeDone&) {
    changeStartBattleTime.reset();
    Model::ClassChangeStart::Instance().ClassId = Core::ClassId();
    store->Dispatch(State::PlayerClassChangedEvent{.ClassId = targetClassId});
}

void ClassChangeProgressController::ShowPopup(Core::UILocalizationId message, bool isMessageOnly, float seconds) {
    shownEndTime = timeProvider->Current().AddSeconds(seconds);
    store->Dispatch(Model::MessageTimerPopupEvent{.Message = localizationProvider->GetLocalizedString(message),
                                                  .IsMessageOnly = isMessageOnly,
                                                  .EndTime = shownEndTime});
}

void ClassChangeAuthoring::Init() {
    Ecs::EntityManager& entities = world->EntityManager();
    inputEntity = entities.CreateEntity();
    entities.Add(inputEntity, Battle::PlayerClassChangeInput{.IsChanged = false});
    entities.SetName(inputEntity, "PlayerClassChangeInput");
}

// Without a world there is nobody to change: only the popup shows.
void ClassChangeAuthoring::OnClassChangeStart(const Model::ClassChangeStart&) {
    // Creation is tested first, so the entity manager is not asked for when there is no world.
    if (!world->IsCreated() || !world->EntityManager().Exists(inputEntity)) {
        return;
    }
    world->EntityManager().Write<Battle::PlayerClassChangeInput>(inputEntity).IsChanged = true;
}

} // namespace Orvane::Client::ClassChange
