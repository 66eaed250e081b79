/*
 * Lays replacement clips over those of another controller, matched by name and stored by the
 * clip's index in the graph. Parse loads the base first, because the names and the number of slots
 * come from its graph, then collects the overrides and applies them at the end. Lookups fall
 * through to the base wherever a slot is null.
 */
#include "platform/animation/override_table.h"

#include "platform/animation/clip_library.h"
#include "platform/base/exception.h"
#include "platform/base/outline.h"
#include "platform/content/content.h"

namespace Orvane::Animation {

// The parameter has been moved from by the time the slots are counted, hence `this->base`; it must
// not be null.
OverrideTable::OverrideTable(Ref<Controller> base)
    : base(std::move(base)), replacements(this->base->GetGraph().Clips.size()) {}

Ref<OverrideTable> OverrideTable::Parse(std::string_view text, std::string_view source) {
    Ref<OverrideTable> table;
    ClipLibrary library;
    std::vector<ClipOverride> named;
    Outline::Parse(text, source).ReadChildren([&](Outline& line) {
        if (!table && line.Accept("base")) {
            table = MakeRef<OverrideTable>(Content::Load<Controller>(AssetReference::Parse(line.Next("an animator"))));
        } else if (!table) {
            throw FormatException("expected 'base' first");
        } else if (!library.Read(line)) {
            const std::string name = line.Next("a name");
            if (!table->ClipFor(name)) {
                throw FormatException("the animator has no clip '{0}'", name);
            }
            named.push_back({name, library.Get(line.Next("a clip"))});
        }
    });
    // Text without any lines never reaches the check in the callback.
    if (!table) {
        throw FormatException("{0}: expected 'base'", source);
    }
    // The clips written out in the table go in first, so a line that names a replacement wins
    // wherever it stands in the text.
    for (const auto& [name, clip] : library.All()) {
        table->Set(name, clip);
    }
    table->Apply(named);
    return table;
}

void OverrideTable::Set(std::string_view name, Ref<Clip> replacement) {
    if (const int index = GetGraph().FindClip(name); index != None) {
        replacements[index] = std::move(replacement);
    }
}

void OverrideTable::Apply(std::span<const ClipOverride> overrides) {
    for (const auto& [name, replacement] : overrides) {
        Set(name, replacement);
    }
}

Ref<Clip> OverrideTable::Get(std::string_view name) const {
    const int index = GetGraph().FindClip(name);
    return index == None ? nullptr : replacements[index];
}

std::vector<ClipOverride> OverrideTable::Overrides() const {
    std::vector<ClipOverride> overrides;
    for (std::size_t index = 0; index < replacements.size(); ++index) {
        overrides.push_back({GetGraph().ClipNames[index], replacements[index]});
    }
    return overrides;
}

const Ref<Clip>& OverrideTable::ClipAt(int index) const {
    // The checked access comes first, so the plain one after it is within range.
    return replacements.at(index) ? replacements[index] : base->ClipAt(index);
}

} // namespace Orvane::Animation
