/*
 * Declares the function that adds the quest progress types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::QuestProgress {

void RegisterQuestProgressTypes(Module& module);

} // namespace Orvane::Client::QuestProgress
