/*
 * Declares the quest registration; Module is only forward declared here.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Quests {

void RegisterQuestTypes(Module& module);

} // namespace Orvane::Client::Quests
