#pragma once

namespace Orvane::App {

// Fills the type registry with every folder's types, and the battle's registry with every system. Called once before
// the first scene, and again after a reset. Throws, naming them, when systems are placed against names that no system
// has.
void RegisterModules();

} // namespace Orvane::App
