/*
 * Declares the window that reports a finished tier upgrade, split into a root that opens and
 * closes it and a details part that draws. The root holds the injected registries and passes them
 * down in the state of the details, which need no injection of their own. What to show comes from
 * one store state and whether to show it from another, and the first must be written before the
 * second.
 */
#pragma once

#include "client/item_widgets/item_preview_registries.h"
#include "model/declarations.h"
#include "model/item_upgrades/item_tier_upgrade_state.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/declarations.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}
namespace Orvane::Client::Tooltips {
class ItemInfoTooltipParametersContainerUIComponent;
}
namespace Orvane::Client::ItemLeveling {
class ItemChangeRegistries;
class ItemLevelUpgradeParameterElementsContainerUIComponent;
} // namespace Orvane::Client::ItemLeveling

namespace Orvane::Client::ItemTierUpgrade {

// The root fills it only as the window opens, so the parameters are compared for the class that is
// current at that moment.
struct ItemTierUpgradeNotificationDetailsCurrentState {
    Snapshot<Model::ItemTierUpgradeNotificationState> NotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
    Ref<ItemLeveling::ItemChangeRegistries> Changes;
};

// Both items side by side, the new one's name, and what its parameters and stats become.
class ItemTierUpgradeNotificationDetailsUIComponent final
    : public UI::UIComponent<ItemTierUpgradeNotificationDetailsCurrentState> {
    void OnStateChanges() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> sourceItemPreview;
    Handle<ItemWidgets::ItemPreviewUIComponent> resultItemPreview;
    Handle<Canvas::Text> itemNameText;
    Handle<SceneObject> parameterChangesRoot;
    Handle<ItemLeveling::ItemLevelUpgradeParameterElementsContainerUIComponent> parameterChanges;
    Handle<SceneObject> statChangesRoot;
    Handle<ItemLeveling::ItemLevelUpgradeParameterElementsContainerUIComponent> statChanges;
    Handle<SceneObject> parametersRoot;
    Handle<Tooltips::ItemInfoTooltipParametersContainerUIComponent> parametersContainer;

    // Raised before each use, so the first rows carry 1 and the next ones 2. It must not be set
    // back while the component lives, or new rows could carry a revision already shown.
    std::int64_t rowsRevision = 0;

    ORVANE_FIELDS(sourceItemPreview, resultItemPreview, itemNameText, parameterChangesRoot, parameterChanges,
                  statChangesRoot, statChanges, parametersRoot, parametersContainer)
};

struct ItemTierUpgradeNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::ItemTierUpgradeNotificationState> ItemTierUpgradeNotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
};

struct ItemTierUpgradeNotificationInternalState {
    // The activity handled last: OnStateChanges compares with it to find an opening or a closing,
    // and OnRender shows the window by it.
    bool IsActive = false;
};

// The window after a tier upgrade, open while its notification is active. Its content is written as it opens.
class ItemTierUpgradeNotificationRootUIComponent final
    : public UI::RootUIComponent<ItemTierUpgradeNotificationCurrentState, ItemTierUpgradeNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // Serves both the close button and the back trace, where the root is a target only while its
    // notification is active.
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<ItemWidgets::ItemPreviewRegistries> previews;
    Need<ItemLeveling::ItemChangeRegistries> changes;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ItemTierUpgradeNotificationDetailsUIComponent> details;
    Handle<Canvas::Button> closeButton;

    ORVANE_FIELDS(previews, changes, viewToggler, details, closeButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::ItemTierUpgrade
