/*
 * Registers the quest state and the events that change it with a module, pairing each type with
 * its own GUID literal.
 */
#include "state/quests/module.h"

#include "platform/base/types/registry.h"
#include "state/quests/quests_state.h"

namespace Orvane::State {

// The ids are written out rather than derived from the types, so renaming a type or reordering the
// lines leaves its id unchanged.
void RegisterQuestStateTypes(Module& module) {
    module.Add<QuestsState>("A74E693F-DBB5-402A-8AAC-D6D527BD91E2");
    module.Add<QuestAddedEvent>("56B0362E-6D87-4280-80C4-45BD7DD0BFD4");
    module.Add<QuestRemovedEvent>("960AC83A-D395-4C3B-AA63-2673B4103B9F");
    module.Add<QuestInitedEvent>("D2246C09-F10A-4B48-9FD5-D64F3BF5AF80");
    module.Add<QuestProgressChangedEvent>("87F3E66A-B534-4B0C-A523-460BABC63981");
    module.Add<QuestCompletedEvent>("EAB5DFD7-0AEA-4605-8DB6-0D2CE4827751");
    module.Add<QuestStateResetEvent>("D81CE656-82FA-440F-8315-313B33F7DCCF");
    module.Add<QuestsLastGameEnterTimeChangedEvent>("A581D905-A0B3-4F76-A3CE-AD7EAE2D4D1D");
}

} // namespace Orvane::State
