#pragma once

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Navigation {

// Adds CrowdSystem to the simulation group: it moves every agent over the default mesh. Systems that give agents their
// destinations run before it, and those that read their positions after it.
void RegisterCrowdSystem(Ecs::SystemRegistry& systems);

} // namespace Orvane::Navigation

// The crowd's system by name, for the systems that run before or after it.
namespace Orvane::Navigation::Systems {
class CrowdSystem;
} // namespace Orvane::Navigation::Systems
