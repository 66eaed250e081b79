/*
 * Registers the tutorial state and the events that change it, each with its own GUID literal.
 */
#include "state/tutorial/module.h"

#include "platform/base/types/registry.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::State {

// TutorialStep is not added here: it is only a field type within the state and
// TutorialStepCompletedEvent, and has its own ORVANE_ENUM.
void RegisterTutorialStateTypes(Module& module) {
    module.Add<TutorialState>("580B8CAD-EB9B-49E2-8217-FD4F710E8B0B");
    module.Add<TutorialStepCompletedEvent>("7F68CB33-7AFA-4120-9CB6-F74AA0F55F5B");
    module.Add<SetTutorialActiveEvent>("DC8046C7-8C5C-491C-A823-30E78FDCEBAD");
    module.Add<TutorialViewedEvent>("8D549861-DC59-4D8A-9AF9-6FCA8EBD861A");
    module.Add<TutorialsResetEvent>("D05CFA67-C9E9-4461-A1C4-4F8A0185523A");
    module.Add<TutorialStartedEvent>("0A61310C-3F64-40F1-8D66-42AC8CB2EA33");
    module.Add<TutorialQuestChangedEvent>("2AED7235-C4E5-4350-AA90-4AE1CD47B0AE");
    module.Add<TutorialCompletedEvent>("2A9DA01A-CB0A-43D6-B450-5758C208C8C3");
}

} // namespace Orvane::State
