#pragma once

#include "battle/declarations.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "client/class_progress/class_rank_lock.h"
#include "configuration/declarations.h"
#include "core/ids/ids.h"
#include "model/class_selection/class_skill_change_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::State {
struct PlayerClassStatsState;
} // namespace Orvane::State

namespace Orvane::Model {
struct ClassRankUpgradeState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ItemCategoryVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Skills {
class SkillUIComponent;
} // namespace Orvane::Client::Skills

namespace Orvane::Client::ClassSkillChange {

using SkillClick = Callback<void(Core::SkillId)>;
using SlotClick = Callback<void(int)>;

struct ClassSkillChangeSelectionCurrentState {
    bool IsActive = false; // in the loadout
    bool IsSelected = false;
    Core::ClassId ClassId;
    Core::FractionId FractionId;
    Core::SkillId SkillId;
    int LockedUntilRank = 0; // 0 once the class's rank has opened the skill
    SkillClick OnSkillSelectClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// One skill of the class in the list, marked while it is in the loadout and while it is selected. A skill that the
// class's rank has not opened yet can be planned into the loadout too, and wears the badge of the rank it waits for, as
// its skill button will.
class ClassSkillChangeSelectionUIComponent final : public UI::UIComponent<ClassSkillChangeSelectionCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Skills::SkillUIComponent> skillView;
    Handle<Canvas::Text> skillNameText;
    Handle<SceneObject> activeRoot;
    Handle<SceneObject> inactiveRoot;
    Handle<UI::ViewToggler> selectionRoot;
    Handle<UI::ViewToggler> rankLockRoot;
    Handle<ClassProgress::ClassRankLockUIComponent> rankLock;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(skillView, skillNameText, activeRoot, inactiveRoot, selectionRoot, rankLockRoot, rankLock, button)
};

struct ClassSkillChangeSelectionsContainerCurrentState {
    Core::ClassId ClassId;
    int ClassRank = 0;
    SkillClick OnSkillSelectClick;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::ClassSkillChangeState> ClassSkillChangeState;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// Every skill of the class, in the order its ranks open them.
class ClassSkillChangeSelectionsContainerUIComponent final
    : public UI::ContainerUIComponent<ClassSkillChangeSelectionsContainerCurrentState, UI::None,
                                      ClassSkillChangeSelectionUIComponent> {
    void OnStateChanges() override;
    void OnSkillClick(Core::SkillId skillId);
};

struct ClassSkillChangeSlotCurrentState {
    int SlotIndex = 0;
    Core::ClassId ClassId;
    Core::FractionId FractionId;
    int LockedUntilRank = 0; // of the skill in the place; 0 once the class's rank has opened it
    SlotClick OnClick;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::ClassSkillChangeState> ClassSkillChangeState;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// One of the three places of the loadout; it takes the selected skill, unless it holds it already. A place that holds
// a skill the class's rank has not opened yet wears that rank's badge.
class ClassSkillChangeSlotUIComponent final : public UI::UIComponent<ClassSkillChangeSlotCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> selectedRoot;
    Handle<Canvas::Text> slotNumberText;
    Handle<Skills::SkillUIComponent> skillView;
    Handle<UI::ViewToggler> rankLockRoot;
    Handle<ClassProgress::ClassRankLockUIComponent> rankLock;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(selectedRoot, slotNumberText, skillView, rankLockRoot, rankLock, button)
};

struct ClassSkillChangeSettingsCurrentState {
    Core::ClassId ClassId;
    int ClassRank = 0;
    SlotClick OnSlotClick;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::ClassSkillChangeState> ClassSkillChangeState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// The selected skill with its name and what it does, over the three places it can go to.
class ClassSkillChangeSettingsUIComponent final : public UI::UIComponent<ClassSkillChangeSettingsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnSlotClick(int slotIndex);

    Handle<Skills::SkillUIComponent> skillView;
    Handle<Canvas::Text> skillNameText;
    Handle<Canvas::Text> skillDescriptionText;
    Handle<SceneObject> activeRoot;
    Handle<ClassSkillChangeSlotUIComponent> slot1;
    Handle<ClassSkillChangeSlotUIComponent> slot2;
    Handle<ClassSkillChangeSlotUIComponent> slot3;

    ORVANE_FIELDS(skillView, skillNameText, skillDescriptionText, activeRoot, slot1, slot2, slot3)
};

struct ClassSkillChangeCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::ClassUpgradesState> ClassUpgradesState;
    Snapshot<Model::ClassSkillChangeState> ClassSkillChangeState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::ClassRankUpgradeState> ClassRankUpgradeState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
};

struct ClassSkillChangeInternalState {
    bool IsActive = false;
};

// The skill screen of the class screens: which three of the class's skills its skill buttons hold. The edit is kept
// apart until it is applied, and starts again from what is stored each time the screen opens.
class ClassSkillChangeRootUIComponent final
    : public UI::RootUIComponent<ClassSkillChangeCurrentState, ClassSkillChangeInternalState> {
public:
    void OnSkillSelectionClick(Core::SkillId skillId);
    void OnSlotClick(int slotIndex);
    void OnApplyClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void InitViewState(Core::ClassId classId);

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::ItemCategoryVisualRegistry> itemCategoryVisualRegistry;
    Need<Battle::SkillVisualRegistry> skillVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ClassSkillChangeSelectionsContainerUIComponent> skillsSelection;
    Handle<ClassSkillChangeSettingsUIComponent> slotSettings;
    Handle<SceneObject> weaponCategoryRoot;
    Handle<Canvas::Text> weaponCategoryText;
    Handle<UI::ContentImage> weaponCategoryIcon;
    Handle<Canvas::Button> applyButton;

    ORVANE_FIELDS(localizationProvider, classConfigRegistry, itemCategoryVisualRegistry, skillVisualRegistry,
                  fractionVisualRegistry, classVisualRegistry, leaderboardVisualRegistry, rankVisualRegistry,
                  viewToggler, skillsSelection, slotSettings, weaponCategoryRoot, weaponCategoryText,
                  weaponCategoryIcon, applyButton)
};

} // namespace Orvane::Client::ClassSkillChange

ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassSkillChange::ClassSkillChangeRootUIComponent)
