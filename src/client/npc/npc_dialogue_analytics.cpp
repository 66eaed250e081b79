/*
 * Reports a dialogue to analytics when the active screen turns into the dialogue screen, taking
 * the ids from the dialogue state at that moment.
 */
#include "client/npc/npc_dialogue_analytics.h"

#include "client/analytics/analytics_vocabulary.h"

namespace Orvane::Client::Npc {

void NpcDialogueAnalyticsController::OnScreenChanged(const StateChanged<Model::ScreenState>&) {
    const Rules::ScreenType previous = lastScreen;
    // Updated before any return, so that changes that send nothing are noted too. None to
    // NpcDialogue sends an event; a change that finds NpcDialogue both before and after does not.
    lastScreen = screenState->ActiveScreen;
    if (lastScreen != Rules::ScreenType::NpcDialogue || previous == Rules::ScreenType::NpcDialogue) {
        return;
    }
    const std::optional<Model::DialogueParameters>& dialogue = dialogueState->DialogueParameters;
    if (!dialogue) {
        return;
    }
    SendEvent(Analytics::AnalyticsEvents::EventGroups::NpcDialogue, Analytics::AnalyticsEvents::NpcDialogue::Shown,
              [&dialogue](Analytics::AnalyticsEventBuilder& builder) {
                  for (const Core::DialogueId id : dialogue->DialogueIds) {
                      builder.SetCustom("dialogue_id", static_cast<std::int64_t>(id.Value));
                  }
              });
}

} // namespace Orvane::Client::Npc
