#pragma once

#include <optional>
#include <vector>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/item_widgets/item_preview_state.h"
#include "configuration/core/generator_registries.h"
#include "platform/base/callback.h"
#include "platform/base/random/random.h"
#include "platform/canvas/button.h"
#include "state/items/item.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/scroll/scroll_ui_component.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::LocationResults {

// What one cell of a results reel shows: nothing, the hidden-reward card or an item.
struct LocationResultScrollData {
    bool HasReward = false;
    bool IsHidden = false;
    std::optional<State::Item> RewardItem;
    // The same entry of the registry, compared as the same object.
    const Battle::HiddenRewardVisualEntry* HiddenRewardEntry = nullptr;

    bool operator==(const LocationResultScrollData&) const = default;
};

class LocationResultScrollElementUIComponent;
using ResultCellClick = Callback<void(LocationResultScrollElementUIComponent&)>;

struct LocationResultScrollElementCurrentState {
    LocationResultScrollData ElementData;
    ResultCellClick OnClick;
    // The item and its flag aside, what an item preview reads.
    ItemWidgets::ItemPreviewCurrentState Previews;
};

class LocationResultScrollElementUIComponent final : public UI::UIComponent<LocationResultScrollElementCurrentState> {
public:
    Canvas::RectTransform& RootRect() const { return *rootRect; }
    bool IsActive() const { return currentState.ElementData.HasReward; }
    const std::optional<State::Item>& Item() const { return currentState.ElementData.RewardItem; }
    const Battle::HiddenRewardVisualEntry* HiddenRewardEntry() const {
        return currentState.ElementData.HiddenRewardEntry;
    }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<SceneObject> inactiveRoot;
    Handle<SceneObject> hiddenRoot;
    Handle<SceneObject> itemRoot;
    Handle<UI::ContentImage> hiddenRewardIcon;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(rootRect, inactiveRoot, hiddenRoot, itemRoot, hiddenRewardIcon, itemPreview, button)
};

struct LocationResultScrollCurrentState {
    LocationResultScrollData StartElement;
    LocationResultScrollData FinalElement;
    UI::SharedList<LocationResultScrollData> FillElements;
    ResultCellClick OnClick;
    Ref<Battle::HiddenRewardVisualRegistry> HiddenRewardVisualRegistry;
    Ref<Configuration::GeneratorConfigRegistry> GeneratorsRegistry;
    ItemWidgets::ItemPreviewCurrentState Previews;
};

// A slot machine of one reward: it starts on its start cell, spins through cells drawn from the fill list, and stops
// on the final cell. Cells can be pressed once it has stopped.
class LocationResultScrollUIComponent final
    : public UI::ScrollUIComponent<LocationResultScrollCurrentState, UI::None, LocationResultScrollElementUIComponent> {
public:
    void OnClick(LocationResultScrollElementUIComponent& cell);

private:
    void OnCreate() override { random.emplace(); }
    void OnStateChanges() override { ResetScroll(); }
    void UpdateElement(LocationResultScrollElementUIComponent& view, UI::ReelElementKind kind) override;

    std::optional<Orvane::Random> random;
};

// The timeline track whose clips spin a results reel.
class LocationResultScrollUIComponentPlayableTrack final : public UI::ScrollUIComponentPlayableTrack {};

struct LocationResultScrollLineCurrentState {
    Core::GeneratorId GeneratorId;
    Core::HiddenRewardId HiddenRewardId;
    std::optional<State::Item> RewardItem;
    ResultCellClick OnClick;
    Ref<Battle::HiddenRewardVisualRegistry> HiddenRewardVisualRegistry;
    Ref<Configuration::GeneratorConfigRegistry> GeneratorsRegistry;
    ItemWidgets::ItemPreviewCurrentState Previews;
};

// One line of results: a reel that starts on the hidden card of its reward and stops on the item received.
class LocationResultScrollLineUIComponent final : public UI::UIComponent<LocationResultScrollLineCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<LocationResultScrollUIComponent> scrollUIComponent;

    ORVANE_FIELDS(scrollUIComponent)
};

} // namespace Orvane::Client::LocationResults
