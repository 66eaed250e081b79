/*
 * Declares the overlay of the class selection: a root, a details panel, a sex switch and a row for
 * one rated trait. The root holds the registries and the store snapshots and copies them into the
 * current state of the details panel, which in turn feeds the description, the diagram and five
 * trait rows. Taps go the other way, through callbacks kept in those same current states. What a
 * component remembers for itself, such as the class last shown, lives in its internal state.
 */
#pragma once

#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/class_progress/class_description.h"
#include "client/class_progress/class_parameters_diagram.h"
#include "configuration/localization/localization_provider.h"
#include "model/class_selection/class_selection_state.h"
#include "model/flow/scene_loader_interfaces.h"
#include "platform/canvas/button.h"
#include "rules/classes/class_config_registry.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/progress/indicators.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassSelection {

// Level is the number of lit indicators and MaxLevel the number shown; with both at 0 the row is
// empty.
struct ClassPresentationParameterEntityCurrentState {
    int Level = 0;
    int MaxLevel = 0;
};

// One rated trait of a class: so many lit dots of ten.
class ClassPresentationParameterEntityUIComponent final
    : public UI::UIComponent<ClassPresentationParameterEntityCurrentState> {
    void OnStateChanges() override;

    Handle<UI::IndicatorsContainerUIComponent> level;

    ORVANE_FIELDS(level)
};

struct SexSelectionCurrentState {
    State::Sex SelectedSex = State::Sex::Male;
    // Called with the sex of the tapped button, even when that sex is already selected.
    // SelectedSex is left for the owner to update.
    Callback<void(State::Sex)> OnSexChanged;
};

// The switch between the male and the female figures. It shows the stored choice, not the tap.
class SexSelectionUIComponent final : public UI::UIComponent<SexSelectionCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    // Each button has a root that marks its sex as chosen. Keep the pairs matched, since the click
    // uses the button and the display uses the root.
    Handle<Canvas::Button> maleButton;
    Handle<SceneObject> maleEnableRoot;
    Handle<Canvas::Button> femaleButton;
    Handle<SceneObject> femaleEnableRoot;

    ORVANE_FIELDS(maleButton, maleEnableRoot, femaleButton, femaleEnableRoot)
};

// The four callbacks are set once, when the root is created. The snapshots and registries below
// them are assigned again on each state change of the root, so a new registry has to be added to
// that update too.
struct ClassSelectionClassDetailsCurrentState {
    Action OnBack;
    Action OnSelect;
    Callback<void(Canvas::RectTransform&, Core::ClassTalentId)> OnTalentClick;
    Callback<void(Skills::SkillPreviewUIComponent&)> OnSkillClick;
    // May be empty; the panel then leaves its visibility unchanged.
    Snapshot<Model::ClassSelectionState> ClassSelectionState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::RoleVisualRegistry> RoleVisualRegistry;
    Ref<Battle::ClassTalentVisualRegistry> TalentVisualRegistry;
    Ref<Rules::ClassTalentConfigRegistry> TalentConfigRegistry;
    Ref<Rules::ItemCategoryVisualRegistry> CategoryVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// ClassId outlives the closing of the panel: it names the class whose data the panel holds, while
// IsActive alone decides whether it is seen. Clearing it on close would force a refill when the
// same class is reopened.
struct ClassSelectionClassDetailsInternalState {
    bool IsActive = false;
    Core::ClassId ClassId;
};

// The panel of the selected class: what it is like, how it rates, and the way back or on.
class ClassSelectionClassDetailsUIComponent final
    : public UI::UIComponent<ClassSelectionClassDetailsCurrentState, ClassSelectionClassDetailsInternalState> {
public:
    // The top of the rating scale, handed as MaxLevel to each of the five trait rows.
    static constexpr int MaxParameterLevel = 10;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void ShowClass(Core::ClassId classId);
    // Both forwarders look up the callback at the moment of the tap and call it without a test, so
    // the owner must have set it by then.
    void OnSkillClick(Skills::SkillPreviewUIComponent& preview) { currentState.OnSkillClick(preview); }
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent) {
        currentState.OnTalentClick(rect, talent);
    }

    // The one thing that OnRender changes; the rest of the panel is filled by ShowClass.
    Handle<UI::ViewToggler> rootView;
    Handle<ClassProgress::ClassDescriptionUIComponent> classDescription;
    Handle<ClassProgress::ClassParametersDiagramUIComponent> parametersDiagramUIComponent;
    // These five are listed again in ShowClass, where each is paired with its rating. A handle
    // missing from that table would keep its default of 0 of 0.
    Handle<ClassPresentationParameterEntityUIComponent> damageParameter;
    Handle<ClassPresentationParameterEntityUIComponent> supportParameter;
    Handle<ClassPresentationParameterEntityUIComponent> survivingParameter;
    Handle<ClassPresentationParameterEntityUIComponent> mobilityParameter;
    Handle<ClassPresentationParameterEntityUIComponent> controlParameter;
    Handle<Canvas::Button> backButton;
    Handle<Canvas::Button> selectButton;

    ORVANE_FIELDS(rootView, classDescription, parametersDiagramUIComponent, damageParameter, supportParameter,
                  survivingParameter, mobilityParameter, controlParameter, backButton, selectButton)
};

// PlayerState serves only the sex switch, and PlayerClassState is passed through to the details
// panel.
struct ClassSelectionScreenCurrentState {
    Snapshot<Model::ClassSelectionState> ClassSelectionState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassState> PlayerClassState;
};

// The screen over the figures at first start: the sex switch, and the details of the class the player tapped.
class ClassSelectionScreenRootUIComponent final : public UI::RootUIComponent<ClassSelectionScreenCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;

    // The signatures match the callbacks of the child states, which hold pointers to these
    // methods. None of the handlers edits a component; their effects go through the store.
    void OnBackClick();
    void OnContinueClick();
    void OnSexChange(State::Sex sex);
    void OnSkillClick(Skills::SkillPreviewUIComponent& preview);
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent);

    Need<Model::IGlobalMapLoader> globalMapLoader;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::SkillVisualRegistry> skillVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Battle::RoleVisualRegistry> roleVisualRegistry;
    Need<Battle::ClassTalentVisualRegistry> talentVisualRegistry;
    Need<Rules::ClassTalentConfigRegistry> talentConfigRegistry;
    Need<Rules::ItemCategoryVisualRegistry> categoryVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    // Held by its concrete type, while the details panel takes the ILocalizationProvider
    // interface, so the assignment in OnStateChanges converts it.
    Need<Configuration::LocalizationProvider> localizationProvider;
    Handle<ClassSelectionClassDetailsUIComponent> details;
    Handle<SexSelectionUIComponent> sexSelection;

    ORVANE_FIELDS(globalMapLoader, classConfigRegistry, classVisualRegistry, skillVisualRegistry,
                  fractionVisualRegistry, roleVisualRegistry, talentVisualRegistry, talentConfigRegistry,
                  categoryVisualRegistry, leaderboardVisualRegistry, rankVisualRegistry, localizationProvider, details,
                  sexSelection)
};

} // namespace Orvane::Client::ClassSelection
