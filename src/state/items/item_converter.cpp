/*
 * Reads and writes items as JSON objects whose missing members stand for zero. Reading goes
 * through MemberCursor, which checks the shape and the member names before any value is taken, and
 * ReadModifiers does the same again for the nested modifier objects. Writing mirrors this:
 * WriteUnlessZero skips what the reader would fill in by itself. GetItemConverter hands out the
 * one shared converter.
 */
#include <algorithm>
#include <initializer_list>

#include "platform/base/json/json.h"
#include "state/items/item.h"

namespace Orvane::State {
namespace {

// Takes the members of an object by name, in whatever order they are written. A member that is not one of the names
// asked for is an error: read silently, a misspelt "Rarity" would give a common item.
class MemberCursor {
public:
    // The subject serves the error messages here and is not kept, so callers may pass a temporary
    // string.
    MemberCursor(const JsonValue& json, std::string_view subject, std::initializer_list<std::string_view> known)
        : json(json) {
        if (json.Kind() != JsonKind::Object) {
            throw JsonException("{0} does not start with a curly bracer", subject);
        }
        // All names are checked up front, so an unknown member fails before any field of the
        // target is set.
        for (const JsonValue& member : json.Members()) {
            if (std::find(known.begin(), known.end(), member.Name()) == known.end()) {
                throw JsonException("{0} has no member '{1}'", subject, member.Name());
            }
        }
    }

    const JsonValue* Take(std::string_view name) const { return json.Find(name); }

    template <class Number>
    Number TakeOrZero(std::string_view name) const {
        const JsonValue* member = Take(name);
        // Number{} is the counterpart of what WriteUnlessZero leaves out, which is how a zero
        // survives a round trip.
        return member ? member->AsNumber<Number>() : Number{};
    }

    // Through the options, so that content may give it by name.
    template <class Id>
    Id TakeId(const JsonOptions& options) const {
        const JsonValue* member = Take("Id");
        return member ? ReadJson<Id>(*member, options) : Id();
    }

private:
    // Held by reference: the JSON value must outlive the cursor.
    const JsonValue& json;
};

std::string ModifierName(int index) {
    return fmt::format("Modifier{0}", index);
}

// The slots are written from the first on, with none left out between them.
Modifiers ReadModifiers(const JsonValue& json, const JsonOptions& options) {
    Modifiers modifiers;
    const MemberCursor slots(json, "Item 'Modifiers' property",
                             {"Modifier0", "Modifier1", "Modifier2", "Modifier3", "Modifier4", "Modifier5"});
    const std::span<const JsonValue> written = json.Members();
    // The number of members written fixes which names must be present: two members have to be
    // Modifier0 and Modifier1. An empty object leaves all six slots empty.
    for (int index = 0; index < static_cast<int>(written.size()); ++index) {
        const std::string name = ModifierName(index);
        const JsonValue* slot = slots.Take(name);
        if (!slot) {
            // The names differ only in their last digit, so comparing them as text follows the
            // slot order. With Modifier0 and Modifier2 written, index 1 is missing and the error
            // names Modifier2.
            const auto beyond = std::find_if(written.begin(), written.end(),
                                             [&](const JsonValue& member) { return member.Name() > name; });
            throw JsonException("Expected {0} but got {1}", name, beyond->Name());
        }
        const MemberCursor members(*slot, "Item " + name, {"Id", "NormalizedValue"});
        modifiers[index] = {.Id = members.TakeId<Core::ItemModifierId>(options),
                            .NormalizedValue = members.TakeOrZero<float>("NormalizedValue")};
    }
    return modifiers;
}

void WriteUnlessZero(JsonWriter& writer, std::string_view name, auto number) {
    // Negative zero equals 0 and is left out, to be read back as plain zero; a NaN differs from 0
    // and goes to the writer.
    if (number != 0) {
        writer.Name(name).Number(number);
    }
}

void WriteModifiers(JsonWriter& writer, const Modifiers& modifiers) {
    // The count can serve as the end of the loop only because the slots are packed. With slots 0
    // and 2 filled, it would be 2, and the loop would write an empty Modifier1 and lose Modifier2.
    const int count = CountModifiers(modifiers);
    // This has to come before the name is written, as a name must be followed by a value.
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
        const MemberCursor members(
            json, "Item",
            {"Id", "Count", "Rank", "Rarity", "NormalizedExperience", "Durability", "Flags", "Modifiers"});
        // Every field is assigned, so nothing of the item's former value remains after a
        // successful read. If a later member throws, the fields before it have already been
        // replaced.
        item.Id = members.TakeId<Core::ItemId>(options);
        item.Count = members.TakeOrZero<std::uint32_t>("Count");
        item.Rank = members.TakeOrZero<std::uint16_t>("Rank");
        item.Rarity = members.TakeOrZero<std::uint16_t>("Rarity");
        item.NormalizedExperience = members.TakeOrZero<float>("NormalizedExperience");
        item.Durability = members.TakeOrZero<float>("Durability");
        // Flags travel as one number rather than by name: 9 is Lock together with Modifier2Reroll.
        item.Flags = static_cast<ItemFlags>(members.TakeOrZero<std::uint16_t>("Flags"));
        const JsonValue* modifiers = members.Take("Modifiers");
        item.Modifiers = modifiers ? ReadModifiers(*modifiers, options) : Modifiers{};
    }

    void WriteValue(JsonWriter& writer, const Item& item, const JsonOptions&) const override {
        // An item with id 7, count 1 and zeros elsewhere becomes {"Id":7,"Count":1}, and an
        // all-zero item becomes {}.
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
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for its users.
    static const ItemConverter converter;
    return converter;
}

} // namespace Orvane::State
