/*
 * Declares the controller behind the upgrade screen, which is driven by requests rather than by
 * direct calls: the handlers are private, and the one public member gives out the current delta.
 * The selection itself stays in the store, so the delta is the single piece of working state kept
 * here. The handlers pass through the private steps below, and those that change the selection end
 * in a recalculation.
 */
#pragma once

#include "configuration/declarations.h"
#include "core/container/object_component.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/item_upgrades/item_level_upgrade_requests.h"
#include "model/item_upgrades/item_level_upgrade_select_request.h"
#include "model/item_upgrades/item_upgrade_events.h"
#include "platform/base/async/task.h"
#include "rules/declarations.h"

namespace Orvane::Model {
// Named here without their definitions, which keeps this header light; the source file includes
// the full types.
struct ItemLevelUpgradeState;
struct SelectedNpcShopState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ItemDonationRegistry;
struct ItemLevelDonationPresetRegistry;
struct ItemLevelingRegistry;
struct ItemLevelPresetRegistry;
struct NpcItemTypedRankUpgradeRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::ItemLeveling {

class ClientItemLevelUpgradeService;

// Runs the item level upgrade: it checks each choice of a target or a donor against the rules and the shop, keeps the
// delta of the choice, sends the upgrade, and tells the player how it went.
class ItemLevelUpgradeController final : public ObjectComponent {
public:
    // Gives a reference to the live value, which changes with the selection. Copy it if it has to
    // survive the next request.
    const Model::ItemLevelAndExperienceDelta& LastItemDeltas() const { return lastItemDeltas; }

private:
    void OnSelectRequest(const Model::ItemLevelUpgradeSelectRequest& request);
    void OnClearIgniteSlotRequest(const Model::ItemLevelUpgradeClearIgniteSlotRequest& request);
    void OnResetRequest(const Model::ItemLevelUpgradeResetRequest&) { Reset(); }
    void OnUpgradeRequest(const Model::ItemLevelUpgradeUpgradeRequest&);

    void SelectTarget(const Rules::TargetItem& item);
    // Needs a target in the store already, and may remove a donor or clear the choice instead of
    // adding one.
    void SelectIgnite(const Rules::TargetItem& item);
    void Reset();
    // To be called after each change of the selection, since the checks read the cached result.
    void RecalculateDelta();
    void StartUpgrade();
    // Takes its arguments by value because it suspends while the service works: references into
    // the store or to a caller's locals could be gone when it resumes.
    Task<> UpgradeItemAsync(Rules::TargetItem target, std::vector<State::SlotReference> sourceItems,
                            std::vector<Configuration::ItemPrice> resources, bool isFullDurability,
                            Model::ItemLevelAndExperienceDelta deltas);
    void ShowLevelChanged(State::Item item, const Rules::ItemLevelUp& levelUp);
    void ShowNotEnoughCurrency(const Configuration::CurrencyItem& cost);
    void ShowMessage(Core::UILocalizationId id);

    Need<IStore> store;
    Need<Rules::IPlayerItems> playerItems;
    Need<Model::NotificationState> notificationState;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Model::SelectedNpcShopState> selectedNpcShopState;
    Need<Rules::ItemLevelingRegistry> itemLevelingRegistry;
    Need<Rules::ItemLevelPresetRegistry> itemLevelPresetRegistry;
    Need<Rules::ItemDonationRegistry> itemDonationRegistry;
    Need<Rules::ItemLevelDonationPresetRegistry> itemLevelDonationPresetRegistry;
    Need<Rules::NpcItemTypedRankUpgradeRegistry> npcItemTypedRankUpgradeRegistry;
    Need<ClientItemLevelUpgradeService> levelUpgradeService;
    // Optional, so it is tested before an upgrade; the selection itself is read through the store.
    Optional<Model::ItemLevelUpgradeState> itemLevelUpgradeState;

    Core::UILocalizationId selectItemToLevelUpMessageId;
    Core::UILocalizationId lockedItemCannotBeSelectedMessageId;
    Core::UILocalizationId equippedItemCannotBeSelectedMessageId;
    // For a target already at its highest rank, while the next one is for a choice of donors that
    // already reaches the maximum.
    Core::UILocalizationId maxRankMessageId;
    Core::UILocalizationId itemReachedMaxLevelMessageId;
    Core::UILocalizationId maxIgniteSlotsSelectedMessageId;
    Core::UILocalizationId itemTierIsToLowMessageId;
    Core::UILocalizationId upgradeItemNotSelectedMessageId;
    Core::UILocalizationId itemCantBeLevelUpMessageId;
    Core::UILocalizationId notEnoughResourcesMessageId;
    Core::UILocalizationId experienceAddedMessageId;
    // Texts of the question asked when a donor has a rank above 0; StartUpgrade is attached as the
    // answer that goes ahead.
    Model::YesNoNotificationLocalizationParameters useUpgradedItemsParameters;

    // Derived from the store and the registries, so it is left out of the field list below.
    Model::ItemLevelAndExperienceDelta lastItemDeltas;

    // A new dependency or message id has to be added to this list as well as declared above.
    ORVANE_FIELDS(store, playerItems, notificationState, itemRegistry, localizationProvider, selectedNpcShopState,
                  itemLevelingRegistry, itemLevelPresetRegistry, itemDonationRegistry, itemLevelDonationPresetRegistry,
                  npcItemTypedRankUpgradeRegistry, levelUpgradeService, itemLevelUpgradeState,
                  selectItemToLevelUpMessageId, lockedItemCannotBeSelectedMessageId,
                  equippedItemCannotBeSelectedMessageId, maxRankMessageId, itemReachedMaxLevelMessageId,
                  maxIgniteSlotsSelectedMessageId, itemTierIsToLowMessageId, upgradeItemNotSelectedMessageId,
                  itemCantBeLevelUpMessageId, notEnoughResourcesMessageId, experienceAddedMessageId,
                  useUpgradedItemsParameters)
    ORVANE_HANDLERS(OnSelectRequest, OnClearIgniteSlotRequest, OnResetRequest, OnUpgradeRequest)
};

} // namespace Orvane::Client::ItemLeveling
