/*
 * Gives checked access to a parsed tree and says where in it something is wrong. The accessors
 * pass through Require, whose failure goes to Fail, and that builds the path by following the
 * parent pointers up to the root. Children know their parent by address, so a move has to point
 * them at the new one.
 */
#include "platform/base/json/json_value.h"

#include <algorithm>

namespace Orvane {
namespace {

std::string_view NameOf(JsonKind kind) {
    // In the order of JsonKind, whose value is the index: Array is 4 and gives "an array".
    constexpr std::string_view names[] = {"null", "true or false", "a number", "a string", "an array", "an object"};
    return names[static_cast<int>(kind)];
}

} // namespace

// Takes over the parent, since a growing vector moves its elements within the same parent.
// Assignment keeps the target's own parent instead, because the value then takes the target's
// place in the tree.
JsonValue::JsonValue(JsonValue&& other) noexcept : parent(other.parent) {
    *this = std::move(other);
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    kind = other.kind;
    name = std::move(other.name);
    text = std::move(other.text);
    children = std::move(other.children);
    // Direct children are enough: the vector hands over its storage, so they stay where they are
    // and their own children still point at them.
    for (JsonValue& child : children) {
        child.parent = this;
    }
    return *this;
}

bool JsonValue::AsBool() const {
    Require(JsonKind::Bool);
    return text == "true";
}

const std::string& JsonValue::AsString() const {
    Require(JsonKind::String);
    return text;
}

const std::string& JsonValue::NumberText() const {
    Require(JsonKind::Number);
    return text;
}

std::span<const JsonValue> JsonValue::Elements() const {
    Require(JsonKind::Array);
    return children;
}

std::span<const JsonValue> JsonValue::Members() const {
    Require(JsonKind::Object);
    return children;
}

const JsonValue* JsonValue::Find(std::string_view memberName) const {
    const auto members = Members();
    // Searching from the back makes the last duplicate win: {"a":1,"a":2} gives 2 for "a".
    const auto found = std::ranges::find(members.rbegin(), members.rend(), memberName, &JsonValue::name);
    return found == members.rend() ? nullptr : &*found;
}

const JsonValue& JsonValue::At(std::string_view memberName) const {
    const JsonValue* member = Find(memberName);
    if (!member) {
        Fail(fmt::format("The member \"{}\" is missing", memberName));
    }
    return *member;
}

std::string JsonValue::Path() const {
    if (!parent) {
        return "$";
    }
    // The distance from the parent's first child is the index, so the third element ends in [2].
    return parent->kind == JsonKind::Array ? fmt::format("{}[{}]", parent->Path(), this - parent->children.data())
                                           : fmt::format("{}.{}", parent->Path(), name);
}

void JsonValue::Fail(std::string_view reason) const {
    throw JsonException("{0} at {1}", reason, Path());
}

void JsonValue::Require(JsonKind wanted) const {
    if (kind != wanted) {
        Fail(fmt::format("Expected {} but found {}", NameOf(wanted), NameOf(kind)));
    }
}

} // namespace Orvane
