#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "client/item_leveling/result_notification_root.h"
#include "client/item_widgets/item_preview_registries.h"
#include "model/declarations.h"
#include "model/item_upgrades/item_level_notification_states.h"
#include "model/item_upgrades/rarity_extraction_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Canvas {
class Graphic;
}
namespace Orvane::Core {
class ITimeProvider;
}
namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::RarityExtraction {

// The tint of the window's effects for an item received.
struct ItemToColor {
    Core::ItemId ItemId;
    Orvane::Color Color;

    ORVANE_FIELDS(ItemId, Color)
};

struct RarityExtractionNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::ItemLevelUpgradeNotificationState> ItemLevelUpgradeNotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::RarityExtractionNotificationState> RarityExtractionNotificationState;
};

struct RarityExtractionNotificationInternalState {
    bool IsActive = false;
    float StartTime = 0;
    bool IsSkipCooldownActive = false; // the close button is held
    bool IsSkipActivated = false;      // the press that holds it skipped the presentation
};

// The window after an extraction: the item turning into what it gave, named. A long press on its button skips to the
// end of its least time and does not close it.
class RarityExtractionNotificationRootUIComponent final
    : public ItemLeveling::ResultNotificationRootUIComponent<RarityExtractionNotificationCurrentState,
                                                             RarityExtractionNotificationInternalState> {
public:
    void OnSkipAnimation();

private:
    void OnCreate() override;
    Rules::NotificationType Shown() const override;
    void Fill() override;
    void ShowPreview() override;

    void UpdateSkipCooldown(double start, double end);

    Need<Core::ITimeProvider> timeProvider;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<ItemWidgets::ItemPreviewUIComponent> sourceItemPreview;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::Text> nameText;
    std::vector<ItemToColor> itemVfxColor;
    std::vector<Handle<Canvas::Graphic>> coloredElements;
    std::vector<Handle<Animation::ParticleSystem>> particleSystems;
    Handle<UI::PressedButton> closeButton;
    Handle<SceneObject> skipCooldownRoot;
    Handle<UI::BaseCooldownUIComponent> skipCooldownUIComponent;
    float skipAnimationDelay = 0.6f;

    ORVANE_FIELDS(timeProvider, previews, sourceItemPreview, itemPreview, nameText, itemVfxColor, coloredElements,
                  particleSystems, closeButton, skipCooldownRoot, skipCooldownUIComponent, skipAnimationDelay)
};

// Reports each extraction, a failed roll as well, with what it gave.
class RarityExtractionAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnItemExtracted(const Model::RarityExtractionItemExtractedEvent& event);

    ORVANE_HANDLERS(OnItemExtracted)
};

} // namespace Orvane::Client::RarityExtraction
