#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::inline Tessark {
class DependencyTree;
}

namespace Orvane::Client::Multiclass {

void RegisterMulticlassTypes(Module& module);

// The choice of the screen that makes a multiclass, and the service that the multiclass screens ask.
void InstallMulticlassServices(DependencyTree& tree);

} // namespace Orvane::Client::Multiclass
