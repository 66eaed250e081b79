/*
 * Sets up a screen test over the sample game's content, with a real chain from the store to the
 * player's items. The constructor loads content and modules, puts the states into the store, and
 * then builds the three update contexts on those states. `PlayerItems` joins the contexts into one
 * service, which goes into the group for the screen and stays in a member for the test. `Carry()`
 * uses that same service, so the items it delivers are the ones the screen reads.
 */
#include "support/item_screens/item_screen_fixture.h"

#include "client/common/module.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/module.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/id_of_name.h"
#include "model/popups/popup_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/render/screen.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/containers/storage_update_contexts.h"
#include "rules/exchange/exchange_steps.h"
#include "rules/items/armor_registry.h"
#include "state/classes/player_class_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/load_handler.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "support/built_content/built_content.h"
#include "support/time/test_time.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Testing {

ItemScreenTest::ItemScreenTest(ModuleList modules) {
    Render::Screen::SetSize(1920, 1080);
    // Comes before the `Cast` and `Build` calls below, because the registries that they look up in
    // the group come from this content.
    DefineBuiltContent(*group);
    TypeRegistry::AddModule("orvane.client.common", &Client::Common::RegisterCommonTypes);
    TypeRegistry::AddModule("orvane.client.item_widgets", &Client::ItemWidgets::RegisterItemWidgetTypes);
    // The screen's own modules are added after the shared ones, in the order the test lists them.
    for (const auto& [name, registrar] : modules) {
        TypeRegistry::AddModule(name, registrar);
    }
    // Made by hand, unlike the other states, so that the class is already set when the state
    // enters the store.
    auto classes = MakeRef<State::PlayerClassState>();
    classes->CurrentClassId = Core::ClassId(226754721); // the warden, fixed in the content
    store->Dispatch(InitializeState(classes), InitializeState::Of<Model::ScreenState>(),
                    InitializeState::Of<State::PlayerInventoryState>(),
                    InitializeState::Of<State::PlayerStorageState>(), InitializeState::Of<State::CurrencyState>(),
                    InitializeState::Of<State::EquipmentsState>(), InitializeState::Of<Model::PopupState>(),
                    InitializeState::Of<Model::BackTraceState>(), InitializeState::Of<UI::InfoTooltipState>(),
                    InitializeState::Of<Configuration::LocalizationState>(),
                    InitializeState::Of<UI::LoadingNotificationState>());
    // Has to follow the dispatch above: these events work on the inventory, which must already be
    // in the store.
    store->Dispatch(State::PlayerInventoryLoadHandler().GetCreateEvents());
    DefineNew<TestTime>();
    inventory = Build<Rules::PlayerInventoryUpdateContexts>();
    // Takes `EquipmentsState` from the store, so the state has to be initialized by now. It is put
    // together by hand, and so is the storage context; both are therefore defined in the group
    // separately below.
    equipment = MakeRef<Rules::EquipmentContainerUpdateContexts>(
        store, group->Cast<Configuration::ItemRegistry>(), group->Cast<Rules::EquipmentItemRegistry>(),
        group->Cast<Rules::EquipmentConfigRegistry>(), group->Cast<Rules::ContainerSlotsConfigRegistry>(),
        store->Get<State::EquipmentsState>());
    storage = MakeRef<Rules::PlayerStorageUpdateContexts>(store, store->Get<State::PlayerStorageState>());
    group->Define(equipment);
    group->Define(storage);
    // Shares the three contexts with the members and the group instead of making its own, so a
    // change through one of them concurs with what the others work on.
    playerItems =
        MakeRef<Services::PlayerItems>(*store, equipment, inventory, storage, store->Get<State::CurrencyState>());
    group->Define(playerItems);
    Build<Rules::RarityProvider>();
    Build<Client::ItemWidgets::ItemPreviewRegistries>();
}

void ItemScreenTest::Carry(std::string_view name, std::uint32_t count) const {
    // The name is turned into an id without a look at the item registry here, so this line itself
    // does not notice a misspelled name.
    Rules::ExchangeSteps::Deliver(*playerItems, {{.Id = Core::IdOf<Core::ItemId>(name), .Count = count}});
}

} // namespace Orvane::Testing
