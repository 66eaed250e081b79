#pragma once

namespace Orvane::App {

// Fills the type registry with every folder's types. Called once before the first scene, and again after a reset.
void RegisterModules();

} // namespace Orvane::App
