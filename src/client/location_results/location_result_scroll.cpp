/*
 * Carries one reward from a results line down to the cells of its reel. The line resolves its ids
 * into a start cell, a final cell and a fill list; the reel picks among these for each view it is
 * asked to fill; the cell switches its roots and hands its item to the preview. State goes down
 * through UI::UpdateComponent, and a press comes back up through the nested OnClick callbacks,
 * from cell to reel to line.
 */
#include "client/location_results/location_result_scroll.h"

#include "client/item_widgets/item_preview.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::LocationResults {

void LocationResultScrollElementUIComponent::OnCreate() {
    // The callback is read from currentState at the press, so a new state needs no new
    // subscription.
    button->OnClick.Subscribe(this, [this] {
        if (currentState.OnClick) {
            currentState.OnClick(*this);
        }
    });
}

void LocationResultScrollElementUIComponent::OnStateChanges() {
    const LocationResultScrollData& data = currentState.ElementData;
    // The preview keeps its last item here. OnRender turns itemRoot off for the cells that the
    // line builds without an item.
    if (!data.RewardItem) {
        return;
    }
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews;
    preview.Item = data.RewardItem;
    preview.IsCreatedItem = true;
    UI::UpdateComponent(itemPreview, preview);
}

void LocationResultScrollElementUIComponent::OnRender() {
    const LocationResultScrollData& data = currentState.ElementData;
    // Exactly one of the three roots is active. HasReward is decisive: the start cell of a line
    // with no reward has IsHidden set and still shows inactiveRoot.
    inactiveRoot->SetActive(!data.HasReward);
    itemRoot->SetActive(data.HasReward && !data.IsHidden);
    hiddenRoot->SetActive(data.HasReward && data.IsHidden);
    hiddenRewardIcon->SetReference(data.HiddenRewardEntry ? data.HiddenRewardEntry->Icon : AssetReference());
}

void LocationResultScrollUIComponent::OnClick(LocationResultScrollElementUIComponent& cell) {
    if (CurrentScrollState() == UI::SlotMachineScrollState::End && currentState.OnClick) {
        currentState.OnClick(cell);
    }
}

void LocationResultScrollUIComponent::UpdateElement(LocationResultScrollElementUIComponent& view,
                                                    UI::ReelElementKind kind) {
    if (!currentState.Previews.ItemRegistry) {
        return;
    }
    LocationResultScrollData data;
    switch (kind) {
    case UI::ReelElementKind::Rest:
        data = currentState.StartElement;
        break;
    case UI::ReelElementKind::Result:
        data = currentState.FinalElement;
        break;
    case UI::ReelElementKind::Filler:
        // An empty list leaves the view as it is, and keeps the draw below from being asked for an
        // index among zero entries.
        if (currentState.FillElements.IsEmpty()) {
            return;
        }
        data = currentState.FillElements[random->Next(currentState.FillElements.Count())];
        break;
    default:
        return;
    }
    // The cell gets the reel's own OnClick, not the callback of the state, so that each press
    // passes the check for the end of the spin.
    UI::UpdateComponent(view,
                        {.ElementData = data,
                         .OnClick = {this, [this](LocationResultScrollElementUIComponent& cell) { OnClick(cell); }},
                         .Previews = currentState.Previews});
}

void LocationResultScrollLineUIComponent::OnCreate() {
    // Set once, because OnStateChanges edits every other field of the reel's state and leaves this
    // one alone.
    scrollUIComponent->InitState().OnClick = {this, [this](LocationResultScrollElementUIComponent& cell) {
                                                  if (currentState.OnClick) {
                                                      currentState.OnClick(cell);
                                                  }
                                              }};
}

void LocationResultScrollLineUIComponent::OnStateChanges() {
    // No generator and no card (0, which the results screen gives a line whose configuration lacks them) spin through
    // nothing but the reward; an id that the configuration does not hold throws here, and the reel keeps what it
    // showed.
    const Configuration::ItemGenerator* generator =
        currentState.GeneratorId.Value == 0 ? nullptr : &currentState.GeneratorsRegistry->Get(currentState.GeneratorId);
    const Battle::HiddenRewardVisualEntry* hidden =
        currentState.HiddenRewardId.Value == 0
            ? nullptr
            : &currentState.HiddenRewardVisualRegistry->Get(currentState.HiddenRewardId);
    const bool hasReward = currentState.RewardItem.has_value();

    // No reward gives one empty cell. A reward with a generator of three entries gives three
    // cells, and a reward without a generator gives an empty list.
    std::vector<LocationResultScrollData> fill;
    if (!hasReward) {
        fill.push_back({});
    } else if (generator) {
        for (const Configuration::ItemGeneratorConfig& entry : generator->Items) {
            fill.push_back(
                {.HasReward = true, .RewardItem = State::Item{.Id = entry.Id, .Count = entry.Count, .Durability = 1}});
        }
    }
    // Opened after both lookups, since either can throw. The reel answers its new state with
    // ResetScroll, so a changed line goes back to its start.
    const auto edit = UI::UpdateComponent(scrollUIComponent);
    edit->StartElement = {.HasReward = hasReward, .IsHidden = true, .HiddenRewardEntry = hidden};
    edit->FinalElement = {.HasReward = hasReward, .RewardItem = currentState.RewardItem};
    edit->FillElements = UI::SharedList<LocationResultScrollData>(std::move(fill));
    edit->HiddenRewardVisualRegistry = currentState.HiddenRewardVisualRegistry;
    edit->GeneratorsRegistry = currentState.GeneratorsRegistry;
    edit->Previews = currentState.Previews;
}

} // namespace Orvane::Client::LocationResults
