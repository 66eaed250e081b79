/*
 * Keeps one record for each C++ type that the program names and answers from it about names,
 * bases, casts, fields, methods, creation and copying. A Type is just a pointer to such a record;
 * constructing one finds the record or makes it under the table's lock, together with the records
 * of its bases. Describe then adds the description. Until that happens names, bases and casts
 * work, while fields, methods and creation throw. The member lists are built from the description
 * on first use, once for each record.
 */
#include "platform/base/types/type.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <cxxabi.h>

#include "platform/base/exception.h"
#include "platform/base/types/shape.h"
#include "platform/base/types/value.h"

namespace Orvane {

// Where a direct base lies in a class: at a fixed offset, or at one that the object's virtual table holds.
struct BasePlace {
    std::ptrdiff_t Offset = 0;
    bool IsVirtual = false;
};

// Shared by all Type values of one type. Everything up to SelfAndInterfaces is filled in by the
// Type constructor under the table's lock and stays as it is, so it is read without locking. The
// member lists are guarded by their once flags, and Attachments by the table's lock.
struct TypeRecord {
    std::size_t Index = 0;
    std::string Name;
    std::string FullName;
    bool IsInterface = false;
    std::vector<Type> Bases;
    // Parallel to Bases: entry i tells where base i lies.
    std::vector<BasePlace> BasePlaces;
    std::vector<Type> Ancestors;
    std::vector<Type> SelfAndInterfaces;

    std::atomic<const TypeDescription*> Description = nullptr;
    std::once_flag FieldsOnce;
    std::once_flag MethodsOnce;
    std::vector<Field> Fields;
    std::vector<Method> Methods;
    std::vector<Method> Handlers;
    std::vector<std::pair<const std::type_info*, const void*>> Attachments;
};

namespace {

// Facts about the program that never change, so this is no process state to reset. It is never destroyed, which keeps
// types valid in the destructors of statics.
struct TypeTable {
    // Recursive, because making a record constructs the Types of its bases, which lock again on
    // the same thread.
    std::recursive_mutex Mutex;
    // A deque, since Type values point into it and its elements stay put when more are added at
    // the end.
    std::deque<TypeRecord> Records;
    std::unordered_map<const std::type_info*, TypeRecord*> ByInfo;
};

TypeTable& Table() {
    static auto* table = new TypeTable;
    return *table;
}

std::string WithPlainStrings(std::string name, std::string_view spelling) {
    for (auto at = name.find(spelling); at != std::string::npos; at = name.find(spelling, at)) {
        name.replace(at, spelling.size(), "string");
    }
    return name;
}

bool IsCapital(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

void AddOnce(std::vector<Type>& types, Type type) {
    if (std::ranges::find(types, type) == types.end()) {
        types.push_back(type);
    }
}

// The C++ ABI of every platform we build for keeps the bases of a class in its type_info.
void ReadBases(TypeRecord& record, const std::type_info& info) {
    // One public, non-virtual base at offset zero, so the default place is right.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info)) {
        record.Bases.emplace_back(*single->__base_type);
        record.BasePlaces.emplace_back();
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&info)) {
        for (const auto& base : std::span(&several->__base_info[0], several->__base_count)) {
            // Bases that are not public are left out, so no cast or field look-up goes through
            // them.
            if (base.__is_public_p()) {
                record.Bases.emplace_back(*base.__base_type);
                record.BasePlaces.push_back({base.__offset(), base.__is_virtual_p()});
            }
        }
    }
}

void* BaseAddress(void* value, BasePlace place) {
    std::ptrdiff_t offset = place.Offset;
    if (place.IsVirtual) {
        const std::byte* virtualTable = nullptr;
        // An object with virtual bases starts with the pointer to its virtual table. For such a
        // base place.Offset leads to a slot in that table, and the slot holds the real offset,
        // which may differ with the class of the complete object.
        std::memcpy(static_cast<void*>(&virtualTable), value, sizeof(virtualTable));
        std::memcpy(&offset, virtualTable + place.Offset, sizeof(offset));
    }
    return static_cast<std::byte*>(value) + offset;
}

// Goes from the class's own table up to those of its bases and keeps the order within each, so a
// search from the front meets the most derived method first.
void AppendMethods(std::vector<Method>& methods, const MemberTable<Describing::MethodEntry>* table) {
    for (; table; table = table->Base) {
        for (const auto& entry : table->Entries) {
            methods.push_back({entry.Name, Type(*table->Owner), entry.Parameters, entry.Marks, entry.Call});
        }
    }
}

// A plain value of a type that is known only at run time.
class DescribedBox final : public Describing::Box {
public:
    explicit DescribedBox(Type type) {
        const TypeDescription& description = type.Description();
        // Leaves room to move the start up to an aligned address: for size 32 and alignment 16 it
        // reserves 48 bytes, of which std::align skips at most 15.
        std::size_t space = description.Size + description.Alignment;
        memory = std::make_unique<std::byte[]>(space);
        ContentType = type;
        Address = memory.get();
        std::align(description.Alignment, description.Size, Address, space);
        // If this throws, the destructor of the box does not run, so nothing half-built is
        // destroyed, and memory still frees the block.
        description.Construct(Address);
    }

    ~DescribedBox() override {
        if (const auto destroy = ContentType.Description().Destroy) {
            destroy(Address);
        }
    }

private:
    std::unique_ptr<std::byte[]> memory;
};

} // namespace

Type::Type(const std::type_info& info) {
    TypeTable& table = Table();
    const std::scoped_lock lock(table.Mutex);
    TypeRecord*& known = table.ByInfo[&info];
    if (known) {
        record = known;
        return;
    }
    record = known = &table.Records.emplace_back();
    // Taken before ReadBases, which can append records for the bases. A derived type may therefore
    // have a lower index than its base.
    record->Index = table.Records.size() - 1;
    record->Name = WithPlainStrings(ReadableTypeName(info), ReadableTypeName(typeid(std::string)));
    record->FullName = WithPlainStrings(QualifiedTypeName(info), QualifiedTypeName(typeid(std::string)));
    record->IsInterface = record->Name.size() > 1 && record->Name[0] == 'I' && IsCapital(record->Name[1]);
    ReadBases(*record, info);
    record->Ancestors.push_back(*this);
    record->SelfAndInterfaces.push_back(*this);
    // The records of the bases are complete by now, so their Ancestors already hold everything
    // above them. Where D derives from B and C, and both of these from A, the result is D, B, A,
    // C, with A listed once.
    for (const Type base : record->Bases) {
        for (const Type ancestor : base.record->Ancestors) {
            AddOnce(record->Ancestors, ancestor);
            if (ancestor.IsInterface()) {
                AddOnce(record->SelfAndInterfaces, ancestor);
            }
        }
    }
}

Type Type::Describe(const std::type_info& info, const TypeDescription& description) {
    const Type type(info);
    type.record->Description = &description;
    return type;
}

TypeRecord& Type::Record() const {
    if (!record) {
        throw NullReferenceException("No type is given");
    }
    return *record;
}

const std::string& Type::Name() const {
    return Record().Name;
}

const std::string& Type::FullName() const {
    return Record().FullName;
}

std::size_t Type::Index() const {
    return Record().Index;
}

bool Type::IsInterface() const {
    return Record().IsInterface;
}

std::span<const Type> Type::Bases() const {
    return Record().Bases;
}

std::span<const Type> Type::SelfAndInterfaces() const {
    return record ? std::span<const Type>(record->SelfAndInterfaces) : std::span<const Type>();
}

bool Type::Is(Type other) const {
    return record && std::ranges::find(record->Ancestors, other) != record->Ancestors.end();
}

void* Type::Upcast(void* value, Type base) const {
    if (*this == base || !value) {
        return value;
    }
    for (std::size_t index = 0; index < Record().Bases.size(); ++index) {
        if (record->Bases[index].Is(base)) {
            return record->Bases[index].Upcast(BaseAddress(value, record->BasePlaces[index]), base);
        }
    }
    return nullptr;
}

// Works like Upcast but without an object, by adding fixed offsets: a base at 16 within a base at
// 8 gives 24. Direct virtual bases are passed over, because their place depends on the complete
// object.
std::size_t Type::OffsetOf(Type base) const {
    for (std::size_t index = 0; *this != base && index < Record().Bases.size(); ++index) {
        const BasePlace place = record->BasePlaces[index];
        if (record->Bases[index].Is(base) && !place.IsVirtual) {
            return static_cast<std::size_t>(place.Offset) + record->Bases[index].OffsetOf(base);
        }
    }
    if (*this != base) {
        throw NotSupportedException("{0} has fields, so it must be a public base of {1} and not a virtual one", base,
                                    *this);
    }
    return 0;
}

bool Type::IsDescribed() const {
    return record && record->Description;
}

const TypeDescription& Type::Description() const {
    if (const TypeDescription* description = Record().Description) {
        return *description;
    }
    throw InvalidOperationException("Type {0} is not registered", *this);
}

TypeKind Type::Kind() const {
    return IsDescribed() ? Description().Kind : TypeKind::Opaque;
}

std::size_t Type::Size() const {
    return Description().Size;
}

bool Type::IsAbstract() const {
    return Description().IsAbstract;
}

std::span<const Field> Type::Fields() const {
    const TypeDescription& description = Description();
    std::call_once(record->FieldsOnce, [&] {
        // Built aside and stored at the end. When OffsetOf throws, call_once stays open, and the
        // next call starts again from an empty list.
        std::vector<Field> fields;
        for (const auto* table = description.Fields; table; table = table->Base) {
            const Type owner(*table->Owner);
            const std::size_t ownerOffset = OffsetOf(owner);
            // The tables come derived class first, but the fields are wanted base first. With own
            // fields c, d and base fields a, b, the list grows from c, d to a, c, d and then to a,
            // b, c, d.
            auto position = fields.begin();
            for (const auto& entry : table->Entries) {
                position = fields.insert(position, {entry.Key, entry.Type(), owner, ownerOffset + entry.Offset}) + 1;
            }
        }
        record->Fields = std::move(fields);
    });
    return record->Fields;
}

const Field* Type::FindField(std::string_view key) const {
    // Backwards, so that a class's own field hides a base's of the same name.
    const auto fields = Fields();
    const auto found = std::ranges::find(fields.rbegin(), fields.rend(), key, &Field::Key);
    return found == fields.rend() ? nullptr : &*found;
}

std::span<const Method> Type::Methods() const {
    const TypeDescription& description = Description();
    std::call_once(record->MethodsOnce, [&] {
        AppendMethods(record->Methods, description.Methods);
        AppendMethods(record->Handlers, description.Handlers);
    });
    return record->Methods;
}

std::span<const Method> Type::Handlers() const {
    Methods();
    return record->Handlers;
}

const Method* Type::FindMethod(std::string_view name) const {
    const auto methods = Methods();
    const auto found = std::ranges::find(methods, name, &Method::Name);
    return found == methods.end() ? nullptr : &*found;
}

bool Type::CanCreate() const {
    return IsDescribed() && (Description().New || Description().Construct);
}

Value Type::Create() const {
    const TypeDescription& description = Description();
    if (description.New) {
        Value created(description.New());
        // The Value holds a reference of its own, so the one that came with New is given back;
        // otherwise the object would outlive its last user.
        created.Owner()->ReleaseReference();
        return created;
    }
    if (!description.Construct) {
        throw InvalidOperationException("Type {0} has no default constructor", *this);
    }
    return MakeRef<DescribedBox>(*this);
}

bool Type::CanCopy() const {
    return IsDescribed() && (Description().Copy || Description().IsTriviallyCopyable || Kind() == TypeKind::Record);
}

void Type::Copy(void* target, const void* source) const {
    const TypeDescription& description = Description();
    if (description.Copy) {
        description.Copy(target, source);
    } else if (description.IsTriviallyCopyable) {
        std::memmove(target, source, description.Size);
    } else if (description.Kind == TypeKind::Record) {
        for (const Field& field : Fields()) {
            // A field that cannot be copied is skipped without an error, and the target keeps its
            // old value there.
            if (field.Type.CanCopy()) {
                field.Type.Copy(field.In(target), field.In(source));
            }
        }
    } else {
        throw NotSupportedException("Type {0} cannot be copied", *this);
    }
}

void Type::SetAttachment(const std::type_info& key, const void* attachment) const {
    const std::scoped_lock lock(Table().Mutex);
    // Removes what was attached under this key before, so a record holds at most one entry for
    // each key.
    std::erase_if(Record().Attachments, [&](const auto& entry) { return entry.first == &key; });
    record->Attachments.emplace_back(&key, attachment);
}

const void* Type::FindAttachment(const std::type_info& key) const {
    const std::scoped_lock lock(Table().Mutex);
    for (const auto& [attachedKey, attachment] : Record().Attachments) {
        if (attachedKey == &key) {
            return attachment;
        }
    }
    return nullptr;
}

void Method::Invoke(Type type, void* object, std::span<const void* const> arguments) const {
    // The types of the arguments are the caller's to get right: Call reads each address as a value
    // of the parameter's type.
    if (arguments.size() != Parameters.size()) {
        throw ArgumentException("{0}::{1} takes {2} arguments, not {3}", Owner.Name(), Name, Parameters.size(),
                                arguments.size());
    }
    void* owner = type.Upcast(object, Owner);
    // Also reached for a null object, since Upcast hands null back.
    if (!owner) {
        throw InvalidCastException("{0} has no method {1}::{2}", type, Owner.Name(), Name);
    }
    Call(owner, arguments.data());
}

} // namespace Orvane
