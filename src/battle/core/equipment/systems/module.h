/*
 * Declares the entry point that registers the equipment systems and their replication.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterEquipmentTypes(Module& module);

} // namespace Orvane::Battle
