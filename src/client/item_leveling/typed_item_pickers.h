#pragma once

#include "client/item_leveling/fuse_candidates.h"
#include "client/item_widgets/item_preview_registries.h"
#include "platform/base/callback.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "ui/core/container_ui_component.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::ItemLeveling {

// Whether a candidate cannot be chosen; the picker dims it, and a tap still reaches the screen.
using IsFuseSourceItemBlockedDelegate = Callback<bool(const Rules::TargetItem&)>;
// The marker of a candidate.
using GetFuseItemBonusTypeDelegate = Callback<Rules::FuseBonusType(const State::Item&)>;

// What every level of the picker passes down.
struct TypedPickerCurrentState {
    IsFuseSourceItemBlockedDelegate BlockDelegate;
    GetFuseItemBonusTypeDelegate BonusTypeDelegate;
    Rules::TargetItem SourceItemSlot;
    UI::EquatableList<Rules::TargetItem> SelectedItems;
    Callback<void(const Rules::TargetItem&)> OnClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

struct ItemTypedFuseSourceElementCurrentState {
    bool CanFuse = false;
    TypedPickerCurrentState Picker;
    Rules::TargetItem TargetItem;
};

// One candidate: the screen's target in its own colour, the chosen ones in the other, the blocked ones dimmed.
class ItemTypedFuseSourceElementUIComponent final : public UI::UIComponent<ItemTypedFuseSourceElementCurrentState> {
public:
    const Rules::TargetItem& TargetItem() const { return currentState.TargetItem; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<SceneObject> selectionRoot;
    Handle<Canvas::Image> selectionImage;
    Color defaultSelectionColor;
    Color sourceSelectionColor;
    Handle<SceneObject> checkRoot;
    Handle<SceneObject> equippedRoot;
    Handle<Canvas::CanvasGroup> contentGroup;
    Handle<SceneObject> bonusIndicatorsRoot;
    Handle<SceneObject> positiveIndicator;
    Handle<SceneObject> negativeIndicator;
    Handle<SceneObject> negativeMediumIndicator;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(itemPreview, selectionRoot, selectionImage, defaultSelectionColor, sourceSelectionColor, checkRoot,
                  equippedRoot, contentGroup, bonusIndicatorsRoot, positiveIndicator, negativeIndicator,
                  negativeMediumIndicator, button)
};

struct ItemTypedFuseRankGroupsContainerCurrentState {
    TypedPickerCurrentState Picker;
    ItemTypedFuseTierGroup ItemTypedFuseTierGroup;
};

// The candidates of one tier, under the tier in Roman numerals.
class ItemTypedFuseRankGroupsContainerUIComponent final
    : public UI::ContainerUIComponent<ItemTypedFuseRankGroupsContainerCurrentState, UI::None,
                                      ItemTypedFuseSourceElementUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> tierLabel;

    ORVANE_FIELDS(tierLabel)
};

struct ItemTypedFuseTierGroupsContainerCurrentState {
    TypedPickerCurrentState Picker;
    UI::EquatableList<ItemTypedFuseTierGroup> GroupedItems;
};

// The items that an upgrade screen offers, a block for each tier. It never changes the choice itself.
class ItemTypedFuseTierGroupsContainerUIComponent final
    : public UI::ContainerUIComponent<ItemTypedFuseTierGroupsContainerCurrentState, UI::None,
                                      ItemTypedFuseRankGroupsContainerUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::ItemLeveling
