#pragma once

#include <string>
#include <vector>

#include "client/class_rank/class_rank_screen_registries.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "core/ids/ids.h"
#include "platform/canvas/declarations.h"
#include "state/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/declarations.h"

// The parts of a class's rank that its screens share: the bar of rank experience, what the next rank adds to the
// parameters and what it unlocks. They read no state themselves: the screen hands them what they show.

namespace Orvane::State {
struct PlayerClassStatsState;
struct PlayerInventoryState;
struct PlayerState;
} // namespace Orvane::State

namespace Orvane::Rules {
struct ClassEntry;
}

namespace Orvane::Battle {
class UnitClassUIComponent;
}

namespace Orvane::Client::Skills {
class SkillPreviewUIComponent;
}

namespace Orvane::Client::ClassRank {

struct ClassRankUpgradeProgressCurrentState {
    Core::ClassId ClassId;
    bool IsMaxRank = false;
    int ClassRank = 0;
    int ClassLevel = 0;
    int CurrentExperience = 0; // toward the next rank
    int ExperienceDelta = 0;   // of the picks
    Ref<ClassRankScreenRegistries> Registries;
    Snapshot<State::PlayerState> PlayerState;
};

struct ClassRankUpgradeProgressInternalState {
    int NextLevelExperience = 0; // the bar's maximum
    int NextRank = 0;
    int ShownExperience = 0;
    Core::ClassId ClassId;
    const Rules::ClassEntry* ClassEntry = nullptr;
};

// The class's badge now and at the next rank, and two bars over each other: the experience gathered, and where the
// picks would bring it. At the highest rank the bar is full and says so.
class ClassRankUpgradeProgressUIComponent final
    : public UI::UIComponent<ClassRankUpgradeProgressCurrentState, ClassRankUpgradeProgressInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> activeRankRoot;
    Handle<Battle::UnitClassUIComponent> currentClassRank;
    Handle<Battle::UnitClassUIComponent> nextClassRank;
    Handle<SceneObject> maxLabelRoot;
    Handle<UI::ProgressUIComponent> currentExperienceProgress;
    Handle<UI::ProgressUIComponent> newExperienceProgress;
    std::string currentExperienceMask = "{0}/{1}";
    Handle<Canvas::Text> currentExperienceText;
    std::string experienceDeltaMask = "+{0}";
    Handle<SceneObject> experienceDeltaRoot;
    Handle<Canvas::Text> experienceDeltaText;

    ORVANE_FIELDS(activeRankRoot, currentClassRank, nextClassRank, maxLabelRoot, currentExperienceProgress,
                  newExperienceProgress, currentExperienceMask, currentExperienceText, experienceDeltaMask,
                  experienceDeltaRoot, experienceDeltaText)
};

struct ClassUpgradeParameterInfoCurrentState {
    UnitParameters::UnitInfoParameter Parameter;
    bool IsLast = false;
};

// One parameter that a rank raises: its value now and after.
class ClassUpgradeParameterInfoUIComponent final : public UI::UIComponent<ClassUpgradeParameterInfoCurrentState> {
    void OnRender() override;

    Handle<SceneObject> separator;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> labelText;
    Handle<Canvas::Text> valueText;
    Handle<Canvas::Text> nextValueText;

    ORVANE_FIELDS(separator, icon, labelText, valueText, nextValueText)
};

struct ClassRankUpgradeParametersCurrentState {
    Core::ClassId ClassId;
    int ClassRank = 0; // the rows show what the rank after it adds
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Ref<ClassRankScreenRegistries> Registries;
};

// The parameters that the rank after ClassRank raises, counted with the class's stats.
class ClassRankUpgradeParametersContainerUIComponent final
    : public UI::ContainerUIComponent<ClassRankUpgradeParametersCurrentState, UI::None,
                                      ClassUpgradeParameterInfoUIComponent> {
    void OnStateChanges() override;

    std::vector<Core::StatId> previewStats; // every stat of the registry, gathered once
};

struct ClassRankUpgradeUnlockCurrentState {
    Core::ClassId ClassId;
    int ClassRank = 0; // shows what the rank after it unlocks
    Ref<ClassRankScreenRegistries> Registries;
};

// What the rank after ClassRank unlocks: a skill with its description, or else slots of the preset. Hidden when it
// unlocks neither.
class ClassRankUpgradeUnlockUIComponent final : public UI::UIComponent<ClassRankUpgradeUnlockCurrentState> {
    void OnStateChanges() override;

    Handle<UI::ViewToggler> rootToggler;
    Handle<UI::ViewToggler> skillToggler;
    Handle<Skills::SkillPreviewUIComponent> skillPreview;
    Handle<UI::ViewToggler> slotToggler;
    Handle<Battle::UnitClassUIComponent> classComponent;
    Core::UILocalizationId slotDescriptionId;
    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(rootToggler, skillToggler, skillPreview, slotToggler, classComponent, slotDescriptionId,
                  descriptionText)
};

} // namespace Orvane::Client::ClassRank
