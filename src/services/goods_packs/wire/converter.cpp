/*
 * Translates between protobuf messages and game values, field by field and in both directions. The
 * argument type picks the overload, so a nested value is handled by calling Convert again, and the
 * templates in the header lift the same overloads to lists. Writing fills every sub-message, which
 * lets reading insist on their presence. Enums cross by number, so both sides must number their
 * members alike. A new field has to be added to both directions, or it is lost on the way without
 * an error.
 */
#include "services/goods_packs/wire/converter.h"

#include "core/collections/collection_extensions.h"

namespace Orvane::Services::Converter {

// Assigning through mutable_modifiers marks the sub-message as present even if all its values are
// defaults. Without that line the reader below would throw.
Wire::ItemGrpc Convert(const State::Item& value) {
    Wire::ItemGrpc message;
    message.set_id(value.Id.Value);
    message.set_count(value.Count);
    message.set_rank(value.Rank);
    message.set_rarity(value.Rarity);
    message.set_normalizedexperience(value.NormalizedExperience);
    message.set_durability(value.Durability);
    *message.mutable_modifiers() = Convert(value.Modifiers);
    message.set_itemflags(static_cast<std::uint16_t>(value.Flags));
    return message;
}

// Braces refuse a narrowing conversion, so the 16-bit fields need their casts. A rank of 65537 on
// the wire becomes 65537 - 65536 = 1. The designators must keep the order in which State::Item
// declares its members, or this does not compile.
State::Item Convert(const Wire::ItemGrpc& message) {
    return {
        .Id = Core::ItemId(message.id()),
        .Count = message.count(),
        .Rank = static_cast<std::uint16_t>(message.rank()),
        .Rarity = static_cast<std::uint16_t>(message.rarity()),
        .NormalizedExperience = message.normalizedexperience(),
        .Durability = message.durability(),
        .Modifiers = Convert(Require(message.has_modifiers(), message.modifiers())),
        .Flags = static_cast<State::ItemFlags>(static_cast<std::uint16_t>(message.itemflags())),
    };
}

// All six slots are written, those with default values too, because the reader takes a missing
// slot for a broken message.
Wire::ModifiersGrpc Convert(const State::Modifiers& value) {
    Wire::ModifiersGrpc message;
    *message.mutable_modifier0() = Convert(value.Modifier0);
    *message.mutable_modifier1() = Convert(value.Modifier1);
    *message.mutable_modifier2() = Convert(value.Modifier2);
    *message.mutable_modifier3() = Convert(value.Modifier3);
    *message.mutable_modifier4() = Convert(value.Modifier4);
    *message.mutable_modifier5() = Convert(value.Modifier5);
    return message;
}

// Slots are read in order and the first missing one throws. The exception names the message type,
// which is the same for all six, so it does not tell which slot was missing.
State::Modifiers Convert(const Wire::ModifiersGrpc& message) {
    return {
        .Modifier0 = Convert(Require(message.has_modifier0(), message.modifier0())),
        .Modifier1 = Convert(Require(message.has_modifier1(), message.modifier1())),
        .Modifier2 = Convert(Require(message.has_modifier2(), message.modifier2())),
        .Modifier3 = Convert(Require(message.has_modifier3(), message.modifier3())),
        .Modifier4 = Convert(Require(message.has_modifier4(), message.modifier4())),
        .Modifier5 = Convert(Require(message.has_modifier5(), message.modifier5())),
    };
}

Wire::ModifierGrpc Convert(const State::Modifier& value) {
    Wire::ModifierGrpc message;
    message.set_id(value.Id.Value);
    message.set_normalizedvalue(value.NormalizedValue);
    return message;
}

// There is no sub-message to require here, so an unset number simply reads as its default.
State::Modifier Convert(const Wire::ModifierGrpc& message) {
    return {.Id = Core::ItemModifierId(message.id()), .NormalizedValue = message.normalizedvalue()};
}

Wire::CurrencyItemGrpc Convert(const Configuration::CurrencyItem& value) {
    Wire::CurrencyItemGrpc message;
    message.set_id(value.Id.Value);
    message.set_count(value.Count);
    return message;
}

// A currency item has the same two fields as a price, but its message type is its own, and that
// alone selects the right overload.
Configuration::CurrencyItem Convert(const Wire::CurrencyItemGrpc& message) {
    return {.Id = Core::ItemId(message.id()), .Count = message.count()};
}

Wire::SlotReference Convert(const State::SlotReference& value) {
    Wire::SlotReference message;
    *message.mutable_container() = Convert(value.Container);
    message.set_slotid(value.SlotId);
    return message;
}

// A reference without its container throws instead of pointing at a default one. The slot keeps 16
// bits: 65539 is read as 3.
State::SlotReference Convert(const Wire::SlotReference& message) {
    return {.Container = Convert(Require(message.has_container(), message.container())),
            .SlotId = static_cast<std::uint16_t>(message.slotid())};
}

Wire::ContainerReference Convert(const State::ContainerReference& value) {
    Wire::ContainerReference message;
    message.set_id(value.Id);
    message.set_containertype(Convert(value.ContainerType));
    return message;
}

State::ContainerReference Convert(const Wire::ContainerReference& message) {
    return {.Id = message.id(), .ContainerType = Convert(message.containertype())};
}

Wire::ClassUnlock Convert(const Rules::ClassUnlockParameters& value) {
    Wire::ClassUnlock message;
    message.set_id(value.ClassId.Value);
    message.set_level(value.ClassLevel);
    return message;
}

// The level is cut to 16 bits, so 70000 would be read as 70000 - 65536 = 4464.
Rules::ClassUnlockParameters Convert(const Wire::ClassUnlock& message) {
    return {.ClassId = Core::ClassId(message.id()), .ClassLevel = static_cast<std::uint16_t>(message.level())};
}

Wire::ShopUpgrade Convert(const Rules::NpcShopUpgrade& value) {
    Wire::ShopUpgrade message;
    message.set_id(value.ShopId.Value);
    message.set_tier(value.Tier);
    return message;
}

// The shop's tier needs no cast, unlike the tiers of nodes and equipment below, which are cut to
// eight bits.
Rules::NpcShopUpgrade Convert(const Wire::ShopUpgrade& message) {
    return {.ShopId = Core::NpcShopId(message.id()), .Tier = message.tier()};
}

Wire::NodeUpgrade Convert(const Rules::NodeTierConfig& value) {
    Wire::NodeUpgrade message;
    message.set_id(value.GlobalMapNodeId.Value);
    message.set_tier(value.Tier);
    return message;
}

// With eight bits kept, tiers up to 255 survive and 256 is read as 0.
Rules::NodeTierConfig Convert(const Wire::NodeUpgrade& message) {
    return {.GlobalMapNodeId = Core::GlobalMapNodeId(message.id()), .Tier = static_cast<std::uint8_t>(message.tier())};
}

Wire::EquipmentUpgrade Convert(const Rules::EquipmentUpgradeConfig& value) {
    Wire::EquipmentUpgrade message;
    message.set_id(value.EquipmentId.Value);
    message.set_tier(value.Tier);
    return message;
}

Rules::EquipmentUpgradeConfig Convert(const Wire::EquipmentUpgrade& message) {
    return {.EquipmentId = Core::EquipmentId(message.id()), .Tier = static_cast<std::uint8_t>(message.tier())};
}

// Fills the answer whatever the status is, so a result that carries a failure still brings its
// lists and counters along.
Wire::UnpackResponse Convert(const Rules::GoodsPackUnpackingResult& value) {
    Wire::UnpackResponse message;
    message.set_status(Convert(value.Status));
    *message.mutable_goodspackconfigids() = MapToInts(value.UnpackedIds);
    *message.mutable_newitems() = Convert(value.NewItems);
    *message.mutable_newcurrency() = Convert(value.NewCurrency);
    *message.mutable_unlockclasses() = Convert(value.UnlockClasses);
    // These recipes and the shops below may be absent, and must be tested before they are
    // dereferenced. An absent list and an empty one look the same on the wire: absent recipes come
    // back as a present list with no entries.
    if (value.UnlockedRecipeIds) {
        *message.mutable_unlockedrecipeids() = MapToInts(*value.UnlockedRecipeIds);
    }
    if (value.UpgradedNpcShops) {
        *message.mutable_upgradednpcshops() = Convert(*value.UpgradedNpcShops);
    }
    *message.mutable_upgradenodetiers() = Convert(value.UpgradeNodeTiers);
    *message.mutable_unlockedcustomizationids() = MapToInts(value.UnlockedCustomizationIds);
    *message.mutable_unlockeddiaryids() = MapToInts(value.UnlockedDiaryIds);
    *message.mutable_diarypremiums() = MapToInts(value.DiaryPremiums);
    *message.mutable_equipmentupgrades() = Convert(value.EquipmentUpgrades);
    *message.mutable_unlockedlocations() = MapToInts(value.UnlockedLocations);
    message.set_isinventoryrewardsenttostorage(value.IsInventoryRewardSentToStorage);
    message.set_classlevelexperience(value.ClassLevelExperience);
    message.set_classexperiencepremiumminutes(value.ClassExperiencePremiumMinutes);
    message.set_battlepasslevels(value.BattlePassLevels);
    message.set_battlepassexperience(value.BattlePassExperience);
    message.set_battlepasspremium(value.BattlePassPremium);
    message.set_respawntokens(value.RespawnTokens);
    return message;
}

// The status is passed on without being examined, so the caller has to check it before using the
// rewards. One item without its modifiers makes the whole conversion throw, and no partial result
// is returned. Lists keep their order and their duplicates.
Rules::GoodsPackUnpackingResult Convert(const Wire::UnpackResponse& message) {
    return {
        .Status = Convert(message.status()),
        .UnpackedIds = MapFromInts<Core::GoodsPackConfigId>(message.goodspackconfigids()),
        .NewItems = Convert(message.newitems()),
        .NewCurrency = Convert(message.newcurrency()),
        .UnlockClasses = Convert(message.unlockclasses()),
        .UnlockedRecipeIds = MapFromInts<Core::RecipeId>(message.unlockedrecipeids()),
        .UpgradedNpcShops = Convert(message.upgradednpcshops()),
        .UpgradeNodeTiers = Convert(message.upgradenodetiers()),
        .UnlockedCustomizationIds = MapFromInts<Core::UnitCustomizationId>(message.unlockedcustomizationids()),
        .UnlockedDiaryIds = MapFromInts<Core::DiaryId>(message.unlockeddiaryids()),
        .DiaryPremiums = MapFromInts<Core::DiaryId>(message.diarypremiums()),
        .EquipmentUpgrades = Convert(message.equipmentupgrades()),
        .UnlockedLocations = MapFromInts<Core::LocationId>(message.unlockedlocations()),
        .IsInventoryRewardSentToStorage = message.isinventoryrewardsenttostorage(),
        .ClassLevelExperience = message.classlevelexperience(),
        .ClassExperiencePremiumMinutes = message.classexperiencepremiumminutes(),
        .BattlePassLevels = message.battlepasslevels(),
        .BattlePassExperience = message.battlepassexperience(),
        .BattlePassPremium = message.battlepasspremium(),
        .RespawnTokens = message.respawntokens(),
    };
}

Wire::ContainerType Convert(State::ContainerType value) {
    return static_cast<Wire::ContainerType>(value);
}

// The number is cut to eight bits before it becomes the enum: 258 turns into 2 and -1 into 255. A
// number without a named member is passed on, so code that switches over the type needs a default.
State::ContainerType Convert(Wire::ContainerType number) {
    return static_cast<State::ContainerType>(static_cast<std::uint8_t>(number));
}

Wire::UnpackStatus Convert(Rules::GoodsPackUnpackStatus value) {
    return static_cast<Wire::UnpackStatus>(value);
}

// Follows the same path as the container type, so an unknown status arrives as a bare number and
// not as an exception. The goods-pack calls that return only a status end here.
Rules::GoodsPackUnpackStatus Convert(Wire::UnpackStatus number) {
    return static_cast<Rules::GoodsPackUnpackStatus>(static_cast<std::uint8_t>(number));
}

// Has a name of its own because Convert already turns a price into an ItemGrpc, and overloads
// cannot differ by return type alone.
Wire::ItemPriceGrpc ConvertToItemPrice(const Configuration::ItemPrice& value) {
    Wire::ItemPriceGrpc message;
    message.set_id(value.Id.Value);
    message.set_count(value.Count);
    return message;
}

Configuration::ItemPrice Convert(const Wire::ItemPriceGrpc& message) {
    return {Core::ItemId(message.id()), message.count()};
}

// Leaves the modifiers unset, so the message must be read with ConvertToPrice; Convert would read
// it as a State::Item and throw.
Wire::ItemGrpc Convert(const Configuration::ItemPrice& value) {
    Wire::ItemGrpc message;
    message.set_id(value.Id.Value);
    message.set_count(value.Count);
    return message;
}

// Reads just id and count, so it accepts an item without modifiers and drops whatever else a full
// item carries.
Configuration::ItemPrice ConvertToPrice(const Wire::ItemGrpc& message) {
    return {Core::ItemId(message.id()), message.count()};
}

// The list template would call Convert on each price and yield ItemGrpc messages, hence this
// separate loop.
Repeated<Wire::ItemPriceGrpc> ConvertToItemPrice(const std::vector<Configuration::ItemPrice>& values) {
    Repeated<Wire::ItemPriceGrpc> messages;
    for (const Configuration::ItemPrice& value : values) {
        messages.Add(ConvertToItemPrice(value));
    }
    return messages;
}

std::vector<Configuration::ItemPrice> ConvertToPrice(const Repeated<Wire::ItemGrpc>& messages) {
    // The lambda picks the overload for one message; the bare name ConvertToPrice is overloaded
    // and could not be passed on its own.
    return Core::MapToArray(messages, [](const Wire::ItemGrpc& message) { return ConvertToPrice(message); });
}

} // namespace Orvane::Services::Converter
