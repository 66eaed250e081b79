#pragma once

#include "platform/base/exception.h"
#include "rules/goods_packs/unpacking_result.h"
#include "services/contracts/meta.goodspack.shared.pb.h"
#include "state/containers/container_reference.h"

// Between the messages that many contracts share and the values of the game. For .cpp files only.
namespace Orvane::Services::Converter {

namespace Wire = meta::goodspack::shared;

template <class Message>
using Repeated = google::protobuf::RepeatedPtrField<Message>;

// An absent sub-message reads as defaults, which must not pass for an answer:
//     Convert(Require(response.has_item(), response.item()))
template <class Message>
const Message& Require(bool isPresent, const Message& message) {
    if (!isPresent) {
        throw NullReferenceException("The message lacks its {0}", message.GetTypeName());
    }
    return message; // NOLINT(bugprone-return-const-ref-from-parameter): a temporary is refused below
}
// A temporary would be gone before the reference to it is read.
template <class Message>
const Message& Require(bool isPresent, const Message&& message) = delete;

// A number that is wider on the wire keeps its low bits. Reading throws for an item without all six modifier slots and
// for a slot without its container. In a result that was read, no list is absent.
Wire::ItemGrpc Convert(const State::Item& value);
State::Item Convert(const Wire::ItemGrpc& message);
Wire::ModifiersGrpc Convert(const State::Modifiers& value);
State::Modifiers Convert(const Wire::ModifiersGrpc& message);
Wire::ModifierGrpc Convert(const State::Modifier& value);
State::Modifier Convert(const Wire::ModifierGrpc& message);
Wire::CurrencyItemGrpc Convert(const Configuration::CurrencyItem& value);
Configuration::CurrencyItem Convert(const Wire::CurrencyItemGrpc& message);
Wire::SlotReference Convert(const State::SlotReference& value);
State::SlotReference Convert(const Wire::SlotReference& message);
Wire::ContainerReference Convert(const State::ContainerReference& value);
State::ContainerReference Convert(const Wire::ContainerReference& message);
Wire::ClassUnlock Convert(const Rules::ClassUnlockParameters& value);
Rules::ClassUnlockParameters Convert(const Wire::ClassUnlock& message);
Wire::ShopUpgrade Convert(const Rules::NpcShopUpgrade& value);
Rules::NpcShopUpgrade Convert(const Wire::ShopUpgrade& message);
Wire::NodeUpgrade Convert(const Rules::NodeTierConfig& value);
Rules::NodeTierConfig Convert(const Wire::NodeUpgrade& message);
Wire::EquipmentUpgrade Convert(const Rules::EquipmentUpgradeConfig& value);
Rules::EquipmentUpgradeConfig Convert(const Wire::EquipmentUpgrade& message);
Wire::UnpackResponse Convert(const Rules::GoodsPackUnpackingResult& value);
Rules::GoodsPackUnpackingResult Convert(const Wire::UnpackResponse& message);
Wire::ContainerType Convert(State::ContainerType value);
State::ContainerType Convert(Wire::ContainerType number);
Wire::UnpackStatus Convert(Rules::GoodsPackUnpackStatus value);
Rules::GoodsPackUnpackStatus Convert(Wire::UnpackStatus number);

// A price travels as a message of its own, or as an item with nothing but id and count.
Wire::ItemPriceGrpc ConvertToItemPrice(const Configuration::ItemPrice& value);
Configuration::ItemPrice Convert(const Wire::ItemPriceGrpc& message);
Wire::ItemGrpc Convert(const Configuration::ItemPrice& value);
Configuration::ItemPrice ConvertToPrice(const Wire::ItemGrpc& message);
Repeated<Wire::ItemPriceGrpc> ConvertToItemPrice(const std::vector<Configuration::ItemPrice>& values);
std::vector<Configuration::ItemPrice> ConvertToPrice(const Repeated<Wire::ItemGrpc>& messages);

// *request.mutable_sources() = Convert(slots);
template <class T>
auto Convert(const std::vector<T>& values) {
    Repeated<decltype(Convert(values.front()))> messages;
    for (const T& value : values) {
        messages.Add(Convert(value));
    }
    return messages;
}

template <class Message>
auto Convert(const Repeated<Message>& messages) {
    std::vector<decltype(Convert(messages[0]))> values;
    for (const Message& message : messages) {
        values.push_back(Convert(message));
    }
    return values;
}

template <std::derived_from<Core::IConfigId> Id>
google::protobuf::RepeatedField<std::int32_t> MapToInts(const std::vector<Id>& ids) {
    google::protobuf::RepeatedField<std::int32_t> numbers;
    for (const Id id : ids) {
        numbers.Add(id.Value);
    }
    return numbers;
}

template <std::derived_from<Core::IConfigId> Id>
std::vector<Id> MapFromInts(const google::protobuf::RepeatedField<std::int32_t>& numbers) {
    return std::vector<Id>(numbers.begin(), numbers.end());
}

} // namespace Orvane::Services::Converter
