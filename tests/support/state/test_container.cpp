/*
 * Writes the recorded events as a short text and folds them into the stored slots. Recorded leaves
 * the events in place while Commit takes them away, so a test that wants the text has to read it
 * before it commits.
 */
#include "support/state/test_container.h"

namespace Orvane::Testing {

std::string TestContainer::Recorded() const {
    std::vector<std::string> words;
    for (const State::AnyContainerEvent& event : events) {
        if (const auto* count = event.As<State::ItemCountChangedEvent>()) {
            // The plus in the format writes the sign of a gain too: 0:+2, as against 0:-2.
            words.push_back(fmt::format("{}:{:+}", count->SlotId, count->Delta));
        } else if (const auto* moved = event.As<State::ItemMovedEvent>()) {
            words.push_back(fmt::format("{}={}x{}", moved->SlotId, moved->Item.Id.Value, moved->Item.Count));
        } else {
            words.push_back(event.GetType().Name());
        }
    }
    return fmt::to_string(fmt::join(words, " "));
}

const State::SlotList& TestContainer::Commit() {
    // The exchange empties the member first, so a second Commit does not apply the same events
    // again.
    for (const State::AnyContainerEvent& event : std::exchange(events, {})) {
        stored.Apply(event);
    }
    // Has to follow the loop: it copies the stored slots, which before the loop are still the old
    // ones.
    ResetTemporaryContainer();
    return stored.Items;
}

} // namespace Orvane::Testing
