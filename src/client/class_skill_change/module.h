/*
 * Declares the one call that registers the skill change types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ClassSkillChange {

void RegisterClassSkillChangeTypes(Module& module);

} // namespace Orvane::Client::ClassSkillChange
