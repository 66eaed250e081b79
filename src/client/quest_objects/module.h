/*
 * Declares the call that adds the quest object types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::QuestObjects {

void RegisterQuestObjectTypes(Module& module);

} // namespace Orvane::Client::QuestObjects
