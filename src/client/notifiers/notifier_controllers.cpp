/*
 * Turns game events into notifier events, which light or put out dots identified by a section and,
 * mostly, an attribute such as a class, recipe or element id. The controllers read the current
 * dots from the shared notifiers state but change them only by dispatching to the store. Most
 * handlers react to a single event, while the diary and storage controllers also compare whole
 * states after a change. Those that find several dots at once gather them and dispatch them
 * together.
 */
#include "client/notifiers/notifier_controllers.h"

#include "client/notifiers/notifiers.h"
#include "configuration/core/location_constant.h"
#include "rules/diaries/diary_rewards.h"
#include "state/global_map/player_location_extensions.h"

namespace Orvane::Client::Notifiers {

using Core::NotifierSectionId;
using State::NotifierAddedEvent;
using State::NotifierRemovedEvent;

bool NotifiersControllerBase::Has(NotifierSectionId section, std::int64_t attribute) const {
    return NotifiersUtil::HasNotifier(*notifiersState, section, attribute);
}

// The check keeps handlers that run repeatedly, such as OnDiariesChanged, from dispatching an
// event for a dot that is already lit.
void NotifiersControllerBase::AddUnlessPresent(NotifierSectionId section, std::int64_t attribute) {
    if (!Has(section, attribute)) {
        store->Dispatch(NotifierAddedEvent::Of(section, attribute));
    }
}

void NotifiersControllerBase::RemoveIfPresent(NotifierSectionId section, std::int64_t attribute) {
    NotifiersUtil::RemoveNotifier(*store, *notifiersState, section, attribute);
}

// Only lights the dot: a class that stops being unlockable keeps it here.
void ClassNotifiersController::OnClassUnlockable(const Model::ClassUnlockableStateChangedEvent& changed) {
    if (changed.IsUnlockable) {
        AddUnlessPresent(classUnlockNotifierId, changed.ClassId.Value);
    }
}

void ClassNotifiersController::OnClassOpened(const State::PlayerClassOpenedEvent& opened) {
    if (IsTutorialDone()) {
        store->Dispatch(NotifierRemovedEvent::Of(classUnlockNotifierId, opened.ClassId.Value));
    }
}

void ClassNotifiersController::OnClassLevelChanged(const State::PlayerClassLevelChangedEvent& changed) {
    // A level that drops or stays equal is no news, and on the level upgrade screen the player is
    // already looking at it.
    if (changed.LevelDelta <= 0 || !IsTutorialDone() ||
        screenState->ActiveScreen == Rules::ScreenType::ClassLevelUpgrade) {
        return;
    }
    store->Dispatch(NotifierAddedEvent::Of(classLevelUpNotifierId, changed.ClassId.Value));
}

void ClassNotifiersController::OnScreenChanged(const Model::ActiveScreenChangedEvent& changed) {
    const bool rank = changed.ActiveScreen == Rules::ScreenType::ClassRankUpgrade;
    const bool level = changed.ActiveScreen == Rules::ScreenType::ClassLevelUpgrade;
    // The upgrades state is optional and names the class being viewed, so without it there is no
    // attribute to remove.
    if ((!rank && !level) || !classUpgradesState) {
        return;
    }
    RemoveIfPresent(rank ? classRankUpNotifierId : classLevelUpNotifierId, classUpgradesState->SelectedClass.Value);
    // This overload takes no attribute and clears the whole section, while the line above clears
    // the dot of the selected class alone.
    NotifiersUtil::RemoveNotifier(*store, *notifiersState, classUpgradesScreenNotifierId);
}

bool ClassNotifiersController::IsTutorialDone() const {
    return playerLocationState->CurrentLocationId != Configuration::LocationConstant::TutorialCatacombId &&
           tutorialState->CompletedSteps.Contains(State::TutorialStep::VisitNeutralCapitalLocation);
}

void DiaryNotifiersController::OnDiaryCreated(const State::DiaryProgressCreatedEvent& created) {
    store->Dispatch(NotifierAddedEvent::Of(diaryScreenSection, created.DiaryId.Value));
}

void DiaryNotifiersController::OnDiariesChanged(const StateChanged<State::DiariesState>&) {
    // The event does not say which diary changed, so every reached stage is examined again. An
    // ActiveStageIndex of 2 covers stages 0, 1 and 2.
    for (const auto& [diaryId, progress] : diariesState->DiaryProgressStates) {
        const bool hasPremium = State::HasPremium(*diariesState, diaryId);
        const NotifierSectionId section = diaryRegistry->Get(diaryId).NotifierSectionId;
        for (int stage = 0; stage <= progress.ActiveStageIndex; ++stage) {
            if (Rules::DiaryUtils::HasAvailableRewardsInStage(*diariesProvider, diaryId, stage, hasPremium, progress)) {
                // The attribute is the bare stage index, so diaries need sections of their own to
                // keep their stages apart.
                AddUnlessPresent(section, stage);
            } else {
                RemoveIfPresent(section, stage);
            }
        }
    }
}

void EquipmentCraftNotifiersController::OnTierChanged(const State::EquipmentTierChangedEvent& changed) {
    const State::EquipmentState* station = equipmentsState->Equipments.Find(changed.ContainerId);
    if (!station) {
        return;
    }
    const Rules::EquipmentItemEntry& entry =
        equipmentItemRegistry->Get(Rules::EquipmentItemRegistryUtils::GetEquipmentId(*station));
    // Tier is used as an index below: with three tier configs, 0 to 2 are accepted and 3 is
    // ignored.
    if (entry.Type != Rules::EquipmentType::Craft || changed.Tier >= entry.TierConfigs.size()) {
        return;
    }
    // The id of the kind of equipment, not of the container, so two stations of the same kind
    // share their dots.
    const std::int64_t stationId = station->EquipmentId.Value;
    const auto& recipes = entry.TierConfigs[changed.Tier].CraftConfig.CraftRecipes;
    std::vector<NotifierAddedEvent> added;
    // One event for each recipe and one for the station: three recipes give four events.
    added.reserve(recipes.size() + 1);
    for (const Rules::EquipmentCraftRecipeConfig& recipe : recipes) {
        added.push_back(
            NotifierAddedEvent::Of(craftRecipeId, std::vector<std::int64_t>{stationId, recipe.RecipeId.Value}));
    }
    added.push_back(NotifierAddedEvent::Of(craftSectionId, stationId));
    store->Dispatch(added);
}

void EquipmentCraftNotifiersController::OnRecipeChanged(const StateChanged<Model::EquipmentCraftRecipeState>& changed) {
    const State::EquipmentState* station =
        selectionState ? equipmentsState->Equipments.Find(selectionState->InteractableObjectId) : nullptr;
    if (!station) {
        return;
    }
    const std::int64_t stationId = station->EquipmentId.Value;
    const std::int64_t recipeId = changed.State->SelectedRecipe.Value;
    if (Has(craftRecipeId, stationId) && Has(craftRecipeId, recipeId)) {
        store->Dispatch(NotifierRemovedEvent::Of(craftRecipeId, OrderedSet<std::int64_t>{stationId, recipeId}));
    }
    // Runs whether or not the selected recipe had a dot.
    RemoveIfPresent(craftSectionId, stationId);
}

void NpcShopUpgradeNotifiersController::OnShopsUpgraded(const Model::NpcShopUpgradesUnpacked& upgraded) {
    for (const Rules::NpcShopUpgrade& upgrade : upgraded.UpgradedNpcShops) {
        // The player already sees the open shop. While no selection state exists, every upgraded
        // shop gets a dot.
        if (selectedNpcShopState && selectedNpcShopState->SelectedShopId == upgrade.ShopId) {
            continue;
        }
        store->Dispatch(NotifierAddedEvent::Of(npcShopId, upgrade.ShopId.Value));
    }
}

void PlayerCraftNotifiersController::OnRecipesUnpacked(const Model::PlayerCraftRecipesUnpacked& unpacked) {
    std::vector<NotifierAddedEvent> added;
    added.reserve(unpacked.UnpackedRecipeIds.size());
    for (const Core::RecipeId recipe : unpacked.UnpackedRecipeIds) {
        added.push_back(NotifierAddedEvent::Of(craftingSection, recipe.Value));
    }
    if (!added.empty()) {
        store->Dispatch(added);
    }
}

void SectionsUnlockNotifiersController::OnStepCompleted(const State::TutorialStepCompletedEvent& completed) {
    // The list is a member, so events left from an earlier step would be dispatched again without
    // this.
    pending.clear();
    for (const UnlockSectionConfig& config : unlockSections) {
        if (config.UnlockStep == completed.Step) {
            // Lights the section without an attribute. Several sections may share one step and
            // then go out in the same dispatch.
            pending.push_back(NotifierAddedEvent::Of(config.SectionId));
        }
    }
    if (!pending.empty()) {
        store->Dispatch(pending);
    }
}

void StorageNotifiersController::Init() {
    // Elements stored at the start count as known, so the first storage change does not take them
    // for new ones.
    known.Clear();
    for (const auto& [id, element] : storageState->Elements) {
        known.Add(id);
    }
    RemoveStaleElements();
}

void StorageNotifiersController::OnElementAdded(const State::PlayerStorageElementAddedEvent& added) {
    // Recorded before the dispatch, so that a storage change that follows does not light the same
    // element twice.
    known.Add(added.Element.Id);
    store->Dispatch(NotifierAddedEvent::Of(storageSection, added.Element.Id));
}

void StorageNotifiersController::OnStorageChanged(const StateChanged<State::PlayerStorageState>&) {
    arrived.clear();
    for (const auto& [id, element] : storageState->Elements) {
        // With 1 and 2 known and a storage of 2 and 3, only 3 has arrived; 1 is left to
        // RemoveStaleElements.
        if (!known.Contains(id)) {
            arrived.push_back(NotifierAddedEvent::Of(storageSection, id));
        }
    }
    // Has to follow the comparison above, which needs the old contents, and comes before the
    // dispatch so that a storage change set off by it would compare with the new ones.
    known.Clear();
    for (const auto& [id, element] : storageState->Elements) {
        known.Add(id);
    }
    if (!arrived.empty()) {
        store->Dispatch(arrived);
    }
    RemoveStaleElements();
}

void StorageNotifiersController::RemoveStaleElements() {
    const OrderedSet<std::int64_t>* attributes = notifiersState->Notifiers.Find(storageSection);
    if (!attributes) {
        return;
    }
    // Gathered in a set of its own, so the lit attributes are not changed while they are being
    // walked.
    OrderedSet<std::int64_t> stale;
    for (const std::int64_t id : *attributes) {
        if (!storageState->Elements.Contains(id)) {
            stale.Add(id);
        }
    }
    // A removal without attributes would put out the whole section, the dots of the new elements with it.
    if (stale.empty()) {
        return;
    }
    pending.clear();
    pending.push_back(NotifierRemovedEvent::Of(storageSection, std::move(stale)));
    store->Dispatch(pending);
}

} // namespace Orvane::Client::Notifiers
