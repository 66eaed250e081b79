#pragma once

// The systems and groups of this folder that other files place theirs against, by name only: the classes
// themselves stay in the unnamed namespaces of their files.

namespace Orvane::Battle::Systems {
class EffectCompleteSystem;
class EffectDestroyGroup;
class EffectGroup;
class EffectInitializeGroup;
class EffectLifeTimeSystem;
class EffectTickGroup;
class RicochetEffectTickSystem;
} // namespace Orvane::Battle::Systems
