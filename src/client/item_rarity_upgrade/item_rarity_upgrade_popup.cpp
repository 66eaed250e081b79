/*
 * Fills and animates the window that shows a finished rarity upgrade. The root looks up the shop's
 * entry, passes the notification state on to the details component, and sets the level animation
 * that ShowPreview then starts. The details component splits its work: OnStateChanges feeds the
 * item previews and the modifier line, OnRender draws the icons and colours of the old and the new
 * rarity. The old rarity and the old level are not stored; both are worked out from the upgraded
 * item.
 */
#include "client/item_rarity_upgrade/item_rarity_upgrade_popup.h"

#include "client/item_leveling/level_upgrade_popups.h"
#include "client/item_widgets/item_preview.h"
#include "client/items/item_modifier_texts.h"
#include "model/screens/notification_state.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "state/classes/player_class_state.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ItemRarityUpgrade {

using Rules::NotificationType;

namespace {

// Rarities step by a hundred.
constexpr int RarityStep = 100;

} // namespace

void TintInRarity(const Rules::RarityVisualEntry& visual, const std::vector<Handle<Canvas::Graphic>>& graphics,
                  const std::vector<Handle<Animation::ParticleSystem>>& particles) {
    for (const Handle<Canvas::Graphic>& graphic : graphics) {
        graphic->SetColor(visual.GlowColor);
    }
    for (const Handle<Animation::ParticleSystem>& system : particles) {
        system->SetStartColor(visual.GlowColor);
    }
}

void ShowModifierLine(const Handle<ItemRarityUpgradeModifierInfoUIComponent>& line,
                      const IItemModifierVisualInfoProvider& modifiers, const State::Item& item, std::uint16_t slot,
                      const Configuration::ILocalizationProvider& localization) {
    // The slot indexes item.Modifiers without a check here, so the caller must pass one that
    // exists.
    const std::optional<Battle::ItemInfoAttribute> attribute = modifiers.GetParameterModifierInfoAttribute(
        item.Modifiers[slot], State::IsModifierLocked(item, slot), localization);
    // When the provider returns no attribute for the modifier, the line keeps its last colour and
    // text.
    if (attribute) {
        UpdateComponent(line, {.Color = attribute->BackgroundColor, .Text = attribute->Text});
    }
}

void ItemRarityUpgradeModifierInfoUIComponent::OnRender() {
    for (const Handle<Canvas::Image>& image : backgrounds) {
        image->SetColor(currentState.Color);
    }
    labelText->SetText(currentState.Text);
}

void ItemRarityUpgradeNotificationDetailsUIComponent::OnStateChanges() {
    const State::Item item = currentState.ItemRarityUpgradeNotificationState->TargetItem;
    // A copy of the shared preview settings, so that putting this item in it leaves the
    // registries' own preview state as it was.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews->Preview();
    preview.Item = item;
    for (const Handle<ItemWidgets::ItemPreviewUIComponent>& itemPreview : itemPreviews) {
        UpdateComponent(itemPreview, preview);
    }
    ShowModifierLine(parameterInfo, *currentState.ItemModifierVisualInfoProvider, item, currentState.SelectedModifier,
                     *preview.LocalizationProvider);
}

void ItemRarityUpgradeNotificationDetailsUIComponent::OnRender() {
    const Rules::RarityProvider& rarities = *currentState.Previews->Preview().RarityProvider;
    const int rarity = currentState.ItemRarityUpgradeNotificationState->TargetItem.Rarity;
    // The state holds just the item after the upgrade, so the rarity before it is one step down:
    // 300 now means 200 before.
    const Rules::RarityVisualEntry& previous =
        rarities.GetVisualByTypeOrDefault(static_cast<Core::RarityType>(rarity - RarityStep));
    const Rules::RarityVisualEntry& current = rarities.GetVisualByTypeOrDefault(static_cast<Core::RarityType>(rarity));
    previousRarityIcon->SetReference(previous.TextIcon);
    for (const Handle<UI::ContentImage>& icon : currentRarityIcons) {
        icon->SetReference(current.TextIcon);
    }
    // The two rarities have separate lists of elements. For an element in both lists the second
    // call wins, and it ends in the glow of the current rarity.
    TintInRarity(previous, previousRarityColoredElements, previousRarityParticles);
    TintInRarity(current, currentRarityColoredElements, currentRarityParticles);
}

void ItemRarityUpgradeNotificationRootUIComponent::OnCreate() {
    // The button has no closing logic of its own: it calls Back.
    closeButton->OnClick.Subscribe(this, &ItemRarityUpgradeNotificationRootUIComponent::Back);
}

NotificationType ItemRarityUpgradeNotificationRootUIComponent::Shown() const {
    return NotificationType::ItemRarityUpgradeNotification;
}

void ItemRarityUpgradeNotificationRootUIComponent::Fill() {
    const Model::ItemRarityUpgradeNotificationState& state = *currentState.ItemRarityUpgradeNotificationState;
    const Rules::NpcShopUpgradeRarityEntry& shop = npcShopUpgradeRarityRegistry->Get(state.NpcShopId);
    // The snapshots are handed on as they are, so the details work from the same notification
    // state as this window.
    UpdateComponent(details, {.SelectedModifier = state.SelectedModifierIndex,
                              .ItemModifierVisualInfoProvider = itemModifierVisualInfoProvider,
                              .ItemRarityUpgradeNotificationState = currentState.ItemRarityUpgradeNotificationState,
                              .PlayerClassState = currentState.PlayerClassState,
                              .Previews = previews});
    const auto edit = UpdateComponent(levelAnimation);
    // The item already carries its lowered level, so the start adds back what the shop took: an
    // item now at 15 with a decrease of 5 counts from 20 to 15.
    edit->StartRank = shop.DecreaseItemRank + state.TargetItem.Rank;
    edit->EndRank = state.TargetItem.Rank;
}

void ItemRarityUpgradeNotificationRootUIComponent::ShowPreview() {
    ResultNotificationRootUIComponent::ShowPreview();
    // A count left from an earlier showing is stopped before its routine is replaced; otherwise
    // two counts could drive the same level text.
    levelCount.Stop();
    levelCount = levelAnimation->Play();
}

} // namespace Orvane::Client::ItemRarityUpgrade
