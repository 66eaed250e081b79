#pragma once

// The systems and groups of this folder that other files place theirs against, by name only: the classes
// themselves stay in the unnamed namespaces of their files.

namespace Orvane::Battle::Systems {
class ApplyResurrectRequestSystem;
class CompleteResurrectRequestSystem;
class CompleteResurrectSystem;
class DestroySystemGroup;
class EndKnockdownSystem;
class HealthChangeBufferUpdateSystem;
class HealthUpdateSystem;
class KnockdownInitSystemGroup;
class KnockdownSystemGroup;
class LifeCycleTagSystem;
class UpdateKnockdownTimeSystem;
} // namespace Orvane::Battle::Systems
