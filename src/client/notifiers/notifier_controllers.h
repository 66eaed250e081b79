#pragma once

#include <cstdint>
#include <vector>

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/crafting/equipment_craft_recipe_state.h"
#include "model/crafting/player_craft_state.h"
#include "model/diaries/diary_ui_state.h"
#include "model/goods_packs/unpacked_events.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/preview_customization_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/screen_state.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/notifier_sections_registry.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/diaries/diary_registry.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/diaries/diary_events.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/customization_state.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"

// The components that light the red dots of a feature when something new appears there, and put them out once the
// player has seen it. They write only through the notifier events.
namespace Orvane::Client::Notifiers {

class NotifiersControllerBase : public ObjectComponent {
protected:
    bool Has(Core::NotifierSectionId section, std::int64_t attribute) const;
    void AddUnlessPresent(Core::NotifierSectionId section, std::int64_t attribute);
    void RemoveIfPresent(Core::NotifierSectionId section, std::int64_t attribute);

    Need<IStore> store;
    Need<State::ActiveNotifiersState> notifiersState;

    ORVANE_FIELDS(store, notifiersState)
};

// New levels, ranks and classes to open. Before the tutorial is done only the classes that may be opened get a dot.
class ClassNotifiersController final : public NotifiersControllerBase {
    void OnClassUnlockable(const Model::ClassUnlockableStateChangedEvent& changed);
    void OnClassOpened(const State::PlayerClassOpenedEvent& opened);
    void OnClassLevelChanged(const State::PlayerClassLevelChangedEvent& changed);
    void OnScreenChanged(const Model::ActiveScreenChangedEvent& changed);
    bool IsTutorialDone() const;

    Need<Model::ScreenState> screenState;
    Need<State::PlayerLocationState> playerLocationState;
    Need<State::TutorialState> tutorialState;
    Optional<Model::ClassUpgradesState> classUpgradesState;
    Core::NotifierSectionId classUpgradesScreenNotifierId;
    Core::NotifierSectionId classLevelUpNotifierId;
    Core::NotifierSectionId classRankUpNotifierId;
    Core::NotifierSectionId classUnlockNotifierId;

    ORVANE_FIELDS(screenState, playerLocationState, tutorialState, classUpgradesState, classUpgradesScreenNotifierId,
                  classLevelUpNotifierId, classRankUpNotifierId, classUnlockNotifierId)
    ORVANE_HANDLERS(OnClassUnlockable, OnClassOpened, OnClassLevelChanged, OnScreenChanged)
};

// An unlocked customization keeps its dot until the player tries it on.
class CustomizationNotifiersController final : public NotifiersControllerBase {
    void OnUnlocked(const State::CustomizationUnlockedEvent& unlocked) {
        AddUnlessPresent(newElementNotifierId, unlocked.CustomizationId.Value);
    }
    void OnHeadSelected(const Model::PreviewCustomizationHeadSelectedEvent& selected) { OnPreviewed(selected); }
    void OnSuitSelected(const Model::PreviewCustomizationSuitSelectedEvent& selected) { OnPreviewed(selected); }
    void OnBackpackSelected(const Model::PreviewCustomizationBackpackSelectedEvent& selected) { OnPreviewed(selected); }
    void OnPreviewed(const Model::PreviewCustomizationSelectedEvent& selected) {
        RemoveIfPresent(newElementNotifierId, selected.Id.Value);
    }

    Core::NotifierSectionId newElementNotifierId;

    ORVANE_FIELDS(newElementNotifierId)
    ORVANE_HANDLERS(OnUnlocked, OnHeadSelected, OnSuitSelected, OnBackpackSelected)
};

// A new diary, and each stage whose rewards wait to be collected. A diary's stages light the section of its entry.
class DiaryNotifiersController final : public NotifiersControllerBase {
    void OnDiaryCreated(const State::DiaryProgressCreatedEvent& created);
    void OnDiarySelected(const Model::DiarySelectedDiaryIdChangedEvent& selected) {
        RemoveIfPresent(diaryScreenSection, selected.DiaryId.Value);
    }
    void OnDiariesChanged(const StateChanged<State::DiariesState>&);

    Need<Rules::IDiariesProvider> diariesProvider;
    Need<State::DiariesState> diariesState;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Core::NotifierSectionId diaryScreenSection;

    ORVANE_FIELDS(diariesProvider, diariesState, diaryRegistry, diaryScreenSection)
    ORVANE_HANDLERS(OnDiaryCreated, OnDiarySelected, OnDiariesChanged)
};

// The recipes that a station's new tier brings. The recipe section holds station ids and recipe ids side by side.
class EquipmentCraftNotifiersController final : public NotifiersControllerBase {
    void OnTierChanged(const State::EquipmentTierChangedEvent& changed);
    void OnRecipeChanged(const StateChanged<Model::EquipmentCraftRecipeState>& changed);

    Need<State::EquipmentsState> equipmentsState;
    Need<Rules::EquipmentItemRegistry> equipmentItemRegistry;
    // Made by the first selection of an object; a station's new tier lights its recipes before that too.
    Optional<Model::InteractableObjectSelectionState> selectionState;
    Core::NotifierSectionId craftSectionId;
    Core::NotifierSectionId craftRecipeId;

    ORVANE_FIELDS(equipmentsState, equipmentItemRegistry, selectionState, craftSectionId, craftRecipeId)
    ORVANE_HANDLERS(OnTierChanged, OnRecipeChanged)
};

// An upgraded NPC shop, unless it is the one open.
class NpcShopUpgradeNotifiersController final : public NotifiersControllerBase {
    void OnShopsUpgraded(const Model::NpcShopUpgradesUnpacked& upgraded);
    void OnShopSelected(const Model::SelectedNpcShopChangedEvent& selected) {
        RemoveIfPresent(npcShopId, selected.SelectedShopId.Value);
    }

    Optional<Model::SelectedNpcShopState> selectedNpcShopState;
    Core::NotifierSectionId npcShopId;

    ORVANE_FIELDS(selectedNpcShopState, npcShopId)
    ORVANE_HANDLERS(OnShopsUpgraded, OnShopSelected)
};

// Recipes that the player can craft now, until each is looked at.
class PlayerCraftNotifiersController final : public NotifiersControllerBase {
    void OnRecipesUnpacked(const Model::PlayerCraftRecipesUnpacked& unpacked);
    void OnRecipeSelected(const Model::PlayerCraftRecipeSelectionChangedEvent& selected) {
        RemoveIfPresent(craftingSection, selected.RecipeId.Value);
    }

    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Core::NotifierSectionId craftingSection;

    ORVANE_FIELDS(recipeRegistry, itemVisualRegistry, craftingSection)
    ORVANE_HANDLERS(OnRecipesUnpacked, OnRecipeSelected)
};

struct UnlockSectionConfig {
    State::TutorialStep UnlockStep{};
    Core::NotifierSectionId SectionId;

    ORVANE_FIELDS(UnlockStep, SectionId)
};

// The sections that a step of the tutorial opens.
class SectionsUnlockNotifiersController final : public NotifiersControllerBase {
    void OnStepCompleted(const State::TutorialStepCompletedEvent& completed);

    Need<Rules::NotifierSectionsRegistry> sectionsRegistry;
    std::vector<UnlockSectionConfig> unlockSections;
    std::vector<State::NotifierAddedEvent> pending;

    ORVANE_FIELDS(sectionsRegistry, unlockSections)
    ORVANE_HANDLERS(OnStepCompleted)
};

// A new storage element keeps its dot until its kit is unfolded. Ids of elements that are gone leave the section.
// The backend replaces the whole storage state instead of adding an element, so the elements that a change brings
// without an added event get their dot from what the storage held before.
class StorageNotifiersController final : public NotifiersControllerBase {
    void Init() override;
    void OnElementAdded(const State::PlayerStorageElementAddedEvent& added);
    void OnStorageChanged(const StateChanged<State::PlayerStorageState>&);
    void RemoveStaleElements();

    Need<State::PlayerStorageState> storageState;
    Core::NotifierSectionId storageSection;
    std::vector<State::NotifierRemovedEvent> pending;
    std::vector<State::NotifierAddedEvent> arrived;
    OrderedSet<std::int64_t> known;

    ORVANE_FIELDS(storageState, storageSection)
    ORVANE_HANDLERS(OnElementAdded, OnStorageChanged)
};

} // namespace Orvane::Client::Notifiers
