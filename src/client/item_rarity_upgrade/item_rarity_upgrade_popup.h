/*
 * Lays out the result window of a rarity upgrade as nested components: a root window, its details,
 * and a single modifier line. Data moves one way, from the root's snapshots into the state of the
 * details and from there into that of the line. The root holds the registries and the running
 * level count; the free functions at the end keep no state and do the work of filling the line and
 * tinting the elements.
 */
#pragma once

#include "client/item_leveling/result_notification_root.h"
#include "client/item_widgets/item_preview_registries.h"
#include "model/declarations.h"
#include "model/item_upgrades/item_rarity_upgrade_state.h"
#include "platform/animation/declarations.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Canvas {
// The types declared ahead here are named below only through handles and references, so their full
// headers are needed just in the source file.
class Graphic;
}
namespace Orvane::Configuration {
class ILocalizationProvider;
}
namespace Orvane::Client {
class IItemModifierVisualInfoProvider;
}
namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}
namespace Orvane::Client::ItemLeveling {
class ItemLevelTextAnimator;
}
namespace Orvane::Rules {
struct RarityVisualEntry;
}

namespace Orvane::Client::ItemRarityUpgrade {

// Both values arrive ready for display: ShowModifierLine takes them from the provider's attribute,
// so the line itself knows nothing about modifiers.
struct ItemRarityUpgradeModifierInfoCurrentState {
    Color Color;
    std::string Text;
};

// A modifier as one coloured line.
class ItemRarityUpgradeModifierInfoUIComponent final
    : public UI::UIComponent<ItemRarityUpgradeModifierInfoCurrentState> {
    void OnRender() override;

    // One colour goes to all of these images.
    std::vector<Handle<Canvas::Image>> backgrounds;
    Handle<Canvas::Text> labelText;

    ORVANE_FIELDS(backgrounds, labelText)
};

struct ItemRarityUpgradeNotificationDetailsCurrentState {
    // An index into the item's modifiers, copied from SelectedModifierIndex of the notification
    // state; the default 0 is the first modifier.
    std::uint16_t SelectedModifier = 0;
    Ref<IItemModifierVisualInfoProvider> ItemModifierVisualInfoProvider;
    Snapshot<Model::ItemRarityUpgradeNotificationState> ItemRarityUpgradeNotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    // Serves more than the item previews: the rarity visuals and the localization of the modifier
    // line come from it too.
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// The upgraded item, its rarity going from the one below to its own, and the modifier chosen.
class ItemRarityUpgradeNotificationDetailsUIComponent final
    : public UI::UIComponent<ItemRarityUpgradeNotificationDetailsCurrentState> {
    // Dereferences the notification state, the modifier provider and the previews without a check,
    // so they must be set by then; the root sets them together in Fill.
    void OnStateChanges() override;
    void OnRender() override;

    // Several previews may show the one item; each gets the same state.
    std::vector<Handle<ItemWidgets::ItemPreviewUIComponent>> itemPreviews;
    Handle<ItemRarityUpgradeModifierInfoUIComponent> parameterInfo;
    // The old rarity has a single icon, while the new one has a list and may appear in several
    // places.
    Handle<UI::ContentImage> previousRarityIcon;
    std::vector<Handle<UI::ContentImage>> currentRarityIcons;
    std::vector<Handle<Canvas::Graphic>> previousRarityColoredElements;
    std::vector<Handle<Canvas::Graphic>> currentRarityColoredElements;
    std::vector<Handle<Animation::ParticleSystem>> previousRarityParticles;
    std::vector<Handle<Animation::ParticleSystem>> currentRarityParticles;

    ORVANE_FIELDS(itemPreviews, parameterInfo, previousRarityIcon, currentRarityIcons, previousRarityColoredElements,
                  currentRarityColoredElements, previousRarityParticles, currentRarityParticles)
};

struct ItemRarityUpgradeNotificationCurrentState {
    Snapshot<Model::ItemRarityUpgradeNotificationState> ItemRarityUpgradeNotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::NotificationState> NotificationState;
};

struct ItemRarityUpgradeNotificationInternalState {
    bool IsActive = false;
    float StartTime = 0;
};

// The window after a rarity upgrade, while the level counts down by what the upgrade took.
class ItemRarityUpgradeNotificationRootUIComponent final
    : public ItemLeveling::ResultNotificationRootUIComponent<ItemRarityUpgradeNotificationCurrentState,
                                                             ItemRarityUpgradeNotificationInternalState> {
    void OnCreate() override;
    Rules::NotificationType Shown() const override;
    // Sets the start and end levels that ShowPreview plays, so it has to run first for the count
    // to match the item.
    void Fill() override;
    void ShowPreview() override;

    Need<Rules::NpcShopUpgradeRarityRegistry> npcShopUpgradeRarityRegistry;
    Need<IItemModifierVisualInfoProvider> itemModifierVisualInfoProvider;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<ItemRarityUpgradeNotificationDetailsUIComponent> details;
    Handle<ItemLeveling::ItemLevelTextAnimator> levelAnimation;
    Handle<Canvas::Button> closeButton;
    // Keeps the running count so that a repeated ShowPreview can stop it. It is filled at run time
    // and is not in the field list below.
    Routine levelCount;

    ORVANE_FIELDS(npcShopUpgradeRarityRegistry, itemModifierVisualInfoProvider, previews, details, levelAnimation,
                  closeButton)
};

// The line of the modifier in `slot` of `item`, in the colour of its kind.
void ShowModifierLine(const Handle<ItemRarityUpgradeModifierInfoUIComponent>& line,
                      const IItemModifierVisualInfoProvider& modifiers, const State::Item& item, std::uint16_t slot,
                      const Configuration::ILocalizationProvider& localization);
// The graphics and the particles in the glow of the rarity.
void TintInRarity(const Rules::RarityVisualEntry& visual, const std::vector<Handle<Canvas::Graphic>>& graphics,
                  const std::vector<Handle<Animation::ParticleSystem>>& particles);

} // namespace Orvane::Client::ItemRarityUpgrade
