/*
 * Declares the registration function for the quest state and its events.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterQuestStateTypes(Module& module);

} // namespace Orvane::State
