/*
 * Declares the registration of skill types against a forward-declared module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Skills {

void RegisterSkillTypes(Module& module);

} // namespace Orvane::Client::Skills
