/*
 * Declares the registration of the screen components, naming Module only by reference.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Screens {

void RegisterScreenTypes(Module& module);

} // namespace Orvane::Client::Screens
