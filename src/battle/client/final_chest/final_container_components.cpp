/*
 * Runs the final chest of a location: which rewards it generates, which slots it has, who may open
 * it and at which stage the interaction stands. The generators follow from location and tier, and
 * the config provider reads them from there. The controller offers the chest to its owner and
 * listens to stored and runtime events alike, which lead to a new look at the stage.
 */
#include "battle/client/final_chest/final_container_components.h"

#include "battle/locations/progress/final_container.h"
#include "platform/base/async/waits.h"
#include "platform/base/types/registry.h"
#include "platform/scene/scene_object.h"
#include "rules/items/loot_generation.h"

namespace Orvane::Battle {

// Goes from the location's entry to its reward group and from there to the generator for the tier.
// The list is replaced, so it holds exactly one generator afterwards.
void FinalContainerGenerators::Init() {
    const Rules::LocationEntry& entry = locationRegistry->Get(locationDataProvider->Id);
    const Configuration::GeneratorGroupEntry& group = groupRegistry->Get(entry.FinalRewardConfig.GeneratorGroupId);
    generators = {Rules::GeneratorGroupExtensions::GetGeneratorForTier(group, locationDataProvider->Tier)};
}

void FinalContainerGenerators::OnFirstFrame() {
    // The flag keeps a second call from defining the generators again; for anyone but the owner
    // they stay undefined.
    if (!isDefined && FinalContainerUtils::IsOwner(*playerInGameState, *container)) {
        Define(Ref<FinalContainerGenerators>(this));
        isDefined = true;
    }
}

// The final chest is no box, mine or storage: it has no container type of its own.
Rules::LootContainers::ContainerType LocationFinalContainerConfigProvider::ContainerType() const {
    return Rules::LootContainers::ContainerType{};
}

Core::GeneratorId LocationFinalContainerConfigProvider::GeneratorId() const {
    const std::vector<Core::GeneratorId>& generators = finalContainerGenerators->Generators();
    // Before Init has filled the list, the answer is a default id.
    return generators.empty() ? Core::GeneratorId() : generators.back();
}

Core::ContainerSlotsConfigId LocationFinalContainerConfigProvider::SlotsConfigId() const {
    return finalContainerGradeRegistry->Get(selfFinalContainer->ContainerGradeId).Slots;
}

Model::InteractionStage FinalContainerInteractionStageProvider::GetStage() const {
    // This check comes before the opened one, so a chest that is both opened and looted is
    // Disabled, not Second.
    if (finalContainer->State == FinalContainerState::Consumed || WasLooted()) {
        return Model::InteractionStage::Disabled;
    }
    return WasOpened() ? Model::InteractionStage::Second : Model::InteractionStage::First;
}

// Other members' chests stay out of reach.
void LocationFinalContainerInteractionController::OnFirstFrame() {
    if (FinalContainerUtils::IsOwner(*playerInGameState, *container)) {
        Owner().AddComponent(TypeRegistry::Find("InteractableObjectSpawnRequest"));
    }
}

// The id alone is not enough: the chest must also belong to this player, or events about it are
// ignored.
bool LocationFinalContainerInteractionController::IsOwnContainer(int containerId) const {
    return containerId == interactableObjectIdProvider->Value() &&
           FinalContainerUtils::IsOwner(*playerInGameState, *container);
}

void LocationFinalContainerInteractionController::OnStoredChange(
    const State::LocationContainerStateChangedEvent& change) {
    if (IsOwnContainer(change.ContainerId)) {
        // A change is only noted here; OnScreen acts on it later. An opening, by contrast, updates
        // the stage without waiting for a screen.
        isDirty = true;
    }
}

void LocationFinalContainerInteractionController::OnRuntimeChange(
    const Model::RuntimeLocationContainerStateChangedEvent& change) {
    if (IsOwnContainer(change.ContainerId)) {
        isDirty = true;
    }
}

void LocationFinalContainerInteractionController::OnStoredOpened(const State::LocationContainerOpenedEvent& opened) {
    if (IsOwnContainer(opened.ContainerId)) {
        UpdateStageNextFrame();
    }
}

void LocationFinalContainerInteractionController::OnRuntimeOpened(
    const Model::RuntimeLocationContainerOpenedEvent& opened) {
    if (IsOwnContainer(opened.ContainerId)) {
        UpdateStageNextFrame();
    }
}

// While the player takes the rewards out on the box screen, the stage stays; it is found again once the screen closes.
void LocationFinalContainerInteractionController::OnScreen(const StateChanged<Model::ScreenState>& change) {
    if (isDirty && change.State->ActiveScreen != Rules::ScreenType::BoxContainer) {
        UpdateStageNextFrame();
    }
}

Routine LocationFinalContainerInteractionController::UpdateStageNextFrame() {
    // Cleared before the wait, so that a change arriving during that frame sets it again and is
    // not lost.
    isDirty = false;
    co_await NextFrame();
    interactionStageProvider->UpdateStage();
}

} // namespace Orvane::Battle
