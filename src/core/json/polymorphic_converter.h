#pragma once

#include "platform/base/collections/ordered_map.h"
#include "platform/base/guid.h"
#include "platform/base/json/json_options.h"
#include "platform/base/types/registry.h"

namespace Orvane::Core {

// Gives a Ref or an AnyOf of exactly one base type the form ["guid of the class", {the value as that class}].
class GuidTaggedConverter : public JsonConverter {
public:
    // Knows the classes that the modules register with a GUID. The value itself is read and written with
    // `valueOptions`, which hold no such converter, so nothing is wrapped twice.
    GuidTaggedConverter(Type base, std::span<const Module* const> modules, JsonOptions valueOptions);

    bool CanConvert(Type type) const override { return type == base; }
    Value ReadNew(const JsonValue& json, Type type, const JsonOptions& options) const override;
    void Read(const JsonValue& json, Type type, void* value, const JsonOptions& options) const override;
    void Write(JsonWriter& writer, Type type, const void* value, const JsonOptions& options) const override;

private:
    Type base;
    OrderedMap<Guid, Type> types;
    OrderedMap<Type, Guid> guids;
    JsonOptions optionsWithoutConverters;
};

template <class Base>
struct PolymorphicConverter final : GuidTaggedConverter {
    PolymorphicConverter(std::span<const Module* const> modules, JsonOptions valueOptions)
        : GuidTaggedConverter(TypeId<Base>(), modules, std::move(valueOptions)) {}
};

} // namespace Orvane::Core
