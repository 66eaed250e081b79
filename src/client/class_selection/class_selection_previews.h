/*
 * Shows the class selection's figures through two UI components. The root reads the selection and
 * player snapshots, holds the registries and keeps the list of previews. Each preview works from
 * its own current state, which carries references to the same kinds of registry, the class it
 * stands for, the class selected now and a click callback. That callback takes a class id, as the
 * root's OnSelect does, so a tap travels up as an id while the look travels down as state.
 */
#pragma once

#include <vector>

#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "battle/render/vfx/vfx_effect.h"
#include "core/container/group_component.h"
#include "model/class_selection/class_selection_state.h"
#include "platform/animation/animator.h"
#include "platform/canvas/button.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/armor_set_registry.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::ClassSelection {

// ClassId is the class this figure stands for and SelectedClassId is the choice of the whole row,
// so a figure compares the two without reading the selection state.
struct ClassSelectionPreviewUnitCurrentState {
    Handle<Render::CameraRig> FocusCamera;
    Core::ClassId ClassId;
    Core::ClassId SelectedClassId;
    State::Sex Sex = State::Sex::Male;
    Ref<Rules::ClassConfigRegistry> ClassRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Rules::ArmorSetRegistry> ArmorSetRegistry;
    Ref<Rules::WeaponRegistry> WeaponRegistry;
    Ref<Battle::WeaponVisualRegistry> WeaponVisualRegistry;
    Ref<Battle::ArmorVisualRegistry> ArmorVisualRegistry;
    Ref<Battle::BackpackVisualRegistry> BackpackVisualRegistry;
    Ref<Battle::UnitCustomizationProvider> CustomizationProvider;
    Callback<void(Core::ClassId)> OnClick;
};

// ClassId and Sex exist in the current state too, and the two copies can differ. Say which one is
// meant when reading them; IsSelected uses the current state.
struct ClassSelectionPreviewUnitInternalState {
    Core::ClassId ClassId;
    State::Sex Sex = State::Sex::Male;
    Handle<Battle::VFXEffect> SelectionVFX;
};

// One figure of the class selection, dressed as its class in the player's sex. Both bodies are dressed once it is
// switched on, so that a change of sex only swaps them.
class ClassSelectionPreviewUnitUIComponent final
    : public UI::UIComponent<ClassSelectionPreviewUnitCurrentState, ClassSelectionPreviewUnitInternalState> {
public:
    static constexpr std::string_view StateParameter = "ClassSelectionState";
    static constexpr std::string_view SelectedParameter = "ClassSelectionState_Selected";

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRender() override;

    // These two return tasks, so their work can outlast the call that starts it. Class, sex or
    // enabled state may have changed by the time it resumes.
    Task<> PrebuildUnitVisualAsync();
    Task<> UpdateUnitAsync();
    void UpdateAnimator();
    void UpdateSelectionVFX();
    // Group, preset and sex come in as arguments, so the body that is not on show can be dressed
    // as well.
    void UpdateUnitVisual(GroupComponent& group, const Rules::ArmorPreset& preset, State::Sex sex);
    void ShowVisualRootOfSex();
    // With ClassId 3 and SelectedClassId 3 the figure is selected; once the selection is emptied,
    // figure 3 no longer matches.
    bool IsSelected() const { return currentState.ClassId == currentState.SelectedClassId; }
    const Handle<GroupComponent>& GroupOfSex() const;

    // Group, visual root and animator come in pairs, one for each body. Pick all three for the
    // same sex, or one body would be animated while the other is on show.
    Handle<SceneObject> root;
    Handle<GroupComponent> maleUnitGroup;
    Handle<GroupComponent> femaleUnitGroup;
    Handle<SceneObject> maleVisualRoot;
    Handle<SceneObject> femaleVisualRoot;
    Handle<Animation::Animator> maleAnimator;
    Handle<Animation::Animator> femaleAnimator;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(root, maleUnitGroup, femaleUnitGroup, maleVisualRoot, femaleVisualRoot, maleAnimator, femaleAnimator,
                  button)
};

// The screen tests snapshots of these two types before it reads them, so treat either as possibly
// empty.
struct ClassSelectionPreviewCurrentState {
    Snapshot<Model::ClassSelectionState> ClassSelectionState;
    Snapshot<State::PlayerState> PlayerState;
};

// The row of figures, one for each start class; a tap on a figure selects its class, and a second tap lets it go.
class ClassSelectionPreviewRootUIComponent final : public UI::RootUIComponent<ClassSelectionPreviewCurrentState> {
    void OnCreate() override;
    void OnRender() override;
    void OnSelect(Core::ClassId classId);

    Need<Rules::ClassConfigRegistry> classRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Rules::ArmorSetRegistry> armorSetRegistry;
    Need<Battle::WeaponVisualRegistry> weaponVisualRegistry;
    Need<Battle::ArmorVisualRegistry> armorVisualRegistry;
    Need<Rules::BattleConfigRegistry> battleConfigRegistry;
    Need<Battle::BackpackVisualRegistry> backpackVisualRegistry;
    Need<Rules::WeaponRegistry> weaponRegistry;
    Need<Battle::UnitCustomizationProvider> customizationProvider;
    Handle<SceneObject> root;
    std::vector<Handle<ClassSelectionPreviewUnitUIComponent>> previews;

    ORVANE_FIELDS(classRegistry, classVisualRegistry, armorSetRegistry, weaponVisualRegistry, armorVisualRegistry,
                  battleConfigRegistry, backpackVisualRegistry, weaponRegistry, customizationProvider, root, previews)
};

} // namespace Orvane::Client::ClassSelection
