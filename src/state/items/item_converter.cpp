#include "platform/base/json/json.h"
#include "state/items/item.h"

namespace Orvane::State {
namespace {

// Takes the members of an object in the one order they are written in. One that is unknown or comes too late is never
// taken, and so hides all that follow it.
class MemberCursor {
public:
    MemberCursor(const JsonValue& json, std::string_view subject) {
        if (json.Kind() != JsonKind::Object) {
            throw JsonException("{0} does not start with a curly bracer", subject);
        }
        members = json.Members();
    }

    const JsonValue* Peek() const { return members.empty() ? nullptr : &members.front(); }

    const JsonValue* Take(std::string_view name) {
        const JsonValue* next = Peek();
        if (!next || next->Name() != name) {
            return nullptr;
        }
        members = members.subspan(1);
        return next;
    }

    template <class Number>
    Number TakeOrZero(std::string_view name) {
        const JsonValue* member = Take(name);
        return member ? member->AsNumber<Number>() : Number{};
    }

    // Through the options, so that content may give it by name.
    template <class Id>
    Id TakeId(const JsonOptions& options) {
        const JsonValue* member = Take("Id");
        return member ? ReadJson<Id>(*member, options) : Id();
    }

private:
    std::span<const JsonValue> members;
};

std::string ModifierName(int index) {
    return fmt::format("Modifier{0}", index);
}

Modifiers ReadModifiers(const JsonValue& json, const JsonOptions& options) {
    Modifiers modifiers;
    MemberCursor slots(json, "Item 'Modifiers' property");
    for (int index = 0; index < MaxModifiers && slots.Peek(); ++index) {
        const std::string name = ModifierName(index);
        const JsonValue* slot = slots.Take(name);
        if (!slot) {
            throw JsonException("Expected {0} but got {1}", name, slots.Peek()->Name());
        }
        MemberCursor members(*slot, "Item " + name);
        modifiers[index] = {.Id = members.TakeId<Core::ItemModifierId>(options),
                            .NormalizedValue = members.TakeOrZero<float>("NormalizedValue")};
    }
    return modifiers;
}

void WriteUnlessZero(JsonWriter& writer, std::string_view name, auto number) {
    if (number != 0) {
        writer.Name(name).Number(number);
    }
}

void WriteModifiers(JsonWriter& writer, const Modifiers& modifiers) {
    const int count = CountModifiers(modifiers);
    if (count == 0) {
        return;
    }
    writer.Name("Modifiers").BeginObject();
    for (int index = 0; index < count; ++index) {
        writer.Name(ModifierName(index)).BeginObject();
        WriteUnlessZero(writer, "Id", modifiers[index].Id.Value);
        WriteUnlessZero(writer, "NormalizedValue", modifiers[index].NormalizedValue);
        writer.EndObject();
    }
    writer.EndObject();
}

// The compact form of an item, in which whatever is zero is left out.
class ItemConverter final : public TypedJsonConverter<Item> {
    void ReadValue(const JsonValue& json, Item& item, const JsonOptions& options) const override {
        MemberCursor members(json, "Item");
        item.Id = members.TakeId<Core::ItemId>(options);
        item.Count = members.TakeOrZero<std::uint32_t>("Count");
        item.Rank = members.TakeOrZero<std::uint16_t>("Rank");
        item.Rarity = members.TakeOrZero<std::uint16_t>("Rarity");
        item.NormalizedExperience = members.TakeOrZero<float>("NormalizedExperience");
        item.Durability = members.TakeOrZero<float>("Durability");
        item.Flags = static_cast<ItemFlags>(members.TakeOrZero<std::uint16_t>("Flags"));
        const JsonValue* modifiers = members.Take("Modifiers");
        item.Modifiers = modifiers ? ReadModifiers(*modifiers, options) : Modifiers{};
    }

    void WriteValue(JsonWriter& writer, const Item& item, const JsonOptions&) const override {
        writer.BeginObject();
        WriteUnlessZero(writer, "Id", item.Id.Value);
        WriteUnlessZero(writer, "Count", item.Count);
        WriteUnlessZero(writer, "Rank", item.Rank);
        WriteUnlessZero(writer, "Rarity", item.Rarity);
        WriteUnlessZero(writer, "NormalizedExperience", item.NormalizedExperience);
        WriteUnlessZero(writer, "Durability", item.Durability);
        WriteUnlessZero(writer, "Flags", static_cast<std::uint16_t>(item.Flags));
        WriteModifiers(writer, item.Modifiers);
        writer.EndObject();
    }
};

} // namespace

const JsonConverter& GetItemConverter() {
    static const ItemConverter converter;
    return converter;
}

} // namespace Orvane::State
