#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::inline Tessark {
class DependencyTree;
}

namespace Orvane::Client::ClassRank {

void RegisterClassRankTypes(Module& module);

// The picks of the rank screen, the windows of a new rank and of a stack's amount, and the service that donates.
void InstallClassRankServices(DependencyTree& tree);

} // namespace Orvane::Client::ClassRank
