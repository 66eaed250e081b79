#pragma once

#include "platform/base/collections/ordered_map.h"
#include "platform/base/json/json_options.h"
#include "rules/scenarios/scenario_types.h"

namespace Orvane::Rules {

// Reads and writes one family of tagged records, behind a reference to its contract, as
// {"Type": tag, "Parameters": {the record}}. The name of the second member is not checked on reading; writing puts the
// tag's name in a comment after its number.
class TaggedParametersConverter : public JsonConverter {
public:
    static constexpr std::string_view TypePropertyName = "Type";
    static constexpr std::string_view ParametersPropertyName = "Parameters";

    TaggedParametersConverter(Type contract, Type tagEnum, OrderedMap<int, Type> types);

    bool CanConvert(Type type) const override { return type == contract; }
    Value ReadNew(const JsonValue& json, Type type, const JsonOptions& options) const override;
    void Read(const JsonValue& json, Type type, void* value, const JsonOptions& options) const override;
    void Write(JsonWriter& writer, Type type, const void* value, const JsonOptions& options) const override;

protected:
    virtual std::int64_t ToInt(int tag) const = 0;
    virtual int ToEnum(std::int32_t number) const = 0;

private:
    std::string TagName(int tag) const;

    Type contract;
    Type tagEnum;
    OrderedMap<int, Type> types;
    OrderedMap<Type, int> keys;
};

// One family: its tags are a 16-bit enumeration, so a larger number in the text keeps its low 16 bits.
template <class Tag, class Contract>
class EnumTypedConverter : public TaggedParametersConverter {
public:
    explicit EnumTypedConverter(const OrderedMap<Tag, Type>& types)
        : TaggedParametersConverter(TypeId<Contract>(), TypeOf<Tag>(), Numbered(types)) {}

protected:
    std::int64_t ToInt(int tag) const override { return static_cast<std::uint16_t>(tag); }
    int ToEnum(std::int32_t number) const override { return static_cast<std::uint16_t>(number); }

private:
    static OrderedMap<int, Type> Numbered(const OrderedMap<Tag, Type>& types) {
        OrderedMap<int, Type> numbers;
        for (const auto& [tag, type] : types) {
            numbers.Add(static_cast<int>(tag), type);
        }
        return numbers;
    }
};

namespace ScenarioSerializationUtils {

// Tag -> record, for every record of the family. Two records of one tag throw.
const OrderedMap<ScenarioTriggerType, Type>& GetTriggerParametersTypes();
const OrderedMap<ScenarioConditionType, Type>& GetConditionParametersTypes();
const OrderedMap<ScenarioActionType, Type>& GetActionParametersTypes();

} // namespace ScenarioSerializationUtils
} // namespace Orvane::Rules
