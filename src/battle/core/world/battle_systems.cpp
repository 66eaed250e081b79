/*
 * Keeps a single registry in process state, so what one caller adds to it the next one finds.
 */
#include "battle/core/world/battle_systems.h"

#include "platform/base/process_state.h"

namespace Orvane::Battle {
namespace {

struct RegisteredSystems {
    SystemRegistry Registry;
};

} // namespace

SystemRegistry& BattleSystems() {
    return ProcessState::Get<RegisteredSystems>().Registry;
}

} // namespace Orvane::Battle
