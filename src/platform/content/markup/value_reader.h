#pragma once

#include <span>

#include "platform/content/markup/element.h"
#include "platform/content/markup/name_scope.h"

namespace Orvane::Markup {

// A value of a run-time type, where it lies.
struct Slot {
    Slot() = default;
    Slot(Orvane::Type type, void* address) : Type(type), Address(address) {}
    Slot(const Value& value) : Slot(value.GetType(), value.Address()) {}

    explicit operator bool() const { return Address != nullptr; }

    // The field at "color" or "padding.left"; empty when there is none. A small first letter finds a capital too.
    Slot FindField(std::string_view path) const;

    Orvane::Type Type;
    void* Address = nullptr;
};

// Writes what attributes and elements say into values. Names are found from one object; a data asset has none.
class ValueReader {
public:
    ValueReader() = default;
    ValueReader(const NameScope& scope, SceneObject& origin) : scope(&scope), origin(&origin) {}

    // Sets the field, or calls the listed method Set<Name>, of the first of `records` that has one.
    void SetMember(std::span<const Slot> records, const Attribute& attribute) const;
    // The same for a <set.name> element.
    void SetMember(std::span<const Slot> records, const Element& element) const;

    // All attributes and <set.name> children of the element.
    void ReadRecord(Slot record, const Element& element) const;
    // A new value of the class that the tag names.
    Value CreateRecord(const Element& element, Type base) const;

    // These throw plain exceptions, for the caller to give a location.
    void ReadText(Slot slot, std::string_view text) const;
    Value Create(Type type, std::string_view text) const;
    Value FindInScene(std::string_view reference, Type wanted) const;
    SceneObject& Origin() const;

private:
    void ReadListText(Slot slot, std::string_view text) const;
    void ReadMapText(Slot slot, std::string_view text) const;
    void ReadRecordText(Slot slot, std::string_view text) const;
    void ReadReferenceText(Slot slot, std::string_view text) const;

    void ReadElement(Slot slot, const Element& element) const;
    void ReadItem(Slot slot, const Element& item) const;

    const NameScope* scope = nullptr;
    SceneObject* origin = nullptr;
};

} // namespace Orvane::Markup
