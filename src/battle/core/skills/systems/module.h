#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// Casting, blocking and cooling down of skills.
void RegisterSkillTypes(Module& module);

} // namespace Orvane::Battle
