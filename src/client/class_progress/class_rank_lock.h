#pragma once

#include "battle/render/units/config/visual_registries.h"
#include "platform/canvas/text.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ClassProgress {

struct ClassRankLockCurrentState {
    Core::ClassId ClassId;
    int RequiredClassRank = 0;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
};

// What stays locked until the class reaches a rank: the class's icon with the rank it needs.
class ClassRankLockUIComponent final : public UI::UIComponent<ClassRankLockCurrentState> {
    void OnStateChanges() override;

    Handle<UI::ContentImage> classIcon;
    Handle<Canvas::Text> rankText;

    ORVANE_FIELDS(classIcon, rankText)
};

} // namespace Orvane::Client::ClassProgress
