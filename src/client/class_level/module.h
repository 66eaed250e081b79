#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::inline Tessark {
class DependencyTree;
}

namespace Orvane::Client::ClassLevel {

void RegisterClassLevelTypes(Module& module);

// The stat levels chosen on the class screens and not yet applied, and what the level screen reads.
void InstallClassLevelStates(DependencyTree& tree);

} // namespace Orvane::Client::ClassLevel
