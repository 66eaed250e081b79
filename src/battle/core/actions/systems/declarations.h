#pragma once

// The systems and groups of this folder that other files place theirs against, by name only: the classes
// themselves stay in the unnamed namespaces of their files.

namespace Orvane::Battle::Systems {
class ActionCastTimerSystem;
class ActionFixedStepSystemGroup;
class ActionPrepareSystem;
class ActionPrepareTimerSystem;
class InterruptActionSystem;
class InterruptInteractActionByDamageSystem;
class RemoveInterruptActionRequestSystem;
class SendActionRequestSystem;
} // namespace Orvane::Battle::Systems
