#pragma once

// The entity classes that headers elsewhere hold by handle, reference or pointer, declared once for all of them (in the
// manner of <iosfwd>). A header that needs one of them only by name includes this instead of declaring it again.

namespace Orvane::Ecs {
class CommandBuffer;
class EntityManager;
class System;
class SystemRegistry;
class World;
} // namespace Orvane::Ecs
