#include "client/development/module.h"

#include "client/development/development_clock.h"
#include "client/development/development_console.h"
#include "client/development/development_tutorial.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::Development {

void RegisterDevelopmentTypes(Module& module) {
    module.Add<DevelopmentClock, DevelopmentCommandOrigin, DevelopmentConsole, DevelopmentTutorial>();
}

} // namespace Orvane::Client::Development
