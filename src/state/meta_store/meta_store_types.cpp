/*
 * Renders the meta store values as text. Owners, keys and snapshots share one braced style, while
 * a task is a plain list of its parts.
 */
#include "state/meta_store/meta_store_types.h"

#include "platform/base/text/format.h"

namespace Orvane::State {

std::string StateOwner::ToString() const {
    // Doubled braces print as single ones. A missing id prints as nothing, as it does for
    // CurrentUser.
    return FormatText("StateOwner {{ IsCurrentUser = {0}, UserGuid = {1} }}", IsCurrentUser,
                      UserGuid ? UserGuid->ToString() : "");
}

std::string StateKey::ToString() const {
    return FormatText("StateKey {{ StateType = {0}, Owner = {1} }}", StateType, Owner);
}

std::string StoreTask::ToString() const {
    std::vector<std::string> events;
    for (const StoreEvent& event : Events) {
        events.push_back(event.AsValue().ToString());
    }
    // With revision 7 and events that print as A and B, the text ends in "Revision: 7, Events:
    // A,B".
    return fmt::format("StateKey: {0}, Revision: {1}, Events: {2}", StateKey.ToString(), Revision,
                       fmt::join(events, ","));
}

std::string MetaStoreSnapshot::ToString() const {
    // Shows only the class of the value, not its contents, and nothing for a null one.
    return FormatText("MetaStoreSnapshot {{ StateType = {0}, UserGuid = {1}, Value = {2}, Revision = {3} }}", StateType,
                      UserGuid, Value ? ClassOf(*Value).FullName() : "", Revision);
}

} // namespace Orvane::State
