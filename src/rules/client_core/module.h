#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

// The package "client.core": how things look, and the rules that only the client needs.
void RegisterClientCoreTypes(Module& module);

} // namespace Orvane::Rules
