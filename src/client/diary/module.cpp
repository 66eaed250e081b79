#include "client/diary/module.h"

#include "client/diary/diary_unlock_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Diary {

void RegisterDiaryTypes(Module& module) {
    module.Add<DiaryUnlockController>();
}

} // namespace Orvane::Client::Diary
