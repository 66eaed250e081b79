/*
 * Declares the function that adds the quest zone types to a Module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::QuestZones {

void RegisterQuestZoneTypes(Module& module);

} // namespace Orvane::Client::QuestZones
