#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// What the class change screen has selected; 0 for none of each.
struct ClassChangeState final : IMutableState {
    Core::FractionId SelectedFraction;
    Core::RoleId SelectedRole;
    Core::ClassId SelectedClass;
};

} // namespace Orvane::Model
