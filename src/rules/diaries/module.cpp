/*
 * Registers the diary and diary stage registries with the module under "quests", and holds the
 * ORVANE_DESCRIBE_HERE lines that go with the ORVANE_DESCRIBED_ONCE ones in diary_registry.h.
 */
#include "rules/diaries/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/diaries/diary_registry.h"

namespace Orvane::Rules {

void RegisterDiaryRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "quests");
    registries.Add<DiaryRegistry>("diary", "DiaryEntry");
    registries.Add<DiaryStageRegistry>("diaryStage", "DiaryStageEntry");
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::DiaryRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::DiaryStageRegistry::Entry)
