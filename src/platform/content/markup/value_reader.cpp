/*
 * Writes text and elements into typed memory, where a Slot pairs a type with an address. SetMember
 * finds the slot of a name among some records; ReadText fills it from a string and ReadElement
 * from nested elements, both choosing by the kind of type and calling themselves for what is
 * inside. Errors from ReadText carry no place, so the members that have an attribute or element in
 * hand add it with Blame. References to objects are looked up from the origin, which a data asset
 * does not have.
 */
#include "platform/content/markup/value_reader.h"

#include <algorithm>
#include <cctype>

#include "platform/base/text/strings.h"
#include "platform/base/types/scalars.h"
#include "platform/content/asset.h"
#include "platform/content/content.h"
#include "platform/content/markup/method_bindings.h"
#include "platform/content/markup/value_syntax.h"

namespace Orvane::Markup {

namespace {

// Changes the first letter only: "fontSize" gives "FontSize". It lets data use a small letter for
// a capitalized field, and forms the name of a "Set" method.
std::string Capitalized(std::string_view name) {
    std::string result(name);
    if (!result.empty()) {
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    }
    return result;
}

// Adds the keys of each record that was searched, as in "; Image has [color, size]", so the
// message shows what could have been written.
[[noreturn]] void FailUnknownField(std::span<const Slot> records, std::string_view name, const Location& where) {
    std::string known;
    for (const Slot& record : records) {
        std::vector<std::string_view> keys;
        for (const Field& field : record.Type.Fields()) {
            keys.push_back(field.Key);
        }
        known += fmt::format("; {0} has [{1}]", record.Type.Name(), fmt::join(keys, ", "));
    }
    where.Fail("there is no field '{0}'{1}", name, known);
}

// Clears the list and gives `read` each of `count` new elements in turn.
template <class Read>
void FillList(Slot slot, std::size_t count, Read read) {
    const ListShape& list = ListOf(slot.Type);
    list.Clear(slot.Address);
    // With Resize, the elements exist first and are read in place. Without it, each is made apart,
    // read and then added, so one that fails to read does not get into the list.
    if (list.Resize) {
        list.Resize(slot.Address, count);
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (list.Resize) {
            read(Slot(list.Element(), list.At(slot.Address, index)), index);
        } else {
            const Value element = list.Element().Create();
            read(Slot(element), index);
            list.Add(slot.Address, element.Address());
        }
    }
}

Slot InsertNewKey(Slot slot, const Value& key) {
    const MapShape& map = MapOf(slot.Type);
    const std::size_t before = map.Count(slot.Address);
    const Slot element(map.Element(), map.Insert(slot.Address, key.Address()));
    // An unchanged count means that Insert met a key that was there already, which is how a
    // repeated key shows.
    if (map.Count(slot.Address) == before) {
        throw ArgumentException("a key is given twice");
    }
    return element;
}

// True for a Ref, which holds its value itself; other references point to something kept
// elsewhere.
bool IsOwningReference(Type type) {
    return type.Kind() == TypeKind::Reference && ReferenceOf(type).Owns;
}

bool IsAsset(Type type) {
    return type.Is(TypeId<Asset>());
}

// What a Ref holds, or else a new record of the class it names, which is not in the Ref yet; empty when it can make
// none. The fields of a Ref are so written one by one, as those of a record held by value are.
Value HeldOrMade(Slot slot) {
    const ReferenceShape& reference = ReferenceOf(slot.Type);
    const Type target = reference.Target();
    const Value held = reference.Get(slot.Address);
    // The held value is checked besides the declared type, since a Ref to a base class may hold an
    // asset.
    if (IsAsset(target) || (held && IsAsset(held.GetType()))) {
        throw NotSupportedException("an asset is shared by all who load it, and its fields are set in its own file");
    }
    if (held || !target.CanCreate() || target.Kind() != TypeKind::Record) {
        return held;
    }
    return target.Create();
}

Slot HeldRecord(Slot slot) {
    const Value record = HeldOrMade(slot);
    if (!record) {
        throw NotSupportedException("a {0} cannot be made here: name the class of the value, <set.field><Class …/>",
                                    ReferenceOf(slot.Type).Target().Name());
    }
    // The record has to be in the Ref before the slot is returned, since the slot is just an
    // address into it and the local Value ends here.
    ReferenceOf(slot.Type).Set(slot.Address, record);
    return record;
}

// An empty Ref is given a record only if that has the field: otherwise the search goes on to the next component.
Slot FieldOfHeld(Slot slot, std::string_view path) {
    const Value record = HeldOrMade(slot);
    const Slot field = record ? Slot(record).FindField(path) : Slot();
    if (field) {
        ReferenceOf(slot.Type).Set(slot.Address, record);
    }
    return field;
}

} // namespace

Slot Slot::FindField(std::string_view path) const {
    // A Ref takes no step of the path: the whole path goes on to what it holds.
    if (IsOwningReference(Type)) {
        return FieldOfHeld(*this, path);
    }
    if (Type.Kind() != TypeKind::Record) {
        return {};
    }
    // "padding.left" is cut into "padding", found here, and "left", which is sought in that field
    // from index 8 on.
    const std::string_view name = path.substr(0, path.find('.'));
    const Field* field = Type.FindField(name);
    // The exact key goes first, so fields "size" and "Size" can both be reached.
    field = field ? field : Type.FindField(Capitalized(name));
    if (!field) {
        return {};
    }
    const Slot found(field->Type, field->In(Address));
    return name.size() == path.size() ? found : found.FindField(path.substr(name.size() + 1));
}

// Each record is asked for a field and then for a setter before the next one has its turn. So
// SetColor on the first component wins over a field `color` on the second.
void ValueReader::SetMember(std::span<const Slot> records, const Attribute& attribute) const {
    for (const Slot& record : records) {
        if (const Slot field = attribute.Where.Blame([&] { return record.FindField(attribute.Name); })) {
            return attribute.Where.Blame([&] { ReadText(field, attribute.Text); });
        }
        const Method* setter = record.Type.FindMethod("Set" + Capitalized(attribute.Name));
        // Other counts are passed over, since one attribute gives one argument.
        if (setter && setter->Parameters.size() == 1) {
            return attribute.Where.Blame([&] {
                // The text is read by the type of the parameter. The argument lives until Invoke
                // returns, which gets just its address.
                const Value argument = Create(setter->Parameters[0](), attribute.Text);
                setter->Invoke(record.Type, record.Address, std::array<const void*, 1>{argument.Address()});
            });
        }
    }
    FailUnknownField(records, attribute.Name, attribute.Where);
}

void ValueReader::SetMember(std::span<const Slot> records, const Element& element) const {
    const std::string_view name = element.TagAfter("set.");
    if (name.empty()) {
        element.Where.Fail("<{0}> cannot stand here; a field is set by <set.name>", element.Tag);
    }
    for (const Slot& record : records) {
        if (const Slot field = element.Where.Blame([&] { return record.FindField(name); })) {
            // Not wrapped in Blame, because ReadElement and what it calls name the closer place of
            // an error themselves.
            return ReadElement(field, element);
        }
    }
    FailUnknownField(records, name, element.Where);
}

void ValueReader::ReadRecord(Slot record, const Element& element) const {
    // Text goes first here too, so a `text` attribute has the last word.
    if (!element.Text.empty()) {
        SetMember({&record, 1}, Attribute{"text", element.Text, element.Where});
    }
    for (const Attribute& attribute : element.Attributes) {
        SetMember({&record, 1}, attribute);
    }
    for (const Element& child : element.Children) {
        SetMember({&record, 1}, child);
    }
}

Value ValueReader::CreateRecord(const Element& element, Type base) const {
    const Type type = element.Where.Blame([&] { return FindClass(element.Tag); });
    // The tag may name a class derived from the base, which is how a Ref to a base class is given
    // a particular kind of value.
    if (!type.Is(base) || !type.CanCreate()) {
        element.Where.Fail("{0} is not a {1} that can be created", type.Name(), base.Name());
    }
    const Value record = type.Create();
    ReadRecord(record, element);
    return record;
}

void ValueReader::ReadElement(Slot slot, const Element& element) const {
    const TypeKind kind = slot.Type.Kind();
    // An element with nothing in it counts as text as well, with an empty string.
    const bool isText = element.Attributes.empty() && element.Children.empty();
    // The value is made first and the element then read into it. Plain text goes to ReadText
    // instead, where an empty string resets the optional.
    if (kind == TypeKind::Optional && !isText) {
        const OptionalShape& optional = OptionalOf(slot.Type);
        return ReadElement({optional.Element(), optional.Emplace(slot.Address)}, element);
    }
    // An empty element leaves a record as it is; ReadRecordText would ask for one value per field.
    if (kind == TypeKind::Record && (!isText || element.Text.empty())) {
        return ReadRecord(slot, element);
    }
    if (isText) {
        return element.Where.Blame([&] { ReadText(slot, element.Text); });
    }
    // <set.speed value="3"/> is read like <set.speed>3</set.speed>. Records have returned by now,
    // so for them `value` is an ordinary field name.
    if (const Attribute* value = element.Find("value"); value && element.Attributes.size() == 1) {
        return value->Where.Blame([&] { ReadText(slot, value->Text); });
    }
    // front() is valid here: without attributes, an element that is not plain text has a child.
    // Attributes or a "set." child write into what the Ref holds, while a class element replaces
    // it.
    const bool setsFields = !element.Attributes.empty() || element.Children.front().Tag.starts_with("set.");
    if (IsOwningReference(slot.Type) && setsFields) {
        return ReadRecord(element.Where.Blame([&] { return HeldRecord(slot); }), element);
    }
    if (!element.Attributes.empty()) {
        element.Where.Fail("a {0} has no field '{1}'", slot.Type.Name(), element.Attributes.front().Name);
    }

    if (kind == TypeKind::List) {
        const std::size_t count = element.Children.size();
        // This first run reads nothing; it makes the list fail at this element's place if it
        // cannot take that many. The second run is not wrapped, since ReadItem blames the item in
        // question.
        element.Where.Blame([&] { FillList(slot, count, [](Slot, std::size_t) {}); });
        FillList(slot, count, [&](Slot item, std::size_t index) { ReadItem(item, element.Children[index]); });
    } else if (kind == TypeKind::Map) {
        MapOf(slot.Type).Clear(slot.Address);
        // The item is copied because its `key` is taken out, or it would be read as a field of the
        // value. The key itself is copied before that.
        for (Element item : element.Children) {
            const Attribute key = item.Require("key");
            std::erase_if(item.Attributes, [](const Attribute& attribute) { return attribute.Name == "key"; });
            // The key goes in first, and the item is then read straight into its place in the map.
            ReadItem(key.Where.Blame([&] { return InsertNewKey(slot, Create(MapOf(slot.Type).Key(), key.Text)); }),
                     item);
        }
    } else if (IsOwningReference(slot.Type) && element.Children.size() == 1) {
        ReadItem(slot, element.Children.front());
    } else {
        element.Where.Fail("a {0} cannot be read from these elements", slot.Type.Name());
    }
}

// <item> is read as the slot's own type. Another tag names the class of a new value, which only a
// Ref can take, so a list of Refs may hold values of different classes.
void ValueReader::ReadItem(Slot slot, const Element& item) const {
    if (item.Tag == "item") {
        return ReadElement(slot, item);
    }
    if (!IsOwningReference(slot.Type)) {
        item.Where.Fail("<item> is expected here, not <{0}>", item.Tag);
    }
    const ReferenceShape& reference = ReferenceOf(slot.Type);
    // The new value is read completely before it is set, so a failure leaves the old one in the
    // Ref.
    reference.Set(slot.Address, CreateRecord(item, reference.Target()));
}

Value ValueReader::Create(Type type, std::string_view text) const {
    const Value value = type.Create();
    ReadText(value, text);
    return value;
}

void ValueReader::ReadText(Slot slot, std::string_view text) const {
    // A syntax registered for the type goes before its kind, so a record with one is not read
    // field by field.
    if (const ValueSyntax* syntax = FindValueSyntax(slot.Type)) {
        return syntax->Parse(slot.Address, text);
    }
    // Events are recognised by their base MethodBindings, whatever their own type is.
    if (void* event = slot.Type.Upcast(slot.Address, TypeId<MethodBindings>())) {
        return ReadBindings(*this, *static_cast<MethodBindings*>(event), text);
    }
    switch (slot.Type.Kind()) {
    case TypeKind::Opaque:
        throw NotSupportedException("a {0} cannot be set by data", slot.Type.Name());
    case TypeKind::List:
        return ReadListText(slot, text);
    case TypeKind::Map:
        return ReadMapText(slot, text);
    case TypeKind::Record:
        return ReadRecordText(slot, text);
    case TypeKind::Reference:
        return ReadReferenceText(slot, Trim(text));
    case TypeKind::Wrapper:
        return ReadText({WrapperOf(slot.Type).Inner(), WrapperOf(slot.Type).In(slot.Address)}, text);
    case TypeKind::Optional: {
        const OptionalShape& optional = OptionalOf(slot.Type);
        // Emplace comes before reading, so the optional has a value even if the text then fails to
        // parse.
        return text.empty() ? optional.Reset(slot.Address)
                            : ReadText({optional.Element(), optional.Emplace(slot.Address)}, text);
    }
    default:
        ParseScalar(slot.Type, slot.Address, text);
    }
    // Only the default case gets here, as the others return or throw. A missing asset is reported
    // when the reference is read; an empty text stands for no asset and passes.
    if (slot.Type == TypeId<AssetReference>() && !text.empty() &&
        !Content::Contains(*static_cast<const AssetReference*>(slot.Address))) {
        throw AssetNotFoundException("there is no asset '{0}'", text);
    }
}

// Elements that have commas of their own are divided by semicolons.
void ValueReader::ReadListText(Slot slot, std::string_view text) const {
    const Type element = ListOf(slot.Type).Element();
    const bool isSimple = IsScalar(element) || element.Kind() == TypeKind::Reference;
    // "1, 2, 3" gives three numbers, and for records "1,2; 3,4" gives two of two fields each. One
    // semicolon changes the rule for simple elements too: "a,b;c" is "a,b" and "c".
    const char separator = isSimple && text.find(';') == std::string_view::npos ? ',' : ';';
    const auto items = IsBlank(text) ? std::vector<std::string_view>() : Split(text, separator);
    FillList(slot, items.size(), [&](Slot item, std::size_t index) { ReadText(item, Trim(items[index])); });
}

void ValueReader::ReadMapText(Slot slot, std::string_view text) const {
    const MapShape& map = MapOf(slot.Type);
    map.Clear(slot.Address);
    for (const std::string_view entry : SplitAtAny(Trim(text), ";")) {
        // The first colon divides, so a value may contain colons and a key may not.
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) {
            throw FormatException("'{0}' is not 'key: value'", Trim(entry));
        }
        ReadText(InsertNewKey(slot, Create(map.Key(), Trim(entry.substr(0, colon)))), Trim(entry.substr(colon + 1)));
    }
}

// The fields in their order. One value stands for all when they are numbers of one type, as the sides of a padding are.
void ValueReader::ReadRecordText(Slot slot, std::string_view text) const {
    const auto fields = slot.Type.Fields();
    // Both "1 2 3 4" and "1, 2, 3, 4" work; once there is a comma, spaces no longer divide.
    auto values = SplitAtAny(text, text.find(',') == std::string_view::npos ? " " : ",");
    const auto isLikeFirst = [&](const Field& field) { return field.Type == fields.front().Type; };
    // "4" for four fields of one type becomes 4, 4, 4, 4. With fields of different types a single
    // number stays one value and fails the count below.
    if (values.size() == 1 && TryParseNumber<double>(text) && std::ranges::all_of(fields, isLikeFirst)) {
        values.assign(fields.size(), text);
    }
    // Checked before the first field is written, so a wrong count leaves the record unchanged.
    if (values.size() != fields.size()) {
        throw FormatException("a {0} takes {1} values, and '{2}' has {3}", slot.Type.Name(), fields.size(), text,
                              values.size());
    }
    for (std::size_t index = 0; index < fields.size(); ++index) {
        ReadText({fields[index].Type, fields[index].In(slot.Address)}, Trim(values[index]));
    }
}

void ValueReader::ReadReferenceText(Slot slot, std::string_view text) const {
    const ReferenceShape& reference = ReferenceOf(slot.Type);
    const Type target = reference.Target();
    const auto asset = AssetReference::Parse(text.starts_with('@') ? text.substr(1) : text);
    // Empty text clears the reference. A Ref takes an asset with or without "@"; other references
    // need the "@" unless their target is an asset class, because a plain name means something in
    // the scene.
    if (text.empty()) {
        reference.Set(slot.Address, nullptr);
    } else if (reference.Owns) {
        reference.Set(slot.Address, Content::Load(asset, target));
    } else if (text.starts_with('@') || target.Is(TypeId<Asset>())) {
        // The reference does not own the asset, so the content is asked to keep it.
        reference.Set(slot.Address, Content::LoadAndKeep(asset, target));
    } else {
        reference.Set(slot.Address, FindInScene(text, target));
    }
}

Value ValueReader::FindInScene(std::string_view reference, Type wanted) const {
    // Comes before the scope is used, so that reading a data asset ends in the exception of
    // Origin.
    SceneObject& from = Origin();
    return scope->Find(from, reference, wanted);
}

SceneObject& ValueReader::Origin() const {
    if (!origin) {
        throw InvalidOperationException("a data asset has no objects to refer to; a blueprint is written '@path'");
    }
    return *origin;
}

} // namespace Orvane::Markup
