#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "client/multiclass/multiclass_combination_details.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/canvas/declarations.h"
#include "rules/multiclass/multiclass_service.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
struct MulticlassCreateState;
}

namespace Orvane::State {
struct ActiveNotifiersState;
struct PlayerClassState;
struct PlayerState;
} // namespace Orvane::State

namespace Orvane::UI {
class DropDownUIComponent;
class IScreenInput;
} // namespace Orvane::UI

namespace Orvane::Battle {
class UnitClassUIComponent;
}

namespace Orvane::Client::Tabs {
class FractionTabsContainerUIComponent;
}

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
}

namespace Orvane::Canvas {
class GraphicEffect;
}

namespace Orvane::UI {
class ContentPortraitPreviewUIComponent;
}

namespace Orvane::Battle {
struct ClassVisualEntry;
}

namespace Orvane::Client::Multiclass {

class ClientMulticlassService;

// A class of the list with whether it may be combined now.
struct MulticlassCreateTarget {
    Core::ClassId ClassId;
    Rules::MulticlassCreateTargetValidationType ValidationType{};

    bool operator==(const MulticlassCreateTarget&) const = default;
};

struct MulticlassCreateSelectionClassCurrentState {
    Core::ClassId ClassId;
    int Rank = 0;
    int Level = 0;
    bool IsSelected = false;
    Rules::MulticlassCreateTargetValidationType ValidationType{};
    Callback<void(Core::ClassId)> OnClassClick;
    MulticlassSkillClick OnSkillClick;
    MulticlassTalentClick OnTalentClick;
    Snapshot<State::PlayerState> PlayerState;
    Ref<MulticlassScreenRegistries> Registries;
};

// A class that can go into a multiclass: its portrait, badge, skills and talents. One that may not be combined now is
// dimmed and says why, and can still be picked.
class MulticlassCreateSelectionClassUIComponent final
    : public UI::UIComponent<MulticlassCreateSelectionClassCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    std::vector<Handle<Canvas::CanvasGroup>> contentGroup;
    std::vector<Handle<UI::ViewToggler>> selectedIndicators;
    Handle<Canvas::CanvasGroup> borderCanvasGroup;
    Handle<UI::ContentPortraitPreviewUIComponent> portraitPreview;
    Handle<Battle::UnitClassUIComponent> classPreview;
    Handle<Canvas::Text> classLabelText;
    Handle<Skills::SkillPreviewsContainerUIComponent> skillPreviews;
    Handle<SceneObject> restrictionRoot;
    Handle<Canvas::Text> restrictionText;
    Core::UILocalizationId levelRestrictionId;
    Handle<ClassProgress::ClassTalentsContainerUIComponent> talentsContainer;
    Handle<UI::ViewToggler> talentToggler;
    Handle<UI::ContentImage> classBackgroundIllustration;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(contentGroup, selectedIndicators, borderCanvasGroup, portraitPreview, classPreview, classLabelText,
                  skillPreviews, restrictionRoot, restrictionText, levelRestrictionId, talentsContainer, talentToggler,
                  classBackgroundIllustration, button)
};

struct MulticlassCreateSelectionClassesCurrentState {
    UI::EquatableList<MulticlassCreateTarget> Targets;
    Callback<void(Core::ClassId)> OnClassClick;
    MulticlassSkillClick OnSkillClick;
    MulticlassTalentClick OnTalentClick;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::MulticlassCreateState> MulticlassCreateState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<MulticlassScreenRegistries> Registries;
};

// The cards of the classes that the filters leave, eligible ones first.
class MulticlassCreateSelectionClassesContainerUIComponent final
    : public UI::ContainerUIComponent<MulticlassCreateSelectionClassesCurrentState, UI::None,
                                      MulticlassCreateSelectionClassUIComponent> {
    void OnStateChanges() override;
};

struct MulticlassCreateDescriptionCurrentState {
    Rules::MulticlassCombinationResult CombineResult;
    MulticlassSkillClick OnSkillClick;
    MulticlassTalentClick OnTalentClick;
    Action OnApplyClick;
    Snapshot<Model::MulticlassCreateState> MulticlassCreateState;
    Ref<MulticlassScreenRegistries> Registries;
};

struct MulticlassCreateDescriptionInternalState {
    bool IsValid = false;
};

// What the two classes picked would make, or why they make nothing, and the button that goes on to the making.
class MulticlassCreateDescriptionUIComponent final
    : public UI::UIComponent<MulticlassCreateDescriptionCurrentState, MulticlassCreateDescriptionInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void RenderTransition(bool valid, bool wasValid);

    Handle<MulticlassCombinationDetailsUIComponent> combinationDetails;
    Handle<Canvas::GraphicEffect> resultTransitionEffect;
    Handle<Canvas::GraphicEffect> currentTransitionEffect;
    Handle<Animation::TimelinePlayer> validResultTimeline;
    Handle<Animation::TimelinePlayer> invalidResultTimeline;
    Handle<UI::ContentImage> resultClassIcon;
    Handle<Canvas::Text> classNameText;
    Handle<Canvas::Text> classDescriptionText;
    Handle<SceneObject> errorRoot;
    Handle<Canvas::Text> errorMessageText;
    Core::UILocalizationId invalidCombinationErrorId;
    Core::UILocalizationId invalidLevelErrorId;
    Handle<Canvas::Button> applyButton;

    ORVANE_FIELDS(combinationDetails, resultTransitionEffect, currentTransitionEffect, validResultTimeline,
                  invalidResultTimeline, resultClassIcon, classNameText, classDescriptionText, errorRoot,
                  errorMessageText, invalidCombinationErrorId, invalidLevelErrorId, applyButton)
};

struct MulticlassCreateCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::MulticlassCreateState> MulticlassCreateState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Snapshot<State::PlayerState> PlayerState;
};

struct MulticlassCreateInternalState {
    bool IsActive = false;
    UI::EquatableList<MulticlassCreateTarget> SelectedClasses; // the list shown
    std::uint64_t PlayerClassStateRevision = 0;
    std::uint64_t MulticlassCreateStateRevision = 0;
    bool IsMapInited = false;
    bool IsFilterInited = false;
};

// The screen on which two classes are picked for a multiclass, filtered by fraction and role; it shows at once what
// they would make, and its button asks to make it.
class MulticlassCreateRootUIComponent final
    : public UI::RootUIComponent<MulticlassCreateCurrentState, MulticlassCreateInternalState>,
      public Model::IBackTraceTarget {
public:
    // Back to the class change screen.
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void BuildMaps();
    void RebuildShownList();
    void UpdateChildren();

    void OnTabClick(Core::FractionId fractionId);
    void OnRoleClick(int index);
    void OnClassClick(Core::ClassId classId);
    void OnSkillClick(Core::ClassId classId, Skills::SkillPreviewUIComponent& preview);
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent);
    void OnApplyClick();

    Need<ClientMulticlassService> multiclassService;
    Need<UI::IScreenInput> screenInput;
    Need<MulticlassScreenRegistries> registries;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Tabs::FractionTabsContainerUIComponent> tabsContainer;
    Handle<UI::DropDownUIComponent> rolesDropDown;
    Handle<MulticlassCreateSelectionClassesContainerUIComponent> classesContainerUIComponent;
    Handle<MulticlassCreateDescriptionUIComponent> descriptionUIComponent;
    std::vector<Core::FractionId> fractionsOrder;
    std::vector<Core::RoleId> rolesOrder;
    Core::UILocalizationId defaultRoleId;

    // Built once: every class that a pair names, by fraction and by role, and the tabs and choices of role.
    std::vector<MulticlassCreateTarget> classTargets;
    OrderedSet<Core::ClassId> suitableClassIds;
    OrderedMap<Core::FractionId, std::vector<Core::ClassId>> fractionToClassesMap;
    OrderedMap<Core::RoleId, std::vector<Core::ClassId>> roleToClassesMap;
    std::vector<Core::FractionId> fractionIds;
    std::vector<Core::RoleId> roleIds;
    std::vector<Core::UILocalizationId> roleNamesIds;

    ORVANE_FIELDS(multiclassService, screenInput, registries, activeNotifiersProvider, viewToggler, tabsContainer,
                  rolesDropDown, classesContainerUIComponent, descriptionUIComponent, fractionsOrder, rolesOrder,
                  defaultRoleId)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::Multiclass
