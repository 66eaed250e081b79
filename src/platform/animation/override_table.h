#pragma once

#include <span>

#include "platform/animation/graph.h"

namespace Orvane::Animation {

struct ClipOverride {
    std::string Name; // of the clip in the graph
    Ref<Clip> Replacement;
};

// Replaces clips of a graph by name. What it does not replace comes from the controller under it, which may be another
// table. Animators follow a change at their next update; a table that was loaded is shared, so change one of your own.
class OverrideTable final : public Controller {
public:
    explicit OverrideTable(Ref<Controller> base);

    // See docs/animation.md.
    static Ref<OverrideTable> Parse(std::string_view text, std::string_view source);

    // Null takes the override away. A name that the graph lacks is passed over, so one set can serve many graphs.
    void Set(std::string_view name, Ref<Clip> replacement);
    void Apply(std::span<const ClipOverride> overrides);
    // This table's own override; null when it has none.
    Ref<Clip> Get(std::string_view name) const;
    // One for each clip of the graph, overridden or not.
    std::vector<ClipOverride> Overrides() const;

    const Ref<Controller>& Base() const { return base; }
    const Graph& GetGraph() const override { return base->GetGraph(); }
    const Ref<Clip>& ClipAt(int index) const override;

private:
    Ref<Controller> base;
    std::vector<Ref<Clip>> replacements;
};

} // namespace Orvane::Animation
