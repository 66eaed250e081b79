/*
 * Draws an item as a main icon plus small decorations, each of which decides for itself whether it
 * applies. The preview and its decorations take the same current state, an item with its
 * registries, and each keeps its own cache of looked-up entries, so one CacheItemEntries can serve
 * them all. The decoration base class owns the state change and render callbacks; a concrete
 * decoration answers IsActive and fills its widgets in OnRenderInternal. Both read the cache, so
 * it has to be filled for the current item before either is called.
 */
#pragma once

#include <optional>
#include <vector>

#include "battle/render/hud/widgets/durability_widgets.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/item_widgets/item_preview_state.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/battle/elemental_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/items/item.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/images/content_image.h"
#include "ui/images/rank_preview.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemWidgets {

// Derived wholly from the current state, so it is valid only for the item and registries it was
// filled from and has to be refilled when they change. The raw pointers own nothing: the entries
// they point to have to stay alive in their registries for as long as the cache is read.
struct ItemPreviewInternalState {
    Core::ItemId ItemId;
    // Held by value, unlike the visual entries, so an IsActive such as the tier's can read it
    // without a null check.
    Configuration::ItemEntry ItemEntry;
    const Rules::ItemVisualEntry* ItemVisualEntry = nullptr;
    const Rules::RankVisualEntry* RankVisualEntry = nullptr;
    Core::ElementalId ElementalId;
    const Battle::ElementalVisualEntry* ElementalVisualEntry = nullptr;
    // None is what keeps the elemental background hidden, so it also serves as the state before
    // anything is cached.
    Rules::ElementalType ElementalType = Rules::ElementalType::None;
};

// Caches the entries of the item and of its elemental, for the preview and for each decoration alike.
void CacheItemEntries(const ItemPreviewCurrentState& state, ItemPreviewInternalState& cache);

// One decoration of an item preview. It shows its root only while it applies to the item.
class BaseItemPreviewDetailsUIComponent : public UI::UIComponent<ItemPreviewCurrentState, ItemPreviewInternalState> {
protected:
    // Depends on currentState and internalState alone in the overrides written inline here, which
    // makes the answer a plain function of the item.
    virtual bool IsActive() const = 0;
    // Empty by default for a decoration that has nothing to fill in, such as the lock, where
    // showing or hiding the root is the whole effect.
    virtual void OnRenderInternal() {}
    bool IsRarityPreviewItem() const;
    // Dereferences the optional directly, so call it only where the state is known to hold an
    // item.
    const State::Item& Item() const { return *currentState.Item; }

private:
    // A subclass that overrides either of these replaces the shared handling, and cannot call it
    // from its override because both are private here. New behaviour belongs in IsActive and
    // OnRenderInternal.
    void OnStateChanges() override;
    void OnRender() override;

    bool disableComponent = false;
    Handle<SceneObject> root;

    ORVANE_FIELDS(disableComponent, root)
};

// The tier colour, or the rank colour of a ring or an amulet.
class ItemPreviewBackgroundUIComponent final : public BaseItemPreviewDetailsUIComponent {
    bool IsActive() const override;
    void OnRenderInternal() override;

    Handle<Canvas::Image> tierBackground;

    ORVANE_FIELDS(tierBackground)
};

class ItemPreviewCountUIComponent final : public BaseItemPreviewDetailsUIComponent {
    bool IsActive() const override;
    void OnRenderInternal() override;

    Handle<Canvas::Text> countText;
    bool forceCount = false;

    ORVANE_FIELDS(countText, forceCount)
};

// The durability of a durable item in whole segments; a broken one shows its mark and a full bar in the broken colour.
class ItemPreviewDurabilityUIComponent final : public BaseItemPreviewDetailsUIComponent {
    bool IsActive() const override { return internalState.ItemEntry.IsDurable; }
    void OnRenderInternal() override;

    Handle<Battle::DurabilityUIComponent> durabilityBar;
    Handle<UI::ViewToggler> brokenRootToggler;
    Color baseColor = Colors::White;
    Color brokenColor = Colors::Red;

    ORVANE_FIELDS(durabilityBar, brokenRootToggler, baseColor, brokenColor)
};

class ItemPreviewElementalBackgroundUIComponent final : public BaseItemPreviewDetailsUIComponent {
    bool IsActive() const override { return internalState.ElementalType != Rules::ElementalType::None; }
    void OnRenderInternal() override;

    Handle<UI::ContentImage> elementalIcon;

    ORVANE_FIELDS(elementalIcon)
};

class ItemPreviewLevelUIComponent final : public BaseItemPreviewDetailsUIComponent {
    bool IsActive() const override;
    void OnRenderInternal() override;

    Handle<Canvas::Text> levelText;
    // A member rather than a local, so that its buffer can be reused from one render to the next.
    std::string builder;

    ORVANE_FIELDS(levelText)
};

class ItemPreviewLockUIComponent final : public BaseItemPreviewDetailsUIComponent {
    // Hands over the optional itself instead of going through Item(), so nothing is dereferenced
    // here.
    bool IsActive() const override { return State::IsLocked(currentState.Item); }
};

class ItemPreviewRankUIComponent final : public BaseItemPreviewDetailsUIComponent {
    bool IsActive() const override;
    void OnRenderInternal() override;

    Handle<UI::RankPreviewContainerUIComponent> rankContainer;

    ORVANE_FIELDS(rankContainer)
};

class ItemPreviewRarityBackgroundUIComponent final : public BaseItemPreviewDetailsUIComponent {
    // The test lives in the base class, where other decorations can ask the same question and get
    // the same answer.
    bool IsActive() const override { return IsRarityPreviewItem(); }
    void OnRenderInternal() override;

    Handle<Canvas::Image> rarityBackground;

    ORVANE_FIELDS(rarityBackground)
};

struct ItemStatCurrentState {
    AssetReference Icon;
};

class ItemStatUIComponent final : public UI::UIComponent<ItemStatCurrentState> {
    // The icon depends on the current state alone, so there is no internal state to keep in step.
    void OnRender() override { icon->SetReference(currentState.Icon); }

    Handle<UI::ContentImage> icon;

    ORVANE_FIELDS(icon)
};

struct ItemStatsContainerCurrentState {
    UI::SharedList<AssetReference> Icons;
};

// Pairs its state with ItemStatUIComponent as the view type, so each icon in the list is drawn by
// a view of its own.
class ItemStatsContainerUIComponent final
    : public UI::ContainerUIComponent<ItemStatsContainerCurrentState, UI::None, ItemStatUIComponent> {
    void OnStateChanges() override;
};

// The icons of the stats that the item gives.
class ItemPreviewStatUIComponent final : public BaseItemPreviewDetailsUIComponent {
    bool IsActive() const override;
    void OnRenderInternal() override;

    Handle<ItemStatsContainerUIComponent> statsContainer;
    AssetReference unknownIcon;
    // Not in the field list below, unlike the container and the unknown icon: it is working data
    // of this component.
    UI::SharedList<AssetReference> statIcons;

    ORVANE_FIELDS(statsContainer, unknownIcon)
};

class ItemPreviewTierUIComponent final : public BaseItemPreviewDetailsUIComponent {
    // Tier 0 means no tier to show: an entry with tier 0 hides the text, and one with tier 1 or
    // more shows it.
    bool IsActive() const override { return internalState.ItemEntry.Tier > 0; }
    void OnRenderInternal() override;

    Handle<Canvas::Text> tierText;

    ORVANE_FIELDS(tierText)
};

class ItemPreviewTypeUIComponent final : public BaseItemPreviewDetailsUIComponent {
    // Sets no condition of its own, so OnRenderInternal has to cope with items of every type.
    bool IsActive() const override { return true; }
    void OnRenderInternal() override;

    Handle<UI::ContentImage> typeIcon;
    AssetReference defaultIcon;
    AssetReference resourceIcon;
    AssetReference weaponIcon;
    AssetReference armorIcon;
    AssetReference backpackIcon;
    AssetReference beltIcon;

    ORVANE_FIELDS(typeIcon, defaultIcon, resourceIcon, weaponIcon, armorIcon, backpackIcon, beltIcon)
};

// An item as every screen shows it: its icon for its level, and the decorations around it.
class ItemPreviewUIComponent final : public UI::UIComponent<ItemPreviewCurrentState, ItemPreviewInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    // Handles to the base class, so a preview can carry whatever mix of decorations it is given,
    // and a new kind needs no change here.
    std::vector<Handle<BaseItemPreviewDetailsUIComponent>> decorationComponents;

    ORVANE_FIELDS(icon, decorationComponents)
};

} // namespace Orvane::Client::ItemWidgets
