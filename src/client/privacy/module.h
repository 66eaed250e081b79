/*
 * Declares the call that adds the privacy screen's type to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Privacy {

void RegisterPrivacyTypes(Module& module);

} // namespace Orvane::Client::Privacy
