/*
 * Converts location modifier entries from and to JSON, where the shape of the parameters depends
 * on the entry's type. Reading finds the type first, maps it to a parameter record and then walks
 * the keys once, filling the entry as it goes. Writing puts out the same four keys with the type
 * in front. The converter keeps no state between calls, so one shared instance serves all entries.
 */
#include "rules/locations/location_modifier_registries.h"

#include "platform/base/json/json.h"

namespace Orvane::Rules {
namespace {

constexpr std::string_view TypeName = "LocationModifierType";
constexpr std::string_view ParametersName = "Parameters";

// Takes the node of the type, to say where an unknown one stands.
Type ParametersTypeOf(const JsonValue& json, LocationModifierType type) {
    using enum LocationModifierType;
    // A value without a case drops out of the switch to the failure below, so a new type needs its
    // case here before an entry of it can be read.
    switch (type) {
    case ExperienceMultiplier:
        return TypeOf<LocationModifierExperienceMultiplierParameters>();
    case OpponentLevelAppendix:
        return TypeOf<LocationModifierOpponentLevelAppendixParameters>();
    case TriggerChanceMultiplier:
        return TypeOf<LocationModifierTriggerChanceMultiplierParameters>();
    case EffectOnStart:
        return TypeOf<LocationModifierEffectOnStartParameters>();
    case EffectOnDeath:
        return TypeOf<LocationModifierEffectOnDeathParameters>();
    case EffectAstralDebuff:
        return TypeOf<LocationModifierEffectAstralDebuffParameters>();
    case AdditionalGenerator:
        return TypeOf<LocationModifierAdditionalGeneratorParameters>();
    case ItemCountMultiplier:
        return TypeOf<LocationModifierItemCountMultiplierParameters>();
    case ItemRankAppendix:
        return TypeOf<LocationModifierItemRankAppendixParameters>();
    case AdditionalSpawners:
        return TypeOf<LocationModifierAdditionalSpawnersParameter>();
    case FinalContainerOpenPriceOverride:
        return TypeOf<LocationModifierFinalContainerOpenPriceOverrideParameters>();
    case RoomTerminalIdOverride:
        return TypeOf<LocationModifierTerminalIdsOverrideParameter>();
    }
    json.Fail("There is no such type of location modifier");
}

class LocationModifierEntryConverter final : public TypedJsonConverter<LocationModifierEntry> {
    void ReadValue(const JsonValue& json, LocationModifierEntry& entry, const JsonOptions& options) const override {
        // Looked up ahead of the loop because the parameters can't be read without it; thus the
        // keys may stand in any order, even Parameters before the type.
        const JsonValue* type = json.Find(TypeName);
        if (!type) {
            json.Fail("LocationModifier type not found");
        }
        entry.LocationModifierType = ReadJson<LocationModifierType>(*type, options);
        const Type parametersType = ParametersTypeOf(*type, entry.LocationModifierType);

        for (const JsonValue& member : json.Members()) {
            // Find gives one node per name, so of two GroupIds keys at least one is not the node
            // found, and it fails here. The type key is checked in the same way.
            if (json.Find(member.Name()) != &member) {
                member.Fail("The key stands twice");
            } else if (member.Name() == "GroupIds") {
                entry.GroupIds = ReadJson<decltype(entry.GroupIds)>(member, options);
            } else if (member.Name() == "TriggerChance") {
                entry.TriggerChance = ReadJson<decltype(entry.TriggerChance)>(member, options);
            } else if (member.Name() == ParametersName) {
                // The field knows just the base, so the record is made from the type chosen above.
                // FindParameters later gets null if it asks for another kind.
                entry.Parameters = AnyOf<ILocationModifierParameters>(options.ReadNew(member, parametersType));
            } else if (&member != type && options.UnknownMembers == JsonUnknownMembers::Refuse) {
                member.Fail("A location modifier has no such key");
            }
        }
    }

    void WriteValue(JsonWriter& writer, const LocationModifierEntry& entry, const JsonOptions& options) const override {
        writer.BeginObject();
        WriteJson(writer.Name(TypeName), entry.LocationModifierType, options);
        WriteJson(writer.Name("GroupIds"), entry.GroupIds, options);
        WriteJson(writer.Name("TriggerChance"), entry.TriggerChance, options);
        // The declared base has no fields of its own, so the record is written as the class it
        // really has. The type written above lets a reader pick that class again.
        options.WriteAsOwnClass(writer.Name(ParametersName), entry.Parameters.AsValue());
        writer.EndObject();
    }
};

} // namespace

// Built on the first call and kept from then on, so callers may hold the reference.
const JsonConverter& GetLocationModifierEntryConverter() {
    static const LocationModifierEntryConverter converter;
    return converter;
}

} // namespace Orvane::Rules
