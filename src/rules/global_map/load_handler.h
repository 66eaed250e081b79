#pragma once

#include "rules/global_map/node_registry.h"
#include "state/global_map/global_map_state.h"
#include "state/meta_store/load_handler.h"

namespace Orvane::Rules {

// A new player gets every node as it is configured. Those that are not enabled from the start lie under fog.
class GlobalMapStateMetaStoreLoadHandler final : public State::MetaStateLoadHandler<State::GlobalMapState> {
public:
    explicit GlobalMapStateMetaStoreLoadHandler(Ref<GlobalMapNodeRegistry> nodes) : nodes(std::move(nodes)) {}

    StoreEvents GetCreateEvents() const override {
        StoreEvents events;
        for (const auto& [id, node] : *nodes) {
            events.push_back(State::NodeInitEvent{.NodeId = id,
                                                  .StartRank = node.StartRank,
                                                  .IsLocked = node.IsLocked,
                                                  .IsEnabled = node.IsEnabled,
                                                  .IsFogDisabled = node.IsEnabled});
        }
        return events;
    }

private:
    Ref<GlobalMapNodeRegistry> nodes;
};

} // namespace Orvane::Rules
