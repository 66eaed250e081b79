/*
 * Writes a value as JSON by the kind of its type, as the counterpart of the described reading.
 * WriteDescribedForm picks the function for the kind, and scalars go straight to the writer. The
 * parts of records, lists, maps, optionals and wrappers go through JsonOptions::Write, so that a
 * converter for a part is found before its described form. References choose their converter
 * themselves, because there the declared type and the class of the object can differ.
 */
#include "platform/base/json/described_form.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/shape.h"

namespace Orvane {
namespace {

void WriteFloat(JsonWriter& writer, Type type, const void* value) {
    // The kind covers both widths, so the size tells them apart. Reading a float through a double
    // pointer would run past its end.
    if (type.Size() == sizeof(float)) {
        writer.Number(*static_cast<const float*>(value));
    } else {
        writer.Number(*static_cast<const double*>(value));
    }
}

void WriteEnum(JsonWriter& writer, Type type, const void* value, const JsonOptions& options) {
    const EnumShape& shape = EnumOf(type);
    if (shape.IsWrittenByName) {
        // A value without a name prints as its number.
        if (const std::string name = PrintScalar(type, value); !IsDigit(name.front()) && name.front() != '-') {
            return writer.String(name);
        }
    }
    // Reached by enums written as numbers and by values without a name: 7 prints as "7" and is
    // written as the number 7. The direct call passes over converters, so one for the underlying
    // integer type does not change how enums look.
    WriteDescribedForm(writer, shape.Underlying(), value, options);
}

void WriteRecord(JsonWriter& writer, std::span<const Field> fields, const void* record, const JsonOptions& options) {
    writer.BeginObject();
    for (const Field& field : fields) {
        // The name is written while the arguments are evaluated, hence before the value. An empty
        // field list gives {} and leaves the record pointer unused.
        options.Write(writer.Name(field.Key), field.Type, field.In(record));
    }
    writer.EndObject();
}

void WriteList(JsonWriter& writer, const ListShape& shape, const void* list, const JsonOptions& options) {
    writer.BeginArray();
    for (std::size_t index = 0; index < shape.Count(list); ++index) {
        options.Write(writer, shape.Element(), shape.At(list, index));
    }
    writer.EndArray();
}

void WriteMap(JsonWriter& writer, const MapShape& shape, const void* map, const JsonOptions& options) {
    writer.BeginObject();
    shape.ForEach(map, [&](const void* key, const void* element) {
        // JSON allows only strings as names, so the key is printed as text, the form that ReadMap
        // parses again.
        options.Write(writer.Name(PrintScalar(shape.Key(), key)), shape.Element(), element);
    });
    writer.EndObject();
}

void WriteOptional(JsonWriter& writer, const OptionalShape& shape, const void* optional, const JsonOptions& options) {
    if (const void* content = shape.Get(optional)) {
        options.Write(writer, shape.Element(), content);
    } else {
        writer.Null();
    }
}

// Without a converter the class could not be told on reading, so only the declared part is written.
void WriteReference(JsonWriter& writer, const ReferenceShape& shape, const void* reference,
                    const JsonOptions& options) {
    // The Value carries the class that the object really has, which may derive from the declared
    // one.
    const Value target = shape.Get(reference);
    const Type declared = shape.Target();
    if (!target) {
        writer.Null();
    } else if (const JsonConverter* converter = options.FindConverter(declared)) {
        // The converter is looked up by the declared type, the one a reader knows too, but is
        // handed the real class and address, so it can write what tells the classes apart.
        converter->Write(writer, target.GetType(), target.Address(), options);
    } else if (declared.IsDescribed()) {
        // As gives the address of the declared part, which need not be the start of the object
        // when it is a base class. Its fields are located from there.
        WriteDescribedForm(writer, declared, target.As(declared), options);
    } else {
        // A declared type without a description has no fields to list, so a target that exists is
        // written as {} and stays distinct from null.
        WriteRecord(writer, {}, nullptr, options);
    }
}

} // namespace

void WriteDescribedForm(JsonWriter& writer, Type type, const void* value, const JsonOptions& options) {
    switch (type.Kind()) {
    case TypeKind::Bool:
        return writer.Bool(GetInteger(type, value) != 0);
    case TypeKind::Signed:
        return writer.Number(GetInteger(type, value));
    case TypeKind::Unsigned:
        // Without the cast the upper half of the 64-bit range would be written as negative
        // numbers: a result of -1 stands for 18446744073709551615.
        return writer.Number(static_cast<std::uint64_t>(GetInteger(type, value)));
    case TypeKind::Float:
        return WriteFloat(writer, type, value);
    case TypeKind::Enum:
        return WriteEnum(writer, type, value, options);
    case TypeKind::String:
    case TypeKind::Text:
        return writer.String(PrintScalar(type, value));
    case TypeKind::Record:
        return WriteRecord(writer, type.Fields(), value, options);
    case TypeKind::Wrapper:
        return options.Write(writer, WrapperOf(type).Inner(), WrapperOf(type).In(value));
    case TypeKind::List:
        return WriteList(writer, ListOf(type), value, options);
    case TypeKind::Map:
        return WriteMap(writer, MapOf(type), value, options);
    case TypeKind::Optional:
        return WriteOptional(writer, OptionalOf(type), value, options);
    case TypeKind::Reference:
        return WriteReference(writer, ReferenceOf(type), value, options);
    case TypeKind::Opaque:
        throw NotSupportedException("{0} is not registered, or has no field list and no JSON converter",
                                    type.FullName());
    }
}

} // namespace Orvane
