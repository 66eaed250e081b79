/*
 * Two guarded ways into a class change, one opening the screen through the store and one sending
 * the request, each returning false when refused.
 */
#include "client/class_change/class_change_utils.h"

#include "core/container/static_group.h"
#include "model/flow/flow_events.h"
#include "model/screens/screen_state.h"

namespace Orvane::Client::ClassChangeUtils {

bool TryOpenClassChangeScreen(IStore& store, const State::PlayerLocationState& playerLocationState) {
    if (playerLocationState.CurrentLocationId == Core::LocationId()) {
        return false;
    }
    store.Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::ClassChange});
    return true;
}

bool TrySendChangeClassRequest(ObjectComponent& sender, Core::ClassId classId) {
    Model::ClassChangeStart& start = Model::ClassChangeStart::Instance();
    // The shared event doubles as the busy mark: its id is stored before Send, and further
    // requests are refused while it stays set.
    if (start.ClassId != Core::ClassId()) {
        return false;
    }
    start.ClassId = classId;
    sender.Send<StaticGroup>(start);
    return true;
}

} // namespace Orvane::Client::ClassChangeUtils
