/*
 * Stores a value of any registered class under one base as a pair of class GUID and content. The
 * constructor fills two maps from the registry, one for each direction: reading finds the class by
 * GUID, writing finds the GUID by class. The content goes through the stored options, and those
 * passed in are ignored.
 */
#include "core/json/polymorphic_converter.h"

namespace Orvane::Core {

GuidTaggedConverter::GuidTaggedConverter(Type base, std::span<const Module* const> modules, JsonOptions valueOptions)
    : base(base), optionsWithoutConverters(std::move(valueOptions)) {
    for (const Type type : TypeRegistry::Implementations(base, modules)) {
        // A class without a GUID enters neither map, so Write refuses it.
        if (const Guid* guid = TypeRegistry::GuidOf(type)) {
            types.Add(*guid, type);
            guids.Add(type, *guid);
        }
    }
}

Value GuidTaggedConverter::ReadNew(const JsonValue& json, Type, const JsonOptions&) const {
    const auto parts = json.Elements();
    if (parts.size() != 2) {
        json.Fail("Expected a GUID and a value");
    }
    return optionsWithoutConverters.ReadNew(parts[1], types.At(Guid::Parse(parts[0].AsString())));
}

void GuidTaggedConverter::Read(const JsonValue&, Type, void*, const JsonOptions&) const {
    throw NotSupportedException("A {0} of any class can be read only into a Ref or an AnyOf", base.Name());
}

void GuidTaggedConverter::Write(JsonWriter& writer, Type type, const void* value, const JsonOptions&) const {
    const Guid* guid = guids.Find(type);
    // Checked before the array is opened, so a refused class leaves nothing half written.
    if (!guid) {
        throw KeyNotFoundException("{0} is not registered with a GUID, so it could not be read back", type.Name());
    }
    writer.BeginArray();
    writer.String(guid->ToString());
    optionsWithoutConverters.Write(writer, type, value);
    writer.EndArray();
}

} // namespace Orvane::Core
