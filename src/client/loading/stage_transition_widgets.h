#pragma once

#include "battle/client/locations/activity_points_state.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/party/custom_party_members_state.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/callback.h"
#include "platform/base/math/curve.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/ui_component.h"

namespace Orvane::Battle {
class UnitClassUIComponent;
class UnitNameUIComponent;
} // namespace Orvane::Battle

namespace Orvane::UI {
class ProgressUIComponent;
}

namespace Orvane::Client::Loading {

// Fills its bar and then fades out. The caller is told in the middle, when the bar is full, and at the end.
class CompletedStageLabelUIAnimator final : public Component {
public:
    void Show(bool isFull);

    Callback<void()> OnMiddle;
    Callback<void()> OnComplete;

private:
    void OnInstantiated() override;
    Routine Play(bool isFull);

    float startDelay = 0;
    Handle<UI::ProgressUIComponent> progressBarUIComponent;
    float revealDuration = 0.5f;
    Curve revealCurve = Curve::Parse("ease-out");
    Curve hideCurve = Curve::Parse("ease-in");
    Handle<Canvas::CanvasGroup> canvasGroup;
    float hideDuration = 0.3f;
    float hideDelay = 0.5f;
    Routine playing;

    ORVANE_FIELDS(startDelay, progressBarUIComponent, revealDuration, revealCurve, hideCurve, canvasGroup, hideDuration,
                  hideDelay)
};

struct StageTransitionDescriptionCurrentState {
    int StageIndex = 0;
    Core::GlobalMapNodeId GlobalMapNodeId;
    Callback<void()> OnCompleteAnimation;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct StageTransitionDescriptionInternalState {
    int StageIndex = 0;
    Core::GlobalMapNodeId NodeId;
};

// "Stage II": the stage of a location. A new stage of the same location is revealed by the completed-stage animation,
// which changes the label in its middle; another location changes it at once.
class StageTransitionDescriptionUIComponent final
    : public UI::UIComponent<StageTransitionDescriptionCurrentState, StageTransitionDescriptionInternalState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Text> stageLabelText;
    Handle<CompletedStageLabelUIAnimator> completedRoot;
    Core::UILocalizationId stageMaskId;

    ORVANE_FIELDS(stageLabelText, completedRoot, stageMaskId)
};

struct StagePartyMemberActivityCurrentState {
    Rules::ActiveClass ClassData;
    Core::FractionId FractionId;
    FixedString128Bytes UnitName;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// One member of the party: the emblem of the class and the name.
class StagePartyMemberActivityUIComponent final : public UI::UIComponent<StagePartyMemberActivityCurrentState> {
    void OnStateChanges() override;

    Handle<Battle::UnitClassUIComponent> classComponent;
    Handle<Battle::UnitNameUIComponent> nameComponent;

    ORVANE_FIELDS(classComponent, nameComponent)
};

struct StagePartyMembersActivityContainerCurrentState {
    Ref<Battle::ActivityPointsState> PointsState;
    Snapshot<Party::CustomPartyMembersState> CustomPartyMembersState;
    Snapshot<Battle::UnitStates> UnitStates;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Rules::ClassConfigRegistry> ClassRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::RoleVisualRegistry> RoleVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// The members of the party who have earned activity points in the location.
class StagePartyMembersActivityContainerUIComponent final
    : public UI::ContainerUIComponent<StagePartyMembersActivityContainerCurrentState, UI::None,
                                      StagePartyMemberActivityUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::Loading
