#pragma once

#include <vector>

#include "core/container/data.h"
#include "core/container/object_component.h"
#include "rules/client_core/start_tutorial_registry.h"

namespace Orvane::Battle {
class LocationGroup;
}

namespace Orvane::Canvas {
class Text;
}

namespace Orvane {
class SceneObject;
}

namespace Orvane::Client::Tutorial {

// A thing of the location that a ground tooltip can point at: it joins the location's targets while it is on.
class GroundTooltipTarget final : public AutoDefineComponentInGroup<Battle::LocationGroup> {
public:
    // The group of the thing, which a target marker names when it marks it.
    GroupComponent& TargetGroup() const { return Group(); }

    Rules::GroundTooltipTargetType Type = Rules::GroundTooltipTargetType::None;

    ORVANE_FIELDS(Type)
};

// The label that lies on the ground beside the target.
class GroundTooltip final : public Component {
public:
    void SetText(std::string_view value);
    // Whether its words can be read whole where they lie now: all of them on the screen, and none under what the
    // screen's own interface draws there, whether or not that takes touches.
    bool IsClearOnScreen() const;

private:
    Handle<Canvas::Text> text;

    ORVANE_FIELDS(text)
};

// The ground tooltip has done its work: it stays away until a new tutorial quest asks for it again.
struct HideGroundTooltip : SingletonEvent<HideGroundTooltip> {};

} // namespace Orvane::Client::Tutorial
