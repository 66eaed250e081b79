/*
 * Drops a message that comes before the stored deadline; otherwise it moves the deadline on and
 * dispatches the popup, so a dropped call does not lengthen the wait.
 */
#include "battle/client/interaction/message_cooldown.h"

#include "core/store/store.h"
#include "model/popups/popup_state.h"
#include "platform/base/clock.h"

namespace Orvane::Battle {

void MessageCooldown::Show(IStore& store, const std::string& text, float cooldownTime) {
    const double now = Clock::PreciseTime();
    if (now < nextMessageTime) {
        return;
    }
    nextMessageTime = now + cooldownTime;
    store.Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default, .Message = text}});
}

} // namespace Orvane::Battle
