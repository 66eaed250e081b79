/*
 * Declares the entry point that registers the quest zone systems.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterQuestZoneTypes(Module& module);

} // namespace Orvane::Battle
