#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Client::GlobalMap {

class GlobalMapNodeUIComponent;

// The nodes of the map's scene by id, in the order of the scene; defined by the node graph view.
class GlobalMapNodesState final : public Data {
public:
    OrderedMap<Core::GlobalMapNodeId, Handle<GlobalMapNodeUIComponent>> Nodes;
};

} // namespace Orvane::Client::GlobalMap
