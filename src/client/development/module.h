#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Development {

void RegisterDevelopmentTypes(Module& module);

} // namespace Orvane::Client::Development
