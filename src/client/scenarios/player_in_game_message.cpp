#include "client/scenarios/player_in_game_message.h"

#include "battle/render/hud/chat/unit_chat_bubbles.h"

namespace Orvane::Client::Scenarios {

using Rules::NotificationType;

void PlayerInGameMessageController::AddMessage(Core::UILocalizationId content) {
    lastMessageId = content;
    TryShow();
}

void PlayerInGameMessageController::TryShow() {
    if (!lastMessageId || !IsViewFree()) {
        return;
    }
    const Core::UILocalizationId message = *lastMessageId;
    lastMessageId.reset();
    store->Dispatch(Battle::UnitLastChatMessageChangedEvent{
        .Id = playerInGameState->Id,
        .Message = {.Text = localizationProvider->GetLocalizedString(message), .Time = timeProvider->Current()}});
}

bool PlayerInGameMessageController::IsViewFree() const {
    if (screenState->ActiveScreen != Rules::ScreenType::None) {
        return false;
    }
    switch (notificationState->ActiveNotification) {
    case NotificationType::None:
    case NotificationType::DiaryStageCompletedNew:
    case NotificationType::DiaryQuestChainCompleted:
    case NotificationType::DiaryQuestItemCollected:
        return true;
    default:
        return false;
    }
}

} // namespace Orvane::Client::Scenarios
