#pragma once

#include "battle/render/units/config/visual_registries.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/diaries/diary_registry.h"
#include "rules/items/equipment_item_registry.h"
#include "state/diaries/diaries_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::FractionReputation {

struct FractionReputationLevelCurrentState {
    Core::FractionId FractionId;
    int Level = 0;
    bool IsEnoughReputation = false;
    Callback<void(Core::FractionId, const Handle<Canvas::RectTransform>&)> OnClick;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
};

struct ReputationRestrictionLevelCurrentState {
    Core::ReputationRestrictionId RestrictionId;
    int Level = 0;
    bool IsEnoughReputation = false;
    Callback<void(Core::ReputationRestrictionId, const Handle<Canvas::RectTransform>&)> OnClick;
    Ref<Battle::ReputationRestrictionVisualRegistry> RestrictionVisualRegistry;
};

// The emblem of what a reputation level is of, and the level. Without an id or its registry the widget is left as it
// was and ignores presses, and without a button it is not pressed at all. It is compiled for the two states above.
template <class TState>
class ReputationLevelUIComponent : public UI::UIComponent<TState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> levelText;
    Handle<Canvas::Button> button;
    bool useTextColor = false;
    Color textColor{1, 1, 1, 1};
    Color notEnoughTextColor{1, 1, 1, 1};

    ORVANE_FIELDS(icon, levelText, button, useTextColor, textColor, notEnoughTextColor)
};

extern template class ReputationLevelUIComponent<FractionReputationLevelCurrentState>;
extern template class ReputationLevelUIComponent<ReputationRestrictionLevelCurrentState>;

// A fraction's emblem with a reputation level.
class FractionReputationLevelUIComponent final
    : public ReputationLevelUIComponent<FractionReputationLevelCurrentState> {};

// The reputation level that something needs.
class ReputationRestrictionLevelUIComponent final
    : public ReputationLevelUIComponent<ReputationRestrictionLevelCurrentState> {};

struct FractionReputationsContainerCurrentState {
    UI::EquatableList<Core::FractionId> Fractions;
    Callback<void(Core::FractionId, const Handle<Canvas::RectTransform>&)> OnClick;
    Snapshot<State::DiariesState> DiariesState;
    Ref<Rules::DiaryRegistry> DiaryRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
};

// The player's reputation with each fraction.
class FractionReputationsContainerUIComponent final
    : public UI::ContainerUIComponent<FractionReputationsContainerCurrentState, UI::None,
                                      FractionReputationLevelUIComponent> {
    void OnCreate() override;
    void OnStateChanges() override;

    std::vector<Core::FractionId> displayFractions;

    ORVANE_FIELDS(displayFractions)
};

// One diary's progress, as a preset of a screen gives it.
struct DiaryProgressPresetParameters {
    Core::DiaryId DiaryId;
    bool IsPremiumActive = false;
    int StageIndex = 0;
    int ChainIndex = 0;
    int QuestIndex = 0;

    bool operator==(const DiaryProgressPresetParameters&) const = default;
    ORVANE_FIELDS(DiaryId, IsPremiumActive, StageIndex, ChainIndex, QuestIndex)
};

struct FractionReputationLevelsContainerCurrentState {
    UI::SharedList<DiaryProgressPresetParameters> FractionLevels;
    Ref<Rules::IDiariesProvider> DiariesProvider;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
};

// The levels that given diary stages stand for.
class FractionReputationLevelsContainerUIComponent final
    : public UI::ContainerUIComponent<FractionReputationLevelsContainerCurrentState, UI::None,
                                      FractionReputationLevelUIComponent> {
    void OnStateChanges() override;
};

struct ReputationAvailableRestrictionCurrentState {
    Snapshot<State::DiariesState> DiariesState;
};

struct ReputationAvailableRestrictionInternalState {
    bool IsActive = false;
};

// Shown once the player has started a diary.
class ReputationAvailableRestrictionRootUIComponent final
    : public UI::RootUIComponent<ReputationAvailableRestrictionCurrentState,
                                 ReputationAvailableRestrictionInternalState> {
    void OnStateChanges() override;
    void OnRender() override { toggler->SetVisible(internalState.IsActive); }

    Handle<UI::ViewToggler> toggler;

    ORVANE_FIELDS(toggler)
};

struct EquipmentUpgradePreviewCurrentState {
    Rules::EquipmentUpgradeConfig Upgrade;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
};

// The piece of equipment that an upgrade gives, with its tier.
class EquipmentUpgradePreviewUIComponent final : public UI::UIComponent<EquipmentUpgradePreviewCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<UI::ViewToggler> tierToggler;
    Handle<Canvas::Text> tierText;
    Handle<Canvas::Image> tierBackground;

    ORVANE_FIELDS(icon, tierToggler, tierText, tierBackground)
};

} // namespace Orvane::Client::FractionReputation
