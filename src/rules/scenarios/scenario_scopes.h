#pragma once

#include "platform/base/object.h"

namespace Orvane::Rules {

// The scenes that a kind of trigger, condition or action serves; a kind that serves neither is never made.
class IScoped : public virtual Object {};
class ILocationScoped : public virtual IScoped {};
class IGlobalMapScoped : public virtual IScoped {};

} // namespace Orvane::Rules
