#pragma once

#include <string>
#include <string_view>

#include "platform/animation/clip.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Animation {

// The clips that a text knows by name: those it spells out with `clip`, and those of the files it names with `use`.
class ClipLibrary final : public Asset {
public:
    static Ref<ClipLibrary> Parse(std::string_view text, std::string_view source);

    // False when the line is about something else.
    bool Read(Outline& line);
    void Add(const std::string& name, Ref<Clip> clip) { clips[name] = std::move(clip); }

    // Null when there is none.
    Ref<Clip> Find(const std::string& name) const;
    Ref<Object> FindSubAsset(std::string_view name) override { return Find(std::string(name)); }
    // A known name, or else the key of an asset.
    Ref<Clip> Get(const std::string& nameOrKey) const;
    const OrderedMap<std::string, Ref<Clip>>& All() const { return clips; }

private:
    OrderedMap<std::string, Ref<Clip>> clips;
};

} // namespace Orvane::Animation
