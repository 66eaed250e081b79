#pragma once

// The client states, services and values that headers elsewhere hold by handle, reference or pointer, declared once for
// all of them (in the manner of <iosfwd>). A header that needs one of them only by name includes this instead of
// declaring it again.

namespace Orvane::Model {
struct BattlePlayerInputState;
class CurrentLocationId;
struct GlobalMapSelectionState;
class IGeoService;
class IInteractableObjectIdProvider;
class ILocationDataProvider;
class IReputationRestrictionsProvider;
struct LoadOperationsState;
struct LocationExitBlockState;
struct LocationProgressState;
class LocationStateProvider;
struct NotificationState;
struct PlayerActionState;
struct PlayerInGameState;
struct RuntimeLocationState;
struct ScreenState;
struct ServerSelectionState;
struct UserStorage;
} // namespace Orvane::Model
