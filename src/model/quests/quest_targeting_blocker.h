#pragma once

#include "platform/base/object.h"

namespace Orvane::Model {

// While a value with this role is defined, the compass tracks no quest target.
class IQuestTargetingBlocker : public virtual Object {};

} // namespace Orvane::Model
