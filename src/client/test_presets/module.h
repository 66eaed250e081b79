/*
 * Declares the test preset registration, needing only a forward declaration of Module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::TestPresets {

void RegisterTestPresetTypes(Module& module);

} // namespace Orvane::Client::TestPresets
