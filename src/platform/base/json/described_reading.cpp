/*
 * Fills a value that exists already from JSON, by the kind of its type. Scalars, enums and map
 * keys end in ParseScalar as text. Records, lists, maps, optionals and wrappers pass each part to
 * JsonOptions::Read, which prefers a converter and otherwise comes back to ReadDescribedForm, so
 * the recursion runs through the options. Input that does not fit is reported through
 * JsonValue::Fail, which adds the path, while a type that cannot be read at all throws
 * NotSupportedException.
 */
#include "platform/base/json/described_form.h"
#include "platform/base/text/unicode.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/shape.h"

namespace Orvane {
namespace {

// Lets enum names be given in any case. An exact match returns at once, even after a looser one
// was found; among looser matches the last declared wins. With the names Red and RED, "RED" and
// "red" both give RED, and "Red" gives Red. Text that matches nothing goes back unchanged, for
// ParseScalar to judge. The result may point into the argument, which has to outlive it.
std::string_view WithDeclaredCase(Type type, std::string_view text) {
    if (type.Kind() != TypeKind::Enum) {
        return text;
    }
    std::string_view spelling = text;
    for (const EnumName& declared : EnumOf(type).Names) {
        if (declared.Name == text) {
            return text;
        }
        if (EqualsIgnoringCase(declared.Name, text)) {
            spelling = declared.Name;
        }
    }
    return spelling;
}

void ReadScalar(const JsonValue& json, std::string_view text, Type type, void* value) {
    try {
        ParseScalar(type, value, text);
    } catch (const FormatException& error) {
        // Turns the parser's complaint into a JsonException with the path of this value. Other
        // exception types pass through as they are.
        json.Fail(error.Message());
    }
}

void ReadEnum(const JsonValue& json, Type type, void* value) {
    const bool isName = json.Kind() == JsonKind::String;
    // What is not a string has to be a number, so null or true fails in NumberText.
    ReadScalar(json, isName ? WithDeclaredCase(type, json.AsString()) : json.NumberText(), type, value);
}

[[noreturn]] void RefuseMember(const JsonValue& member, Type type) {
    std::string known;
    for (const Field& field : type.Fields()) {
        known += known.empty() ? "" : ", ";
        known += field.Key;
    }
    member.Fail(fmt::format("{0} (of {1}) has no member '{2}'", type.Name(), known, member.Name()));
}

void ReadRecord(const JsonValue& json, Type type, void* record, const JsonOptions& options) {
    // Members are taken in the order of the text. A field that the JSON leaves out keeps its
    // value, and a duplicate member is read into the same field again, on top of what the first
    // one left.
    for (const JsonValue& member : json.Members()) {
        if (const Field* field = type.FindField(member.Name())) {
            options.Read(member, field->Type, field->In(record));
        } else if (options.UnknownMembers == JsonUnknownMembers::Refuse) {
            RefuseMember(member, type);
        }
    }
}

void ReadList(const JsonValue& json, const ListShape& shape, void* list, const JsonOptions& options) {
    // Clearing comes before the check for null, so null gives an empty list and no old element
    // survives.
    shape.Clear(list);
    if (json.IsNull()) {
        return;
    }
    const Type elementType = shape.Element();
    const auto elements = json.Elements();
    // A list without Resize gets each element only once it is completely read. The others are
    // sized first and filled in place.
    if (!shape.Resize) {
        for (const JsonValue& element : elements) {
            const Value added = elementType.Create();
            options.Read(element, elementType, added.Address());
            shape.Add(list, added.Address());
        }
        return;
    }
    try {
        shape.Resize(list, elements.size());
    } catch (const ArgumentOutOfRangeException& error) {
        // The list refused this number of elements, which is an error of the input, so it is
        // reported with the path of the array.
        json.Fail(error.Message());
    }
    for (std::size_t index = 0; index < elements.size(); ++index) {
        options.Read(elements[index], elementType, shape.At(list, index));
    }
}

void ReadMap(const JsonValue& json, const MapShape& shape, void* map, const JsonOptions& options) {
    shape.Clear(map);
    if (json.IsNull()) {
        return;
    }
    const Type keyType = shape.Key();
    // One key object serves all members; each name is parsed over the one before. JSON names are
    // strings, so a numeric key is parsed from its text.
    const Value key = keyType.Create();
    for (const JsonValue& member : json.Members()) {
        ReadScalar(member, WithDeclaredCase(keyType, member.Name()), keyType, key.Address());
        options.Read(member, shape.Element(), shape.Insert(map, key.Address()));
    }
}

void ReadOptional(const JsonValue& json, const OptionalShape& shape, void* optional, const JsonOptions& options) {
    if (json.IsNull()) {
        shape.Reset(optional);
    } else {
        options.Read(json, shape.Element(), shape.Emplace(optional));
    }
}

void ReadReference(const JsonValue& json, const ReferenceShape& shape, void* reference, const JsonOptions& options) {
    if (!shape.Owns) {
        throw NotSupportedException("A handle to {0} cannot own what is read from JSON", shape.Target().Name());
    }
    // The new object is complete before the reference is set, so a failed read leaves the
    // reference as it was. Null arrives here as an empty Value.
    shape.Set(reference, options.ReadNew(json, shape.Target()));
}

} // namespace

void ReadDescribedForm(const JsonValue& json, Type type, void* value, const JsonOptions& options) {
    switch (type.Kind()) {
    case TypeKind::Bool:
        return SetInteger(type, value, json.AsBool());
    case TypeKind::Signed:
    case TypeKind::Unsigned:
    case TypeKind::Float:
        return ReadScalar(json, json.NumberText(), type, value);
    case TypeKind::Enum:
        return ReadEnum(json, type, value);
    case TypeKind::String:
        // Null counts as empty text here, whereas for Text and Record below it leaves the value
        // untouched. For numbers, enums and booleans it is an error.
        return ReadScalar(json, json.IsNull() ? std::string_view() : json.AsString(), type, value);
    case TypeKind::Text:
        return json.IsNull() ? void() : ReadScalar(json, json.AsString(), type, value);
    case TypeKind::Record:
        return json.IsNull() ? void() : ReadRecord(json, type, value, options);
    case TypeKind::Wrapper:
        // A wrapper adds no layer of its own to the JSON, and a converter for the inner type still
        // applies.
        return options.Read(json, WrapperOf(type).Inner(), WrapperOf(type).In(value));
    case TypeKind::List:
        return ReadList(json, ListOf(type), value, options);
    case TypeKind::Map:
        return ReadMap(json, MapOf(type), value, options);
    case TypeKind::Optional:
        return ReadOptional(json, OptionalOf(type), value, options);
    case TypeKind::Reference:
        return ReadReference(json, ReferenceOf(type), value, options);
    case TypeKind::Opaque:
        throw NotSupportedException("{0} has no field list and no JSON converter", type.FullName());
    }
}

} // namespace Orvane
