/*
 * Reads and writes the trigger, condition and action records of scenarios as a numeric tag
 * followed by the record. Three tables map tags to record types; each converter copies its table
 * and also keeps the reverse map, so reading goes from tag to type and writing from type to tag.
 * The tables and converters are function statics, built on first use, so a converter can rely on
 * its table whatever the order of static initialization. A new record must be added to its
 * family's table, or reading its tag fails and writing it throws.
 */
#include "rules/scenarios/scenario_serialization.h"

#include "platform/base/json/json.h"
#include "platform/base/types/scalars.h"
#include "rules/scenarios/action_parameters.h"
#include "rules/scenarios/condition_parameters.h"
#include "rules/scenarios/scenario_registry.h"
#include "rules/scenarios/trigger_parameters.h"

namespace Orvane::Rules {
namespace {

// Gives the words used in the error texts: arrays and objects are named by their opening token, as
// in "StartArray".
std::string_view KindName(JsonKind kind) {
    switch (kind) {
    case JsonKind::Null:
        return "Null";
    case JsonKind::Bool:
        return "Boolean";
    case JsonKind::Number:
        return "Number";
    case JsonKind::String:
        return "String";
    case JsonKind::Array:
        return "StartArray";
    case JsonKind::Object:
        return "StartObject";
    }
    // Reached only by a value outside the enumeration.
    return "None";
}

// Each family is one table of its records, which keeps every one of them in the program.
template <class... Records>
auto ByTriggerTag() {
    // The pack expands to one pair per record, the tag coming from the record itself, so a tag and
    // its type cannot be listed out of step.
    return OrderedMap<ScenarioTriggerType, Type>{{Records::ScenarioTriggerTypeAttribute, TypeOf<Records>()}...};
}
template <class... Records>
auto ByConditionTag() {
    return OrderedMap<ScenarioConditionType, Type>{{Records::ScenarioConditionTypeAttribute, TypeOf<Records>()}...};
}
template <class... Records>
auto ByActionTag() {
    return OrderedMap<ScenarioActionType, Type>{{Records::ScenarioActionTypeAttribute, TypeOf<Records>()}...};
}

class ScenarioTriggerParametersConverter final : public EnumTypedConverter<ScenarioTriggerType, ITriggerParameters> {
public:
    ScenarioTriggerParametersConverter()
        : EnumTypedConverter(ScenarioSerializationUtils::GetTriggerParametersTypes()) {}
};

class ScenarioConditionParametersConverter final
    : public EnumTypedConverter<ScenarioConditionType, IConditionParameters> {
public:
    ScenarioConditionParametersConverter()
        : EnumTypedConverter(ScenarioSerializationUtils::GetConditionParametersTypes()) {}
};

class ScenarioActionParametersConverter final : public EnumTypedConverter<ScenarioActionType, IActionParameters> {
public:
    ScenarioActionParametersConverter() : EnumTypedConverter(ScenarioSerializationUtils::GetActionParametersTypes()) {}
};

} // namespace

TaggedParametersConverter::TaggedParametersConverter(Type contract, Type tagEnum, OrderedMap<int, Type> types)
    : contract(contract), tagEnum(tagEnum), types(std::move(types)) {
    // Builds the reverse map for Write. It reads the member, since the parameter was moved from.
    for (const auto& [tag, type] : this->types) {
        keys.Add(type, tag);
    }
}

std::string TaggedParametersConverter::TagName(int tag) const {
    // PrintScalar gets an untyped pointer, so it must point at a value as wide as the 16-bit
    // enumeration, not at the int.
    const auto value = static_cast<std::uint16_t>(tag);
    return PrintScalar(tagEnum, &value);
}

// The checks run in the order of the text, so the first thing wrong is the one reported: an
// unknown tag is named even when the parameters are missing as well.
Value TaggedParametersConverter::ReadNew(const JsonValue& json, Type, const JsonOptions& options) const {
    // Null stands for no record at all and gives an empty reference, which ScenarioIndex has to
    // skip among the triggers.
    if (json.IsNull()) {
        return {};
    }
    if (json.Kind() != JsonKind::Object) {
        json.Fail(fmt::format("Expected type name but got {0} ", KindName(json.Kind())));
    }
    const std::span<const JsonValue> members = json.Members();
    if (members.empty()) {
        json.Fail("Expected type name but got EndObject ");
    }
    // The tag must come first: members are taken by position, and the same two in the other order
    // are refused.
    const JsonValue& typeMember = members[0];
    if (typeMember.Name() != TypePropertyName) {
        json.Fail(fmt::format("Expected type name but got PropertyName {0}", typeMember.Name()));
    }
    // ToEnum narrows before the lookup, so 65539 finds the record of tag 3 (65539 - 65536), and an
    // error names the narrowed tag.
    const int tag = ToEnum(typeMember.AsNumber<std::int32_t>());
    const Type* type = types.Find(tag);
    if (!type) {
        typeMember.Fail(fmt::format("Unknown type {0}", TagName(tag)));
    }
    if (members.size() < 2) {
        json.Fail("Expected the parameters but got EndObject ");
    }
    if (members.size() > 2) {
        members[2].Fail(fmt::format("Expected EndObject but got PropertyName {0}", members[2].Name()));
    }
    // Read by the record's own type. CanConvert accepts only the contract, so this does not lead
    // back into this converter.
    Value value = options.ReadNew(members[1], *type);
    // Null parameters still give a record: {"Type": 3, "Parameters": null} becomes a newly created
    // record of tag 3 with its initial values.
    return value ? value : type->Create();
}

// Reading into existing storage cannot work, because the record's type is known only once its tag
// has been read.
void TaggedParametersConverter::Read(const JsonValue& json, Type type, void*, const JsonOptions&) const {
    json.Fail(fmt::format("{0} is read only behind a reference", type.Name()));
}

void TaggedParametersConverter::Write(JsonWriter& writer, Type type, const void* value,
                                      const JsonOptions& options) const {
    // The type here is that of the record, not the contract. The lookup comes before BeginObject,
    // so an unlisted record throws before this method writes anything.
    const int* tag = keys.Find(type);
    if (!tag) {
        throw KeyNotFoundException("{0} has no tag of {1}", type.Name(), tagEnum.Name());
    }
    writer.BeginObject();
    // The tag has to be written first, as ReadNew insists on that order.
    writer.Name(TypePropertyName).NumberWithComment(ToInt(*tag), TagName(*tag));
    options.Write(writer.Name(ParametersPropertyName), type, value);
    writer.EndObject();
}

const OrderedMap<ScenarioTriggerType, Type>& ScenarioSerializationUtils::GetTriggerParametersTypes() {
    static const auto types =
        ByTriggerTag<NoneTriggerParameters, LocationEnteredTriggerParameters, EnterGlobalMapTriggerParameters,
                     QuestAddedTriggerParameters, QuestCompletedTriggerParameters,
                     QuestObjectInteractedTriggerParameters, TrackingDiaryChangedTriggerParameters,
                     ZoneEnteredTriggerParameters, TrackingDiaryStoppedTriggerParameters,
                     QuestActivatedTriggerParameters, QuestDeactivatedTriggerParameters>();
    return types;
}

const OrderedMap<ScenarioConditionType, Type>& ScenarioSerializationUtils::GetConditionParametersTypes() {
    static const auto types =
        ByConditionTag<NoneConditionParameters, CurrentLocationParameters, TrackingDiaryConditionParameters,
                       HasActiveQuestConditionParameters, HasCompletedDiaryQuestConditionParameters,
                       GlobalMapOpenedConditionParameters, HasDialogOptionConditionParameters>();
    return types;
}

const OrderedMap<ScenarioActionType, Type>& ScenarioSerializationUtils::GetActionParametersTypes() {
    static const auto types =
        ByActionTag<NoneActionParameters, SpawnRoundZoneParameters, DespawnZoneParameters,
                    ShowPlayerInGameMessageActionParameters, ShowCollectedQuestItemActionParameters,
                    RegisterDialogueOptionParameters, UnregisterDialogueOptionParameters,
                    RegisterDialogueMessagesParameters, UnregisterDialogueMessagesParameters, ShowDialogueParameters,
                    SpawnUnitParameters, SpawnNpcActionParameters, AddQuestActionParameters,
                    ScenarioChangeVisualParameters, SpawnQuestObjectParameters, ShowNpcMessageActionParameters>();
    return types;
}

// The returned types are dropped; the calls are made for their effect. ScenarioConfig::OnDescribed
// runs this when the configuration type is described.
void DescribeScenarioParameterContracts() {
    TypeOf<ITriggerParameters>();
    TypeOf<IConditionParameters>();
    TypeOf<IActionParameters>();
}

// One shared converter per family; it lives until the program ends, so callers may keep the
// reference.
const JsonConverter& GetScenarioTriggerParametersConverter() {
    static const ScenarioTriggerParametersConverter converter;
    return converter;
}

const JsonConverter& GetScenarioConditionParametersConverter() {
    static const ScenarioConditionParametersConverter converter;
    return converter;
}

const JsonConverter& GetScenarioActionParametersConverter() {
    static const ScenarioActionParametersConverter converter;
    return converter;
}

} // namespace Orvane::Rules
