#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class World;
}

namespace Orvane::Battle {

// The network group, the map of ids, and the codecs of the values that many folders send.
void RegisterReplicationTypes(Module& module);

// From now on the relay client is updated in every frame, ahead of all senders and receivers.
void StartNetworkUpdates(Ecs::World& world);

} // namespace Orvane::Battle
