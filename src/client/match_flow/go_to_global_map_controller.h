#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/flow/flow_events.h"
#include "model/flow/scene_loader_interfaces.h"
#include "platform/scene/routine.h"

namespace Orvane::Client::MatchFlow {

// Takes the player to the global map when a location is left for it, tearing down the battle on the way. The request
// comes from inside the battle's own dispatch, so the battle goes in the next frame, once nothing of it is running;
// a second request before then is the same request.
class GoToGlobalMapController final : public ObjectComponent {
public:
    void GoToGlobalMap(const Model::GoToGlobalMap& request);

    bool IsPending() const { return isPending; }

private:
    Routine SwitchNextFrame();

    Need<Model::IGlobalMapLoader> globalMapLoader;
    Need<IStore> store;
    bool isPending = false;

    ORVANE_FIELDS(globalMapLoader, store)
    ORVANE_HANDLERS(GoToGlobalMap)
};

} // namespace Orvane::Client::MatchFlow
