#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::inline Tessark {

void RegisterContainerTypes(Module& module);

} // namespace Orvane::inline Tessark
