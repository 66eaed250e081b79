#pragma once

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::ClassProgress {

struct ClassRankLockCurrentState {
    Core::ClassId ClassId;
    int RequiredClassRank = 0;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// What stays locked until the class reaches a rank: the class's emblem with the stars of the rank it needs, not of the
// rank it has. The parent decides when it shows.
class ClassRankLockUIComponent final : public UI::UIComponent<ClassRankLockCurrentState> {
    void OnStateChanges() override;

    Handle<Battle::UnitClassUIComponent> classIcon;

    ORVANE_FIELDS(classIcon)
};

} // namespace Orvane::Client::ClassProgress
