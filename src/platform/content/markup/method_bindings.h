#pragma once

#include "platform/content/markup/value_reader.h"
#include "platform/scene/scene_event.h"

namespace Orvane::Markup {

// Reads "Close; Panel.Select(2); Lamp:Light.Flash". Without a target, the method is looked for on the object of the
// event and then on those above it.
void ReadBindings(const ValueReader& reader, MethodBindings& event, std::string_view text);

} // namespace Orvane::Markup
