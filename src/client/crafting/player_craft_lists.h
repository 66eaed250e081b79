/*
 * Declares the widget tree in which the player picks a recipe: fraction tabs, then tiers, then
 * types within a tier, then single recipes. Each level above the single recipe gets a raw pointer
 * to its slice of the recipe groups together with one PlayerCraftListCommon, which carries the
 * selection, the player's items, the click and the context. A click goes the other way, through
 * the callback in that common part, to the screen, which changes the selection in the store and
 * sends new state down from the top. The lists own neither the groups nor the selection, so the
 * groups must outlive the pointers held here.
 */
#pragma once

#include <memory>
#include <unordered_map>

#include "client/crafting/player_craft_groups.h"
#include "client/declarations.h"
#include "client/item_widgets/item_preview_state.h"
#include "model/crafting/free_craft_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "rules/battle/elemental_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diaries_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {
struct ElementalVisualEntry;
struct ElementalVisualRegistry;
struct FractionVisualRegistry;
struct ReputationRestrictionVisualRegistry;
struct TierVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Canvas {
class ScrollView;
}

namespace Orvane::Model {
class IReputationRestrictionsProvider;
}

namespace Orvane::Rules {
struct ItemModifierElementalRegistry;
struct RecipeCustomVisualEntry;
} // namespace Orvane::Rules

namespace Orvane::Client::FractionReputation {
class ReputationRestrictionLevelUIComponent;
}

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
class NotifierUIComponent;
} // namespace Orvane::Client::Notifiers

namespace Orvane::Client::Tabs {
class FractionTabsContainerUIComponent;
}

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::Crafting {

// The registries and providers that the player craft screen hands down to its lists and panels.
struct PlayerCraftContext final : Object {
    // The screen fills this object once, in OnDefined, and hands on the same Ref in each pass, so
    // the lists share one context instead of copies.
    Ref<Rules::RecipeRegistry> RecipeRegistry;
    Ref<Rules::PlayerCraftRecipeRegistry> PlayerCraftRecipeRegistry;
    Ref<Rules::RecipeCustomVisualRegistry> RecipeCustomVisualRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    Ref<Rules::ElementalRegistry> ElementalRegistry;
    Ref<Battle::ElementalVisualRegistry> ElementalVisualRegistry;
    Ref<Rules::ItemModifierElementalRegistry> ItemModifierElementalRegistry;
    Ref<Battle::ReputationRestrictionVisualRegistry> ReputationRestrictionVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Handle<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
    Handle<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    // Taken from the item preview registries in OnDefined; the set panel passes it on to the
    // previews of its items.
    ItemWidgets::ItemPreviewCurrentState Preview;
};

using RecipeClick = Callback<void(Core::RecipeId)>;

// By default the flag is false and both entries are null, so an untouched state describes a recipe
// without a look of its own.
struct RecipeCustomPreviewCurrentState {
    bool HasCustomVisual = false;
    const Rules::RecipeCustomVisualEntry* GroupEntry = nullptr;
    const Battle::ElementalVisualEntry* ElementalConfig = nullptr;
    Rules::ElementalType ElementalType{};
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
};

// A recipe drawn as its own set: its icon, its tier and the element of its result.
class RecipeCustomPreviewUIComponent final : public UI::UIComponent<RecipeCustomPreviewCurrentState> {
    // There is no internal state, so what is drawn rests on currentState and the fields below
    // alone.
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<SceneObject> tierBackgroundRoot;
    Handle<SceneObject> tierRoot;
    Handle<Canvas::Text> tierText;
    Handle<Canvas::Image> tierBackground;
    float customTierAlpha = 0.2f;
    Handle<SceneObject> elementalRoot;
    Handle<Canvas::Image> elementalIcon;
    bool hideTier = false;
    bool hideElemental = false;

    // The list repeats the fields above by name, so renaming one means renaming it here as well.
    ORVANE_FIELDS(icon, tierBackgroundRoot, tierRoot, tierText, tierBackground, customTierAlpha, elementalRoot,
                  elementalIcon, hideTier, hideElemental)
};

struct PlayerCraftRecipeCurrentState {
    Core::RecipeId RecipeId;
    // Given next to RecipeId: the two ids together tell whether this row is the selected one.
    Core::RecipeId SelectedRecipeId;
    State::Item ResultItem;
    // Two separate answers, since a recipe that reputation leaves open may still not be craftable.
    // Both start as false, so a state that was not filled in counts as locked.
    bool IsUnlocked = false;
    bool IsCraftable = false;
    bool HasNotifier = false;
    Rules::ReputationRestriction ReputationRestrictions;
    RecipeClick OnClick;
    Ref<PlayerCraftContext> Context;
};

// Derived by the row from its current state, not supplied by the list above it.
struct PlayerCraftRecipeInternalState {
    bool HasCustomVisual = false;
};

// One recipe of the player's craft screen, as its result or its set; dimmed and locked while reputation holds it.
class PlayerCraftRecipeUIComponent final
    : public UI::UIComponent<PlayerCraftRecipeCurrentState, PlayerCraftRecipeInternalState> {
public:
    // Answers from currentState, so a row that is handed another recipe reports the new id from
    // then on.
    Core::RecipeId CurrentRecipe() const { return currentState.RecipeId; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<RecipeCustomPreviewUIComponent> customPreview;
    Handle<Canvas::CanvasGroup> backgroundGroup;
    // Alpha runs from 0, clear, to 1, opaque: with these defaults an unselected background is at a
    // quarter of its strength and the selected one at full.
    float defaultBackgroundAlpha = 0.25f;
    float selectedBackgroundAlpha = 1.0f;
    Handle<Canvas::CanvasGroup> rootGroup;
    float lockedAlpha = 0.5f;
    Handle<SceneObject> checkRoot;
    Handle<Canvas::Button> button;
    Handle<Notifiers::NotifierUIComponent> notifier;
    Handle<FractionReputation::ReputationRestrictionLevelUIComponent> reputationRestriction;
    Handle<UI::ViewToggler> locked;

    ORVANE_FIELDS(itemPreview, customPreview, backgroundGroup, defaultBackgroundAlpha, selectedBackgroundAlpha,
                  rootGroup, lockedAlpha, checkRoot, button, notifier, reputationRestriction, locked)
};

// What the lists below the tabs share, besides their groups.
struct PlayerCraftListCommon {
    Core::RecipeId SelectedRecipeId;
    // Held in a comparable wrapper because the defaulted operator== below needs an equality for
    // each member.
    Rules::EquatablePlayerItems PlayerItems;
    // Leads to the screen's OnSelectRecipeClick, which itself refuses a selection while a craft
    // runs or is blocked, so a list need not check that first.
    RecipeClick OnClick;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<State::DiariesState> DiariesState;
    Ref<PlayerCraftContext> Context;

    // Compares member by member, so a new field joins the comparison by itself. A member type
    // without an operator== would leave this one deleted.
    bool operator==(const PlayerCraftListCommon&) const = default;
};

struct PlayerCraftRecipesContainerCurrentState {
    // Borrowed, never freed here, and null until a state has been given.
    const PlayerCraftTypeRecipes* TypeGroup = nullptr;
    PlayerCraftListCommon Common;
};

// The recipes of one type within a tier.
class PlayerCraftRecipesContainerUIComponent final
    : public UI::ContainerUIComponent<PlayerCraftRecipesContainerCurrentState, UI::None, PlayerCraftRecipeUIComponent> {
    // Only the state step is overridden: this level has nothing of its own to draw besides its
    // rows.
    void OnStateChanges() override;

    Core::NotifierSectionId playerCraftRecipeId;

    ORVANE_FIELDS(playerCraftRecipeId)
};

struct PlayerCraftRecipesTierGroupCurrentState {
    // Borrowed in the same way as the type group one level below.
    const PlayerCraftTierRecipes* TierGroup = nullptr;
    PlayerCraftListCommon Common;
};

// The recipes of one tier, one list for each type, under the tier and its fraction's name.
class PlayerCraftRecipesTierGroupContainerUIComponent final
    : public UI::ContainerUIComponent<PlayerCraftRecipesTierGroupCurrentState, UI::None,
                                      PlayerCraftRecipesContainerUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> tierRoot;
    Handle<Canvas::Text> tierText;
    Handle<Canvas::Text> fractionText;

    ORVANE_FIELDS(tierRoot, tierText, fractionText)
};

struct PlayerCraftRecipesTierGroupsCurrentState {
    const std::vector<PlayerCraftTierRecipes>* TierRecipes = nullptr;
    // Position of the tier group that holds the selected recipe: a recipe in the third group gives
    // 2. The screen passes -1 when the selected fraction has no recipes.
    int SelectedTierRecipeGroupIndex = -1;
    // True only in the pass where the selected fraction differs from that of the previous active
    // pass. Picking another recipe within the same tab therefore asks for no scroll.
    bool ShouldScrollToSelectedItem = false;
    PlayerCraftListCommon Common;
};

// The tiers of the tab, scrolled to the one of the selected recipe when the tab changes.
class PlayerCraftRecipesTierGroupsContainerUIComponent final
    : public UI::ContainerUIComponent<PlayerCraftRecipesTierGroupsCurrentState, UI::None,
                                      PlayerCraftRecipesTierGroupContainerUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::ScrollView> scrollView;

    ORVANE_FIELDS(scrollView)
};

using FractionIdsToRecipes = std::shared_ptr<const std::unordered_map<Core::FractionId, OrderedSet<std::int64_t>>>;

struct PlayerCraftRecipesCurrentState {
    Core::FractionId SelectedFractionId;
    int SelectedTierRecipeGroupIndex = -1;
    bool ShouldScrollToSelectedItem = false;
    // Points into the groups object that the screen holds, and is valid until the screen rebuilds
    // it. Null when the selected fraction is not among the groups.
    const PlayerCraftFractionRecipes* SelectedTabRecipes = nullptr;
    UI::SharedList<Core::FractionId> FractionIds;
    // Shares ownership of its map, so unlike SelectedTabRecipes it stays valid after a rebuild of
    // the groups.
    FractionIdsToRecipes FractionToSuitableIds;
    // Called with the fraction of the tab; the id 0 stands for the default tab.
    Callback<void(Core::FractionId)> OnTabClick;
    Snapshot<Model::ScreenState> ScreenState;
    PlayerCraftListCommon Common;
};

// The fraction tabs, and the tiers of the one selected.
class PlayerCraftRecipesUIComponent final : public UI::UIComponent<PlayerCraftRecipesCurrentState> {
    // No OnRender here: the work of this level is to split its state between the tabs and the tier
    // list.
    void OnStateChanges() override;

    Core::NotifierSectionId sectionId;
    Handle<Tabs::FractionTabsContainerUIComponent> tabs;
    Handle<PlayerCraftRecipesTierGroupsContainerUIComponent> tierGroups;

    ORVANE_FIELDS(sectionId, tabs, tierGroups)
};

} // namespace Orvane::Client::Crafting
