/*
 * Declares the user registration; Module is only named, as a reference needs no more.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Model {

void RegisterUserTypes(Module& module);

} // namespace Orvane::Model
