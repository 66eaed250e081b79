#pragma once

#include <optional>
#include <vector>

#include "battle/render/hud/effects/effect_ui_utils.h"
#include "configuration/declarations.h"
#include "platform/animation/declarations.h"
#include "platform/base/callback.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "rules/declarations.h"
#include "state/items/modifiers.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::UI {
class IScreenInput;
}
namespace Orvane::Battle {
struct ItemModifierVisualRegistry;
}
namespace Orvane::Client {
class IItemModifierProvider;
class IItemModifierVisualInfoProvider;
} // namespace Orvane::Client

namespace Orvane::Client::ItemRarityUpgrade {

struct ModifierValueCurrentState {
    std::string ValueDescription;
};

// The range that a modifier of a slot can roll.
class ModifierValueUIComponent final : public UI::UIComponent<ModifierValueCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(descriptionText)
};

using ModifierSlotClick = Callback<void(std::uint8_t)>;

struct ChangeModifierCurrentState {
    std::uint8_t Index = 0; // in the list of the container
    Core::ItemModifierId ItemModifierId;
    Battle::ItemInfoAttribute ItemInfoAttribute;
    Color GlowColor;
    bool IsSelected = false;
    bool IsCurrent = false;
    bool HideLabelText = false;
    bool IsLocked = false;
    bool InActive = false;
    bool IsAnimated = false;
    ModifierSlotClick OnItemClick;
    Action OnLockedItemClick;
    Ref<UI::IScreenInput> ScreenInput;
    Ref<IItemModifierProvider> ItemModifierProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct ChangeModifierInternalState {
    bool IsDescriptionActive = false;
};

// One modifier to choose: its text, the range it rolls in, a mark while chosen and a lock while it cannot be. A slot
// that is not the current modifier enters after its place in the list times the delay.
class ChangeModifierUIComponent final
    : public UI::UIComponent<ChangeModifierCurrentState, ChangeModifierInternalState> {
public:
    void ChangeDescriptionViewState(bool isActive);
    void OnButtonClicked();
    void OnLockedButtonClicked();

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;

    Routine ShowSequence();

    Handle<Canvas::CanvasGroup> root;
    Handle<Canvas::Text> labelText;
    Handle<SceneObject> modifierDescriptionRoot;
    Handle<Canvas::RectTransform> modifierDescriptionRect;
    Handle<Canvas::Text> modifierDescriptionText;
    Handle<Canvas::Image> border;
    Handle<Canvas::Image> background;
    Handle<Canvas::Image> glowBorder;
    Handle<UI::ViewToggler> checkToggler;
    Handle<UI::ViewToggler> checkRootToggler;
    Handle<SceneObject> lockedIcon;
    Handle<ModifierValueUIComponent> modifierValueUIComponent;
    Color selectedColor;
    Core::UILocalizationId currentModifierId;
    Core::UILocalizationId nextModifierId;
    Handle<Animation::TimelinePlayer> playableDirector;
    float initialDelay = 0.1f;
    Handle<Canvas::Button> button;
    Handle<Canvas::Button> lockedButton;
    Handle<Canvas::Button> descriptionButton;

    // The modifier whose entrance was played last; another one plays it again.
    Core::ItemModifierId shownModifierId;
    Routine showSequence;

    ORVANE_FIELDS(root, labelText, modifierDescriptionRoot, modifierDescriptionRect, modifierDescriptionText, border,
                  background, glowBorder, checkToggler, checkRootToggler, lockedIcon, modifierValueUIComponent,
                  selectedColor, currentModifierId, nextModifierId, playableDirector, initialDelay, button,
                  lockedButton, descriptionButton)
};

struct ItemModifierInfo {
    std::uint8_t Index = 0; // in the container's list
    Core::ItemModifierId ItemModifierId;
    Battle::ItemInfoAttribute ItemInfoAttribute;
    Color GlowColor;

    bool operator==(const ItemModifierInfo&) const = default;
};

struct ChangeModifierContainerCurrentState {
    UI::SharedList<State::Modifier> Modifiers;
    int SelectedItemIndex = -1; // none outside the list
    bool HideLabelText = false;
    std::optional<bool> HaveRequiredItems;  // false dims every slot
    std::optional<int> LockedModifierIndex; // the one slot chosen, every other locked
    bool IsAnimated = false;
    ModifierSlotClick OnItemClick;
    Action OnLockedItemClick;
    Ref<UI::IScreenInput> ScreenInput;
    Ref<IItemModifierProvider> ItemModifierProvider;
    Ref<IItemModifierVisualInfoProvider> ItemModifierVisualInfoProvider;
    Ref<Battle::ItemModifierVisualRegistry> ItemModifierVisualRegistry;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// A slot for each modifier of a list that has a look and is not unique. Clicks report the index in the list, so that
// the modifiers left out leave gaps.
class ChangeModifierContainerUIComponent final
    : public UI::ContainerUIComponent<ChangeModifierContainerCurrentState, UI::None, ChangeModifierUIComponent> {
public:
    bool IsSlotSelected(int slotIndex, int lockedSlotIndex) const;
    static bool IsSlotLocked(int slotIndex, int lockedSlotIndex);
    void OnItemClick(std::uint8_t index);
    void OnLockedItemClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;

    // Refilled on every change.
    std::vector<ItemModifierInfo> modifierInfos;
};

} // namespace Orvane::Client::ItemRarityUpgrade
