/*
 * Registers the diary state and its events, each under an identifier of its own.
 */
#include "state/diaries/module.h"

#include "platform/base/types/registry.h"
#include "state/diaries/diary_events.h"

namespace Orvane::State {

void RegisterDiaryStateTypes(Module& module) {
    module.Add<DiariesState>("376E943C-FD6A-4B2A-915E-680A6231BEA5");
    // The events follow the order of diary_events.h, which makes a forgotten one easy to spot.
    module.Add<DiaryProgressCreatedEvent>("25DA7BCC-CC84-47F8-B5D6-4E3888A85638");
    module.Add<DiaryProgressRemovedEvent>("D51E2E29-5FC2-4FC3-9724-BAC19AE06681");
    module.Add<DiaryStageIndexChangedEvent>("9D8C8AB7-D4A5-4135-8F93-CDA6E543452F");
    module.Add<DiaryChainIndexChangedEvent>("4FD37406-60A0-407A-8312-323860D72195");
    module.Add<DiaryQuestIndexChangedEvent>("BE8D5AF0-51BF-4BAF-BFEA-11F282F6EBE9");
    module.Add<DiaryCompletedQuestAddedEvent>("BFA4363E-0B0B-4CD9-97CC-935F1D3605BA");
    module.Add<DiaryCompletedQuestRemovedEvent>("DD37D282-0270-4DC1-8121-87A00BB11D24");
    // The two chain reward events have the same fields, and so do the two stage ones below. The
    // compiler would accept swapped identifiers, so check that each stays with its type.
    module.Add<DiaryCollectedQuestChainRewardAddedEvent>("47B71658-D6F1-473E-B44E-76E47D710FDA");
    module.Add<DiaryCollectedQuestChainPremiumRewardAddedEvent>("E9B0FE48-1827-40A0-BC46-A0DDFF6A584D");
    module.Add<DiaryCollectedDiaryStageRewardAddedEvent>("D114896A-E956-4632-8358-9A218F2F0387");
    module.Add<DiaryCollectedDiaryStagePremiumRewardAddedEvent>("02417631-F84D-4BEA-82B6-38920A167D87");
    module.Add<DiaryPremiumAddedEvent>("9AD72555-51F4-4A0B-BFCF-C3F151AB0DC5");
    module.Add<DiaryPremiumRemovedEvent>("81C8484C-6F92-49E5-A4B8-8578838189A3");
}

} // namespace Orvane::State
