/*
 * Declares the registration of diary types; Module needs no definition here.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterDiaryStateTypes(Module& module);

} // namespace Orvane::State
