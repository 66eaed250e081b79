#pragma once

#include <string>
#include <utility>

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/inventory/inventory_slot_groups.h"
#include "configuration/declarations.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/screens/screen_type.h"
#include "state/containers/container_reference.h"
#include "state/containers/container_update_context.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

// The screen holds its widgets, registries and services by declared classes; its source file and the module that
// describes it know them in full.
namespace Orvane::State {
struct LocationsState;
struct EquipmentsState;
struct EquipmentsCustomizationState;
} // namespace Orvane::State

namespace Orvane::Rules {
class ILocationContainerUpdateContexts;
struct LocationEntry;
struct BeltRegistry;
struct ArmorRegistry;
class IItemComparer;
class IPlayerContainers;
class MoveToContainerService;
struct LootingBehaviorConfigRegistry;
struct ContainerSlotsConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Model {
class LocationStateProvider;
struct InventorySelectionState;
struct ActiveUIContainerState;
struct InteractableObjectSelectionState;
struct RuntimeLocationState;
} // namespace Orvane::Model

namespace Orvane::Battle {
class PlayerConsumableState;
struct UnitTypeLootVFXRestrictionRegistry;
struct ItemDropLootVFXConfigRegistry;
} // namespace Orvane::Battle

namespace Orvane::UI {
class IScreenInput;
} // namespace Orvane::UI

namespace Orvane::Client::ContainerScreens {

struct LocationContainerCurrentState {
    Snapshot<State::LocationsState> LocationsState;
    Snapshot<Model::RuntimeLocationState> RuntimeLocationState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Model::InventorySelectionState> SelectionState;
    Snapshot<UI::DragAndDropState> DragAndDropState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::InteractableObjectSelectionState> InteractableObjectSelection;
    Snapshot<Battle::PlayerConsumableState> PlayerConsumableState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<Model::ActiveUIContainerState> ActiveUIContainerState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    // For the screen of a storage station, whose title and switcher follow them.
    Snapshot<State::EquipmentsState> EquipmentsState;
    Snapshot<State::EquipmentsCustomizationState> EquipmentsCustomizationState;
};

struct LocationContainerInternalState {
    bool IsActive = false;
    bool CanSortReverse = false;
    State::ContainerMoveType MoveType = State::ContainerMoveType::None;
    State::ContainerMoveDenyReasonType MoveDenyReasonType = State::ContainerMoveDenyReasonType::None;
    std::uint16_t SlotsCount = 0;
    bool CanSetItem = false;
    std::uint64_t ContainerRevision = 0;
    UI::SharedList<Inventory::InventorySlotCurrentState> Slots;
    // Opened on items whose icons have not loaded yet, the view waits for them.
    bool AreIconsLoading = false;
};

// A container of the location, shown as 30 slots beside the player's pockets: a box, the final chest or a fallen
// unit's remains. Its items are taken by dragging, by a double tap and all at once, and sorted; a container that
// takes nothing back closes once it is empty.
class LocationContainerRootUIComponent
    : public UI::RootUIComponent<LocationContainerCurrentState, LocationContainerInternalState>,
      public Model::IBackTraceTarget {
public:
    static constexpr int VisibleSlotsCount = 30;

    void Back() override;

protected:
    virtual Rules::ScreenType ScreenType() const = 0;
    virtual bool IsRootActive(Rules::ScreenType screenType) const = 0;
    virtual std::pair<std::string, int> GetLabelAndTier() = 0;
    virtual bool IsRareIndicatorActiveDelegate(const std::optional<State::Item>& item) const;
    virtual Core::ContainerSlotsConfigId GetSlotsConfigId() const;
    State::ContainerReference RightContainer() const;
    State::ContainerReference LeftContainer() const;

    Need<Rules::ILocationContainerUpdateContexts> locationContainerUpdateContexts;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<UI::IScreenInput> screenInput;

    void OnCreate() override;
    void OnStateChanges() override;

private:
    void OnDefined() override;
    void OnRender() override;
    void CreateSlots();
    void LoadIconsBeforeShowing();
    void CalculateMoveType();
    void OnMoveClick();
    void OnSortClick();
    void OnClick(Inventory::InventorySlotUIComponent& slot);
    void OnDoubleClick(Inventory::InventorySlotUIComponent& slot);
    void OnDrag(UI::DragCellUIComponent& cell);
    void OnDragEnd(UI::DragCellUIComponent& cell);
    void OnDrop(UI::DropCellUIComponent& cell);
    void OnDropZone(UI::DropCellUIComponent& cell);
    void ShowHint(Core::UILocalizationId messageId);
    // Leaves the screen; for `shieldSeconds` a press where the panel lay reaches nothing that lay under it.
    void Close(double shieldSeconds);

    Need<Rules::MoveToContainerService> moveToContainerService;
    Need<Rules::IPlayerContainers> playerItems;
    Need<Model::LocationStateProvider> location;
    Need<Rules::IItemComparer> comparer;
    Need<Rules::LootingBehaviorConfigRegistry> lootingBehaviorConfig;
    Need<Rules::ContainerSlotsConfigRegistry> containerSlotsConfigRegistry;
    Need<Rules::BeltRegistry> beltRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Rules::ArmorRegistry> armorRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Inventory::InventorySlotsContainerUIComponent> slots;
    Handle<UI::DropCellUIComponent> dropZone;
    Handle<Common::MoveItemsButtonUIComponent> moveButton; // may be absent
    Handle<Common::SortItemsButtonUIComponent> sortButton;
    // The cross in the panel's corner: on a screen without a keyboard it is the way to leave what is still inside.
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Text> labelText;
    Handle<SceneObject> tierRoot;
    Handle<Canvas::Text> tierText;
    Core::UILocalizationId inventoryIsFullId;
    Core::UILocalizationId containerIsEmptyId;
    Core::UILocalizationId impossibleToDoId;

    Ref<Inventory::InventorySlotRegistries> slotRegistries;
    // Refilled on every pass, and the same list for the screen's life.
    struct SlotStates final : Object {
        std::vector<Inventory::InventorySlotCurrentState> Elements;
    };
    Ref<SlotStates> slotStates = MakeRef<SlotStates>();
    // The icon loads that the view waits for, and the opening that they belong to.
    int iconLoadsPending = 0;
    std::uint64_t opening = 0;

    ORVANE_FIELDS(locationContainerUpdateContexts, moveToContainerService, playerItems, location, localizationProvider,
                  comparer, screenInput, lootingBehaviorConfig, containerSlotsConfigRegistry, beltRegistry,
                  itemRegistry, timeProvider, itemPreviewRegistries, classConfigRegistry, classVisualRegistry,
                  armorRegistry, leaderboardVisualRegistry, itemVisualRegistry, viewToggler, slots, dropZone,
                  moveButton, sortButton, closeButton, labelText, tierRoot, tierText, inventoryIsFullId,
                  containerIsEmptyId, impossibleToDoId)
    ORVANE_METHODS(Back)
};

// A box of the location or the final chest: the label set in the scene and no tier.
class BoxContainerRootUIComponent final : public LocationContainerRootUIComponent {
    Rules::ScreenType ScreenType() const override { return Rules::ScreenType::BoxContainer; }
    bool IsRootActive(Rules::ScreenType screenType) const override;
    std::pair<std::string, int> GetLabelAndTier() override;

    Need<Rules::LocationRegistry> locationRegistry;
    Core::LocationId locationId;
    const Rules::LocationEntry* locationEntry = nullptr;
    std::int64_t interactableId = 0;
    // Every box of the game is a chest; a window with no title read as broken.
    Core::UILocalizationId labelId;

    ORVANE_FIELDS(locationRegistry, labelId)
};

// What a fallen unit carried, with the rare items of its kind marked.
class UnitContainerRootUIComponent final : public LocationContainerRootUIComponent {
    Rules::ScreenType ScreenType() const override { return Rules::ScreenType::UnitContainer; }
    bool IsRootActive(Rules::ScreenType screenType) const override;
    std::pair<std::string, int> GetLabelAndTier() override;
    bool IsRareIndicatorActiveDelegate(const std::optional<State::Item>& item) const override;

    Need<Battle::UnitTypeLootVFXRestrictionRegistry> unitTypeLootVFXRestrictionRegistry;
    Need<Battle::ItemDropLootVFXConfigRegistry> itemDropLootVFXConfigRegistry;
    Core::UILocalizationId labelId;

    ORVANE_FIELDS(unitTypeLootVFXRestrictionRegistry, itemDropLootVFXConfigRegistry, labelId)
};

} // namespace Orvane::Client::ContainerScreens
