#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "platform/animation/declarations.h"
#include "platform/scene/routine.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Client::GlobalMap {

// One area of fog over the map. It opens when the first of its nodes is revealed, and then lifts the fog of all of
// them in the stored state; a fog whose nodes are all clear shows open at once.
class FogController final : public ObjectComponent {
public:
    static bool IsFogLifted(const State::GlobalMapState& state, std::span<const Core::GlobalMapNodeId> nodeIds);

    std::span<const Core::GlobalMapNodeId> NodeIds() const { return nodeIds; }

private:
    void Init() override;
    void OnEnabled() override;
    void Start();
    void TryDisableFog(const StateChanged<State::GlobalMapState>& change);
    bool IsFirstNodeEnabled(const State::GlobalMapState& state) const;
    Routine Open(float delay);

    Need<IStore> store;
    Need<State::GlobalMapState> globalMapState;
    Handle<Animation::Animator> fogAnimator;
    std::vector<Core::GlobalMapNodeId> nodeIds;
    float timeBeforeStart = 2;
    float timeBeforeEnableIcon = 1;
    // A routine runs only while the component is switched on, which it may not be yet when it has what it needs.
    bool isStartPending = false;

    ORVANE_FIELDS(store, globalMapState, fogAnimator, nodeIds, timeBeforeStart, timeBeforeEnableIcon)
    ORVANE_HANDLERS(TryDisableFog)
};

} // namespace Orvane::Client::GlobalMap
