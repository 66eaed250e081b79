/*
 * Runs the repair screen of the selected station. A state change leads to ShowStation, which fills
 * the widgets from the station's stored state and its configuration, and then to the internal
 * active flag, which OnRender turns into visibility. A repair click sends the ids to the equipment
 * service and ends in Back, which only dispatches events; the screen closes when the resulting
 * state comes round through OnStateChanges.
 */
#include "client/crafting/stations/repair_screen.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/crafting/stations/repair_previews.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "core/store/store.h"
#include "rules/client_core/item_visual_registry.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::Crafting {

void EquipmentRepairRootUIComponent::OnCreate() {
    repairButton->OnClick.Subscribe(this, [this] { OnRepairClick(); });
    // The close button is optional, whereas the repair button has to be set.
    if (closeButton) {
        closeButton->OnClick.Subscribe(this, [this] { Back(); });
    }
}

void EquipmentRepairRootUIComponent::OnStateChanges() {
    const int id = currentState.InteractableObjectSelection->InteractableObjectId;
    const bool isActive = currentState.ScreenState->ActiveScreen == Rules::ScreenType::EquipmentRepair;
    if (isActive) {
        // An id without a stored station, such as 0 after Back, skips the refresh and leaves the
        // widgets as they were.
        if (const State::EquipmentState* station = currentState.EquipmentsState->Equipments.Find(id)) {
            ShowStation(id, *station);
        }
    }
    // Acts only when the flag flips, so the screen is entered as a back target once on opening and
    // withdrawn once on closing, not at each state change in between.
    if (internalState.IsActive != isActive) {
        UpdateInternalState()->IsActive = isActive;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
}

void EquipmentRepairRootUIComponent::ShowStation(int /*id*/, const State::EquipmentState& station) {
    // A station's item id and its equipment id share one number, so the value is rewrapped in the
    // other id type for this registry.
    const Rules::EquipmentItemEntry& config = equipmentItemRegistry->Get(Core::EquipmentId(station.EquipmentId.Value));
    const bool isFree = playerItems->IsFree(config.RepairRecipe);
    UpdateInternalState()->IsFreeCraft = isFree;

    // Exactly one of the two roots is active: the recipe, or the reason why the station is
    // restricted.
    recipeRoot->SetActive(!station.IsRestricted);
    blockerRoot->SetActive(station.IsRestricted);
    blockerText->SetText(localizationProvider->GetLocalizedString(Core::UILocalizationId(station.RestrictionKeyId)));
    // A restriction outweighs everything, even a free repair. Otherwise a free repair enables the
    // button without asking the service whether the cost can be met.
    repairButton->SetInteractable(!station.IsRestricted &&
                                  (isFree || equipmentService->CanRepair(config.RepairRecipe)));

    const Configuration::ItemEntry& item = itemRegistry->Get(station.EquipmentId);
    headerText->SetText(localizationProvider->GetLocalizedString(
        itemVisualRegistry->Get(station.EquipmentId).GetByRank(0).NameStringId));
    tierText->SetText(Core::NumbersUtils::ToRoman(item.Tier));
    if (const Battle::FractionVisualEntry* fraction = fractionVisualRegistry->TryGet(item.Fraction)) {
        fractionIcon->SetColor(fraction->Color);
        fractionIcon->SetReference(fraction->IconReference);
    }

    // A station whose repair recipe is not in the registry gets an empty list of requirements.
    const Rules::RecipeEntry* recipe = recipeRegistry->TryGet(config.RepairRecipe);
    UpdateComponent(requirementItemsContainer,
                    {.RequirementItems = recipe ? UI::SharedList<Configuration::ItemPrice>(recipe->RequirementItems)
                                                : UI::SharedList<Configuration::ItemPrice>(),
                     .IsFree = isFree,
                     .IterationsCount = 1,
                     .OnItemClick = {this, &EquipmentRepairRootUIComponent::OnRequiredItemClick},
                     .PlayerItems = Rules::EquatablePlayerItems(playerItems),
                     .ItemVisualRegistry = itemVisualRegistry});

    std::vector<State::Item> unlocked;
    unlocked.reserve(config.UnlockedEquipments.EquipmentIds.size());
    // The preview container takes items, so each id is wrapped as a single item with a durability
    // of 1.
    for (const Core::ItemId equipment : config.UnlockedEquipments.EquipmentIds) {
        unlocked.push_back(State::Item{.Id = equipment, .Count = 1, .Durability = 1});
    }
    if (unlocksCaption) {
        unlocksCaption->SetActive(!unlocked.empty());
    }
    UpdateComponent(equipmentsPreviewContainer, {.Items = UI::SharedList<State::Item>(std::move(unlocked)),
                                                 .OnClick = {this, &EquipmentRepairRootUIComponent::OnPreviewClick},
                                                 .Preview = itemPreviewRegistries->Preview()});
}

void EquipmentRepairRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void EquipmentRepairRootUIComponent::OnRepairClick() {
    const int id = currentState.InteractableObjectSelection->InteractableObjectId;
    // The station is looked up again at the click, since the state may have moved on since the
    // last refresh. An id of 0 means that nothing is selected.
    const State::EquipmentState* station = id != 0 ? currentState.EquipmentsState->Equipments.Find(id) : nullptr;
    if (!station) {
        return;
    }
    const Rules::EquipmentItemEntry& config = equipmentItemRegistry->Get(Core::EquipmentId(station->EquipmentId.Value));
    // The selected station comes first, then those repaired along with it: station 12 with
    // additions 15 and 16 gives 12, 15, 16. Using assign drops the ids of an earlier click. The
    // whole list goes out with one recipe.
    repairIds.assign(1, id);
    repairIds.insert(repairIds.end(), config.UnlockedEquipments.AdditionEquipmentGroupIds.begin(),
                     config.UnlockedEquipments.AdditionEquipmentGroupIds.end());
    equipmentService->RepairEquipments(repairIds, config.RepairRecipe);
    Back();
}

// Clears the selection before leaving the screen, so the station is not still selected once no
// screen is active.
void EquipmentRepairRootUIComponent::Back() {
    store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = 0});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

void EquipmentRepairRootUIComponent::OnRequiredItemClick(Core::ItemId item, const Handle<Canvas::RectTransform>& rect) {
    // The tooltip is placed by the clicked rectangle, so without one nothing is shown. The count
    // of 1 describes the item itself and not the amount required.
    if (rect) {
        UI::IntoTooltipUtils::ShowItemInfo(*store, *rect, State::Item{.Id = item, .Count = 1}, {}, false);
    }
}

void EquipmentRepairRootUIComponent::OnPreviewClick(
    const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& preview) {
    if (preview) {
        // Here the preview supplies both the rectangle and the item, so the tooltip shows what
        // that cell holds.
        UI::IntoTooltipUtils::ShowItemInfo(*store, preview->GetRectTransform(), preview->GetItem(), {}, false);
    }
}

} // namespace Orvane::Client::Crafting
