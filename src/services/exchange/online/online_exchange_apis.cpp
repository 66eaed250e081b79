/*
 * Sends the exchange operations to the backend over gRPC. Each method builds a protobuf request
 * from the typed arguments, awaits the call through the shared base class and converts the reply
 * into the result type that the rules use. The base holds the connector and one cancellation
 * token, so every request can be cancelled through the same source. Statuses come back by number,
 * and message fields that a result needs are passed through a presence check on the way. The store
 * is not touched here; the caller gets only the result.
 */
#include "services/exchange/online/online_exchange_apis.h"

#include "core/container/dependency_tree.h"
#include "services/contracts/meta.exchange.public.pb.h"
#include "services/exchange/exchange_apis.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {
namespace {

namespace Wire = meta::exchange::public_;
using namespace Rules;
using Converter::Convert;
using Converter::Require;
using Core::NpcShopId;
using State::SlotReference;

// By number, also one that this client has no name for.
ExchangeStatus StatusOf(const auto& response) {
    // The cast through uint8_t keeps the low eight bits: 7 stays 7, while a number above 255 would
    // come out as another one. New statuses must therefore fit into a byte. The parameter is auto
    // so that each reply type with a status field can use this.
    return static_cast<ExchangeStatus>(static_cast<std::uint8_t>(response.status()));
}

// Used for rarity upgrades and modifier rerolls, which answer with the same message.
RerollResult ToResult(const Wire::RerollResponse& response) {
    // A protobuf getter returns a default instance for a message field that was not sent, so the
    // value alone cannot show that it is missing. That is why Require gets the has_ flag along
    // with it. The variants are converted without such a check.
    return {.Status = StatusOf(response),
            .ResultItem = Convert(Require(response.has_result(), response.result())),
            .RerollModifierIndex = static_cast<std::uint8_t>(response.rerollmodifierindex()),
            .RerollModifierVariants = Convert(response.rerollmodifiervariants())};
}

ExchangeResult ToResult(const Wire::ExchangeItemsResponse& response) {
    // The names differ between the two sides: source becomes ItemPrice and result becomes
    // ResultItems, while price is a separate field with a presence check. Mixing up source and
    // price would report the wrong cost.
    return {.Status = StatusOf(response),
            .HasFitInInventory = response.hasfitininventory(),
            .ItemPrice = Convert(response.source()),
            .Price = Convert(Require(response.has_price(), response.price())),
            .ResultItems = Convert(response.result())};
}

// Base of the online adapters. They inherit its constructor through a using declaration, so a new
// adapter needs no constructor of its own. Registration passes just the token, which leaves the
// connector for the tree to supply.
class OnlineApi : public virtual Object {
public:
    OnlineApi(Ref<ClusterConnector> clusterConnector, CancellationToken cancellation)
        : clusterConnector(std::move(clusterConnector)), cancellation(std::move(cancellation)) {}

protected:
    // The reply type follows from the method, hence the auto return. The request is passed by
    // reference and must outlive the call; the methods below ensure this by awaiting the call
    // while the request is a local in their coroutine frame.
    auto Call(auto method, const auto& request) const { return clusterConnector->Call(method, request, cancellation); }

private:
    Ref<ClusterConnector> clusterConnector;
    // A copy held by each adapter, so a cancelled token affects calls already under way as well as
    // later ones.
    CancellationToken cancellation;
};

struct ItemRarityUpgradeServiceApiGrpc final : OnlineApi, IItemRarityUpgradeServiceApi {
    using OnlineApi::OnlineApi;

    Task<RerollResult> UpgradeItemRarityAsync(SlotReference reference, NpcShopId shopId) override {
        Wire::UpgradeItemRarityRequest request;
        *request.mutable_slotreference() = Convert(reference);
        // Ids are distinct types on the client but plain numbers in the message. From here on the
        // compiler no longer tells a shop id from a recipe id, so check the setter against the
        // argument.
        request.set_npcshopid(shopId.Value);
        // The temporary reply lives until the end of this full expression, long enough for
        // ToResult to copy what it needs.
        co_return ToResult(co_await Call(Wire::ItemUpgradeService::UpgradeItemRarity, request));
    }
};

struct ItemTierUpgradeServiceApiGrpc final : OnlineApi, IItemTierUpgradeServiceApi {
    using OnlineApi::OnlineApi;

    Task<ItemTierUpgradeResult> UpgradeItemTierAsync(SlotReference reference, NpcShopId shopId) override {
        Wire::ItemTierUpgradeRequest request;
        *request.mutable_slotreference() = Convert(reference);
        request.set_npcshopid(shopId.Value);
        const auto response = co_await Call(Wire::ItemTierUpgradeService::UpgradeItemTier, request);
        // The four presence checks run whatever the status is, so a reply that carries a refusal
        // passes through them too.
        co_return ItemTierUpgradeResult{.Status = StatusOf(response),
                                        .SourceItem = Convert(Require(response.has_source(), response.source())),
                                        .ResultItem = Convert(Require(response.has_result(), response.result())),
                                        .CurrencyItem = Convert(Require(response.has_currency(), response.currency())),
                                        .ItemPrice = Convert(Require(response.has_price(), response.price()))};
    }
};

struct ItemLevelUpgradeServiceApiGrpc final : OnlineApi, IItemLevelUpgradeServiceApi {
    using OnlineApi::OnlineApi;

    Task<ItemLevelUpgradeResult> LevelUpItemAsync(SlotReference target, std::vector<SlotReference> sourceItems,
                                                  std::vector<Configuration::ItemPrice> resources) override {
        // Three conversions are at work: one slot, a list of slots, and the prices. The last has a
        // function name of its own and is written with its namespace, since only Convert and
        // Require are brought in by the using declarations.
        Wire::LevelUpItemRequest request;
        *request.mutable_targetreference() = Convert(target);
        *request.mutable_sourcereferences() = Convert(sourceItems);
        *request.mutable_resources() = Converter::ConvertToItemPrice(resources);
        const auto response = co_await Call(Wire::ItemLevelUpgradeService::LevelUpItem, request);
        // The reply is flat, while the result nests the level, the experience and the cost in
        // LevelUp. The level is narrowed to 16 bits; the experience is taken as it comes.
        co_return ItemLevelUpgradeResult{.Status = StatusOf(response),
                                         .LevelUp = {.NewLevel = static_cast<std::uint16_t>(response.newlevel()),
                                                     .NewExperience = response.newexperience(),
                                                     .Cost = Convert(Require(response.has_cost(), response.cost()))}};
    }
};

struct RerollModifierServiceApiGrpc final : OnlineApi, IRerollModifierServiceApi {
    using OnlineApi::OnlineApi;

    Task<RerollResult> RerollItemModifierAsync(SlotReference reference, std::uint8_t modifierIndex) override {
        Wire::RerollModifierRequest request;
        *request.mutable_slotreference() = Convert(reference);
        // The index widens without loss on the way out, and ToResult narrows the one in the reply
        // back to uint8_t.
        request.set_modifierindex(modifierIndex);
        co_return ToResult(co_await Call(Wire::RerollModifierService::RerollModifier, request));
    }
};

struct RarityExtractionServiceApiGrpc final : OnlineApi, IRarityExtractionServiceApi {
    using OnlineApi::OnlineApi;

    Task<RarityExtractionResult> ExtractRarityAsync(SlotReference reference) override {
        Wire::ExtractRarityRequest request;
        *request.mutable_slotreference() = Convert(reference);
        const auto response = co_await Call(Wire::RarityExtractionService::ExtractRarity, request);
        // Status and IsSuccess are two separate answers and are copied independently. A caller has
        // to look at both and must not infer one from the other.
        co_return RarityExtractionResult{.Status = StatusOf(response),
                                         .Rarity = static_cast<std::uint16_t>(response.rarity()),
                                         .IsSuccess = response.issuccess(),
                                         .Item = Convert(Require(response.has_item(), response.item()))};
    }
};

struct BlacksmithServiceApiGrpc final : OnlineApi, IBlacksmithServiceApi {
    using OnlineApi::OnlineApi;

    Task<ExchangeStatus> ForgeItemAsync(SlotReference reference, NpcShopId shopId) override {
        Wire::ForgeItemRequest request;
        *request.mutable_slotreference() = Convert(reference);
        // The field is called shopid in this message, where the other shop requests say npcshopid.
        request.set_shopid(shopId.Value);
        // The result is the status alone, so anything else the reply might hold is dropped here.
        co_return StatusOf(co_await Call(Wire::BlacksmithService::ForgeItem, request));
    }
};

struct ExchangerServiceApiGrpc final : OnlineApi, IExchangerServiceApi {
    using OnlineApi::OnlineApi;

    Task<ExchangeResult> ExchangeItemsAsync(NpcShopId shopId, std::uint8_t sectionIndex, std::uint16_t exchangeIndex,
                                            std::uint32_t count) override {
        // Each setter takes a number, so swapped indices would still compile: section 1 with
        // exchange 3 would turn into section 3 with exchange 1.
        Wire::ExchangeItemsRequest request;
        request.set_npcshopid(shopId.Value);
        request.set_sectionindex(sectionIndex);
        request.set_exchangeindex(exchangeIndex);
        request.set_count(count);
        co_return ToResult(co_await Call(Wire::ExchangerService::ExchangeItems, request));
    }

    Task<ExchangeResult> ExchangeAllAsync(NpcShopId shopId, std::uint8_t sectionIndex, int reputationLevel) override {
        Wire::ExchangeAllRequest request;
        request.set_npcshopid(shopId.Value);
        request.set_sectionindex(sectionIndex);
        request.set_reputationlevel(reputationLevel);
        // Goes through the same ToResult overload as ExchangeItemsAsync, so both exchanges must
        // keep answering with that message type.
        co_return ToResult(co_await Call(Wire::ExchangerService::ExchangeAll, request));
    }
};

struct RepairServiceApiGrpc final : OnlineApi, IRepairServiceApi {
    using OnlineApi::OnlineApi;

    Task<ExchangeStatus> RepairItemAsync(NpcShopId shopId, int shopTier, SlotReference reference) override {
        // Only the shop, the tier and the slot are sent. The time and the repair and player time
        // states, which the embedded version hands to its rule, are not part of the request.
        Wire::RepairItemRequest request;
        request.set_npcshopid(shopId.Value);
        request.set_shoptier(shopTier);
        *request.mutable_slotreference() = Convert(reference);
        co_return StatusOf(co_await Call(Wire::RepairService::RepairItem, request));
    }
};

struct AltarDesiresServiceApiGrpc final : OnlineApi, IAltarDesiresServiceApi {
    using OnlineApi::OnlineApi;

    Task<ExchangeStatus> IncreaseChancePremiumAsync(Core::AltarId altarId) override {
        Wire::IncreaseAltarChancePremiumRequest request;
        // The altar id is the whole request; the currency state that the embedded version reads is
        // not sent.
        request.set_altarid(altarId.Value);
        co_return StatusOf(co_await Call(Wire::AltarDesiresService::IncreaseChancePremium, request));
    }
};

struct FuseServiceApiGrpc final : OnlineApi, IFuseServiceApi {
    using OnlineApi::OnlineApi;

    Task<FuseResult> FuseItemsAsync(Core::RecipeId recipeId, std::vector<SlotReference> sourceReferences) override {
        Wire::FuseItemsRequest request;
        request.set_recipeid(recipeId.Value);
        *request.mutable_sourcereferences() = Convert(sourceReferences);
        const auto response = co_await Call(Wire::FuseService::FuseItems, request);
        // Initialised by position, so the order of the members in FuseResult matters: status,
        // items, then whether they fitted. An empty result list converts to an empty list and is
        // not treated as missing.
        co_return FuseResult{StatusOf(response), Convert(response.result()), response.hasfitininventory()};
    }
};

struct CraftServiceApiGrpc final : OnlineApi, ICraftServiceApi {
    using OnlineApi::OnlineApi;

    Task<CraftResult> CraftPremiumAsync(Core::RecipeId recipeId, bool isForceEquip) override {
        Wire::CraftPremiumRequest request;
        request.set_recipeid(recipeId.Value);
        // The flag is passed on untouched, and the result holds no sign of whether the item was
        // equipped, just the status and the converted result field.
        request.set_isforceequip(isForceEquip);
        const auto response = co_await Call(Wire::CraftService::CraftPremium, request);
        co_return CraftResult{StatusOf(response), Convert(response.result())};
    }
};

struct AccessoryDisassembleServiceApiGrpc final : OnlineApi, IAccessoryDisassembleServiceApi {
    using OnlineApi::OnlineApi;

    Task<AccessoryDisassembleResult> DisassembleAccessoryAsync(SlotReference slotReference) override {
        Wire::AccessoryDisassembleRequest request;
        *request.mutable_sourcereference() = Convert(slotReference);
        const auto response = co_await Call(Wire::AccessoryDisassembleService::DisassembleAccessory, request);
        // Same three values in the same order as for fusing, though the result is a separate type.
        // The request field is the singular sourcereference, as one slot is taken apart per call.
        co_return AccessoryDisassembleResult{StatusOf(response), Convert(response.result()),
                                             response.hasfitininventory()};
    }
};

// The remote methods and messages go by shorter names, without OrCurrency, but serve the interface
// methods that have it.
struct PlayerStorageServiceApiGrpc final : OnlineApi, IPlayerStorageServiceApi {
    using OnlineApi::OnlineApi;

    Task<PlayerStorageMoveStatus>
    MoveItemsToInventoryOrCurrencyAsync(std::vector<State::ContainerReference> containerReferences) override {
        Wire::MoveItemsToInventoryRequest request;
        *request.mutable_references() = Convert(containerReferences);
        const auto response = co_await Call(Wire::PlayerStorageService::MoveItemsToInventory, request);
        // PlayerStorageMoveStatus is an enum apart from ExchangeStatus, so StatusOf does not fit
        // and the number is cast directly. A number this client has no name for is then neither
        // Failure nor Success, which ClientPlayerStorageService lets through its transaction check
        // but reports as false.
        co_return static_cast<PlayerStorageMoveStatus>(response.status());
    }

    Task<PlayerStorageMoveStatus> MoveItemToInventoryOrCurrencyAsync(SlotReference slot) override {
        Wire::MoveItemToInventoryRequest request;
        *request.mutable_targetreference() = Convert(slot);
        const auto response = co_await Call(Wire::PlayerStorageService::MoveItemToInventory, request);
        // Has to be read in the same way as in the batch method, since ClientPlayerStorageService
        // handles both answers in one place.
        co_return static_cast<PlayerStorageMoveStatus>(response.status());
    }
};

} // namespace

// The activator calls this for online play in place of the embedded registration, so both lists
// have to cover the same interfaces. Each adapter is given the same token; one registered without
// it could not be constructed, as the inherited constructor requires a token.
void RegisterOnlineExchangeApis(DependencyTree& tree, const CancellationToken& cancellation) {
    tree.Register<ItemRarityUpgradeServiceApiGrpc>(cancellation);
    tree.Register<RerollModifierServiceApiGrpc>(cancellation);
    tree.Register<RarityExtractionServiceApiGrpc>(cancellation);
    tree.Register<BlacksmithServiceApiGrpc>(cancellation);
    tree.Register<ExchangerServiceApiGrpc>(cancellation);
    tree.Register<RepairServiceApiGrpc>(cancellation);
    tree.Register<AltarDesiresServiceApiGrpc>(cancellation);
    tree.Register<ItemLevelUpgradeServiceApiGrpc>(cancellation);
    tree.Register<FuseServiceApiGrpc>(cancellation);
    tree.Register<CraftServiceApiGrpc>(cancellation);
    tree.Register<PlayerStorageServiceApiGrpc>(cancellation);
    tree.Register<AccessoryDisassembleServiceApiGrpc>(cancellation);
    tree.Register<ItemTierUpgradeServiceApiGrpc>(cancellation);
}

} // namespace Orvane::Services
