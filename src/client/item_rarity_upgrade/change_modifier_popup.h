#pragma once

#include "configuration/declarations.h"
#include "model/declarations.h"
#include "model/item_upgrades/item_modifier_change_state.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::UI {
class IScreenInput;
}
namespace Orvane::Rules {
class IItemModifierService;
class IPlayerContainers;
} // namespace Orvane::Rules
namespace Orvane::Battle {
struct ItemModifierVisualRegistry;
}
namespace Orvane::Client {
class IItemModifierProvider;
class IItemModifierVisualInfoProvider;
} // namespace Orvane::Client

namespace Orvane::Client::ItemRarityUpgrade {

class ChangeModifierContainerUIComponent;

struct ChangeModifierNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::ItemModifierChangeState> ItemModifierChangeState;
};

struct ChangeModifierNotificationInternalState {
    bool IsActive = false;
    int SelectedIndex = 0; // into the offered modifiers
};

// The choice of a modifier for the slot that a rarity upgrade or a reroll left open; the first is the one it has. It
// is left only by a choice, which is written into the item and opens the result window of the flow.
class ChangeModifierNotificationRootUIComponent final
    : public UI::RootUIComponent<ChangeModifierNotificationCurrentState, ChangeModifierNotificationInternalState> {
public:
    void OnSelectModifierClick(std::uint8_t index);
    void OnReplaceModifierClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void ShowResultNotification(const State::Item& nextItem, std::uint16_t slotIndex, Core::NpcShopId npcShopId,
                                Model::ChangeModifierSource changeModifierSource);

    Need<UI::IScreenInput> screenInput;
    Need<Battle::ItemModifierVisualRegistry> itemModifierVisualRegistry;
    Need<Rules::RarityProvider> rarityProvider;
    Need<IItemModifierProvider> itemModifierProvider;
    Need<IItemModifierVisualInfoProvider> itemModifierVisualInfoProvider;
    Need<Rules::IItemModifierService> itemModifierService;
    Need<Rules::IPlayerContainers> playerItems;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    Handle<UI::ViewToggler> viewToggler;
    std::vector<Handle<Canvas::Image>> coloredElements;
    Handle<ChangeModifierContainerUIComponent> containerUIComponent;
    Handle<Canvas::Button> selectButton;

    ORVANE_FIELDS(screenInput, itemModifierVisualRegistry, rarityProvider, itemModifierProvider,
                  itemModifierVisualInfoProvider, itemModifierService, playerItems, localizationProvider, viewToggler,
                  coloredElements, containerUIComponent, selectButton)
};

} // namespace Orvane::Client::ItemRarityUpgrade
