#include "client/diary/module.h"

#include "client/diary/diaries_controller.h"
#include "client/diary/diary_analytics_controller.h"
#include "client/diary/diary_unlock_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Diary {

void RegisterDiaryTypes(Module& module) {
    module.Add<DiaryUnlockController, DiariesController, DiaryAnalyticsController>();
}

} // namespace Orvane::Client::Diary
