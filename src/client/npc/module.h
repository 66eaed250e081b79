#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::inline Tessark {
class DependencyTree;
}

namespace Orvane::Client::Npc {

void RegisterNpcTypes(Module& module);

// The dialogue services of the client, its providers of answers in the order they stand on screen, and the carriers
// of answers in a fixed order.
void InstallNpcDialogues(DependencyTree& tree);

} // namespace Orvane::Client::Npc
