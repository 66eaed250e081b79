/*
 * Turns names into numbers through one process-wide table, and keeps a block's values in unsorted
 * lists that are searched by those numbers. Floats, integers and colours all go through the list
 * of vectors, while textures have their own. Setting a value or clearing the block takes a new
 * revision, even when the value is the same as before.
 */
#include "platform/render/properties.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "platform/render/texture.h"

namespace Orvane::Render {
namespace {

// Ids are kept in constants, so unlike other process-wide state this table is never reset.
struct NameTable {
    // The keys of Ids are views into these strings, so they must never move: a deque leaves its
    // elements in place when it grows at the end, a vector would not. The empty name takes number
    // 0, which is also that of a default PropertyId.
    std::deque<std::string> Names{""};
    std::unordered_map<std::string_view, int> Ids{{"", 0}};
};

NameTable& Table() {
    static NameTable table;
    return table;
}

auto* Find(auto& entries, PropertyId id) {
    const auto found = std::ranges::find_if(entries, [id](const auto& entry) { return entry.Id == id; });
    return found == entries.end() ? nullptr : &found->Value;
}

// Overwrites a known id in place, so an id occurs at most once in a list.
void Store(auto& entries, PropertyId id, auto value) {
    if (auto* stored = Find(entries, id)) {
        *stored = std::move(value);
    } else {
        entries.push_back({id, std::move(value)});
    }
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Table();
    if (const auto known = table.Ids.find(name); known != table.Ids.end()) {
        value = known->second;
        return;
    }
    value = static_cast<int>(table.Names.size());
    // The key views the stored string rather than the argument, whose characters may be gone after
    // the call.
    table.Ids.emplace(table.Names.emplace_back(name), value);
}

std::string_view PropertyId::Name() const {
    return Table().Names[value];
}

void PropertyBlock::SetColor(PropertyId id, const Color& value) {
    SetVector(id, value.ToVector());
}

void PropertyBlock::SetVector(PropertyId id, const Vector4& value) {
    Store(vectors, id, value);
    NoteChange();
}

void PropertyBlock::SetTexture(PropertyId id, Ref<Texture> texture) {
    Store(textures, id, std::move(texture));
    NoteChange();
}

int PropertyBlock::GetInt(PropertyId id) const {
    // The number was kept as a float, so integers beyond 2^24 may come back rounded: 16777217
    // reads as 16777216.
    return TruncateToInt(GetFloat(id));
}

Color PropertyBlock::GetColor(PropertyId id) const {
    return Color(GetVector(id));
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    const Vector4* value = FindVector(id);
    return value ? *value : Vector4(0);
}

Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Ref<Texture>* texture = Find(textures, id);
    return texture ? *texture : nullptr;
}

bool PropertyBlock::HasProperty(PropertyId id) const {
    // A texture that was set to null still counts, as its entry exists.
    return Find(vectors, id) || Find(textures, id);
}

void PropertyBlock::Clear() {
    vectors.clear();
    textures.clear();
    NoteChange();
}

const Vector4* PropertyBlock::FindVector(PropertyId id) const {
    return Find(vectors, id);
}

const Texture* PropertyBlock::FindTexture(PropertyId id) const {
    const Ref<Texture>* texture = Find(textures, id);
    return texture ? texture->Get() : nullptr;
}

} // namespace Orvane::Render
