/*
 * Declares the one call that registers the dialogue types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::NpcDialogue {

void RegisterNpcDialogueTypes(Module& module);

} // namespace Orvane::Client::NpcDialogue
