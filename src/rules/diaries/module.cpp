#include "rules/diaries/module.h"

#include "configuration/registry/registration.h"
#include "rules/diaries/diary_registry.h"

namespace Orvane::Rules {

void RegisterDiaryRuleTypes(Module& module) {
    Configuration::AddRegistry<DiaryRegistry>(module, "quests", "diary", "DiaryEntry");
    Configuration::AddRegistry<DiaryStageRegistry>(module, "quests", "diaryStage", "DiaryStageEntry");
}

} // namespace Orvane::Rules
