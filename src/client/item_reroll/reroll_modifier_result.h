/*
 * Declares the window that follows a reroll's choice, and a controller that hears the same choice
 * for analytics. The root component builds on the shared result notification base, which takes its
 * two state structs as template arguments, and it holds a details component that draws the item,
 * its rarity colours and the modifier. Both components read the same kind of reroll result
 * snapshot, so the item drawn and the window around it describe one reroll. The controller shares
 * no fields with the window and is driven by its event alone.
 */
#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "client/item_leveling/result_notification_root.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "model/declarations.h"
#include "model/item_upgrades/item_modifier_change_state.h"
#include "model/item_upgrades/reroll_modifier_state.h"
#include "platform/animation/declarations.h"
#include "platform/canvas/declarations.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Canvas {
class Graphic;
}
namespace Orvane::Client {
class IItemModifierVisualInfoProvider;
}
namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}
namespace Orvane::Client::ItemRarityUpgrade {
class ItemRarityUpgradeModifierInfoUIComponent;
}

namespace Orvane::Client::ItemReroll {

// Input of the details component. The visual provider and the preview registries come in here
// because the component itself declares no needs, while the root that holds it does.
struct RerollModifierResultNotificationDetailsCurrentState {
    // Starts at 0, which is also a number that a real slot can have, so 0 alone does not tell that
    // nothing was set.
    std::uint16_t SelectedModifier = 0;
    Ref<IItemModifierVisualInfoProvider> ItemModifierVisualInfoProvider;
    Snapshot<Model::RerollModifierResultNotificationState> RerollModificatorResultNotificationState;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// The rerolled item in its rarity's colours, and the modifier its slot holds now.
class RerollModifierResultNotificationDetailsUIComponent final
    : public UI::UIComponent<RerollModifierResultNotificationDetailsCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<ItemRarityUpgrade::ItemRarityUpgradeModifierInfoUIComponent> parameterInfo;
    Handle<UI::ContentImage> currentRarityIcon;
    std::vector<Handle<Canvas::Graphic>> currentRarityColoredElements;
    std::vector<Handle<Animation::ParticleSystem>> currentRarityParticles;

    ORVANE_FIELDS(itemPreview, parameterInfo, currentRarityIcon, currentRarityColoredElements, currentRarityParticles)
};

struct RerollModifierResultNotificationCurrentState {
    Snapshot<Model::RerollModifierResultNotificationState> RerollModificatorResultNotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::NotificationState> NotificationState;
};

// Handed to the base as its internal state type. A fresh window starts inactive, with its start
// time at 0.
struct RerollModifierResultNotificationInternalState {
    bool IsActive = false;
    float StartTime = 0;
};

// The window after a reroll's choice.
class RerollModifierResultNotificationRootUIComponent final
    : public ItemLeveling::ResultNotificationRootUIComponent<RerollModifierResultNotificationCurrentState,
                                                             RerollModifierResultNotificationInternalState> {
public:
    // The field belongs to the base class, so it is assigned in the body: a member initialiser
    // list cannot name an inherited field.
    RerollModifierResultNotificationRootUIComponent() { minDuration = 1; }

private:
    void OnCreate() override;
    Rules::NotificationType Shown() const override;
    void Fill() override;

    Need<IItemModifierVisualInfoProvider> itemModifierVisualInfoProvider;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<RerollModifierResultNotificationDetailsUIComponent> details;
    Handle<Canvas::Button> closeButton;

    ORVANE_FIELDS(itemModifierVisualInfoProvider, previews, details, closeButton)
};

// Reports each reroll once its modifier is chosen: whether the old one was kept. It hears the choice before the
// window's state forgets it.
class RerollModifierAnalyticsController final : public Analytics::AnalyticsControllerBase {
    // Reached through the handler list at the end of the class, not through a direct call.
    void OnItemModifierSelectedEvent(const Model::ItemModifierChangeCompleteEvent& event);

    Need<Model::ItemModifierChangeState> itemModifierChangeState;
    Need<Configuration::ItemRegistry> itemRegistry;

    ORVANE_FIELDS(itemModifierChangeState, itemRegistry)
    ORVANE_HANDLERS(OnItemModifierSelectedEvent)
};

} // namespace Orvane::Client::ItemReroll
