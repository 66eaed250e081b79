#pragma once

// The systems of this folder that other files place theirs against, by name only: the classes themselves stay in the
// unnamed namespaces of their files.

namespace Orvane::Battle::Systems {
class CopyTranslationToUnitUISystem;
} // namespace Orvane::Battle::Systems
