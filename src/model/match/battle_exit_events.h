#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// Leaves the battle. Sending it again does nothing more.
struct ExitBattle : SingletonEvent<ExitBattle> {};
// Leaves for the next stage of the location, and stays connected.
struct ExitStage : SingletonEvent<ExitStage> {};

// The steps of either exit, in their order. Each is handled in full before the next is sent.
struct BeforeBattleExit : SingletonEvent<BeforeBattleExit> {};
struct FinishNetworkCycle : SingletonEvent<FinishNetworkCycle> {};
struct DeleteNetworkObjects : SingletonEvent<DeleteNetworkObjects> {};
struct DisconnectFromBattle : SingletonEvent<DisconnectFromBattle> {};
struct DisposeEcsWorld : SingletonEvent<DisposeEcsWorld> {};
struct CleanStatic : SingletonEvent<CleanStatic> {};

} // namespace Orvane::Model
