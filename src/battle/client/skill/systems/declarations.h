#pragma once

// The systems and groups of this folder that other files place theirs against, by name only: the classes
// themselves stay in the unnamed namespaces of their files.

namespace Orvane::Battle::Systems {
class PlayerRequestSkillActionSystem;
} // namespace Orvane::Battle::Systems
