/*
 * Declares the registration of the content types; Module is needed only by name.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Core {

void RegisterContentTypes(Module& module);

} // namespace Orvane::Core
