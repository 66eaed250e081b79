#pragma once

#include <vector>

#include "battle/client/final_chest/self_final_container.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/location_results/location_result_scroll.h"
#include "configuration/core/generator_registries.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/locations/current_location_data.h"
#include "model/locations/location_state_provider.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/locations/location_registry.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::LocationResults {

// What one results line shows: the reward it stops on, and the card of the promise it starts from.
struct LocationResultLine {
    Core::GeneratorId GeneratorId;
    Core::HiddenRewardId HiddenRewardId;
    State::Item RewardItem;

    bool operator==(const LocationResultLine&) const = default;
};

// The lines of the rewards of the final chest, as it held them when its box first showed, and the location's
// promises that they start from: the hidden rewards of its panel at its tier, in turn.
std::vector<LocationResultLine> MakeResultLines(const State::SlotList& rewards, Core::GeneratorId generator,
                                                const std::vector<Core::HiddenRewardId>& hiddenRewards,
                                                std::size_t maxLines);

struct LocationResultsCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::InteractableObjectSelectionState> Selection;
};

struct LocationResultsInternalState {
    bool IsActive = false;
    // Over the box, once that shows.
    bool IsShown = false;
};

// The results of a location, over the box of its final chest: one reel for each reward, spinning from the card of
// what the location's panel promised and stopping on the item received. It shows each time the chest's box opens,
// with what the chest still holds, and not before the box itself shows: the box waits for its icons, and the reels
// alone stood over what lay behind it meanwhile.
class LocationResultsRootUIComponent final
    : public UI::RootUIComponent<LocationResultsCurrentState, LocationResultsInternalState> {
private:
    void OnStateChanges() override;
    void OnRender() override { viewToggler->SetVisible(internalState.IsShown); }
    void OnFrame() override;
    bool IsOnTheChest() const;
    // Once the box shows, or at once without one.
    void ShowOverTheBox();
    std::vector<LocationResultLine> ReadLines() const;
    void Show(const std::vector<LocationResultLine>& shown);

    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<Model::LocationStateProvider> locationStateProvider;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Configuration::GeneratorGroupRegistry> generatorGroupRegistry;
    Need<Configuration::GeneratorConfigRegistry> generatorConfigRegistry;
    Need<Battle::HiddenRewardVisualRegistry> hiddenRewardVisualRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Optional<Battle::SelfFinalContainer> selfFinalContainer;

    Handle<UI::ViewToggler> viewToggler;
    // The view of the chest's box, which the results lie over.
    Handle<UI::ViewToggler> over;
    // As many lines as the most rewards shown; those beyond the rewards are hidden.
    std::vector<Handle<LocationResultScrollLineUIComponent>> lines;
    // Spins the reels of the lines.
    Handle<Animation::TimelinePlayer> spin;

    ORVANE_FIELDS(locationDataProvider, locationStateProvider, locationRegistry, locationVisualRegistry,
                  generatorGroupRegistry, generatorConfigRegistry, hiddenRewardVisualRegistry, itemPreviewRegistries,
                  selfFinalContainer, viewToggler, over, lines, spin)
};

} // namespace Orvane::Client::LocationResults
