#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterEntranceTypes(Module& module);

} // namespace Orvane::Services
