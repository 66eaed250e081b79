#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

// What features tell each other about the player's way through the game.
namespace Orvane::Model {

struct LocationExitStart : SingletonEvent<LocationExitStart> {};
struct LocationExitDone : SingletonEvent<LocationExitDone> {};
struct LocationExitInterrupt : SingletonEvent<LocationExitInterrupt> {};

struct ClassChangeStart : Event {
    // The one that is sent. It keeps the class while the change runs, and holds 0 between changes.
    static ClassChangeStart& Instance() { return ProcessState::Get<ClassChangeStart>(); }

    Core::ClassId ClassId;
};
struct ClassChangeDone : SingletonEvent<ClassChangeDone> {};
struct ClassChangeInterrupt : SingletonEvent<ClassChangeInterrupt> {};

// A request.
struct GoToGlobalMap : SingletonEvent<GoToGlobalMap> {};

// The logic of a scene has been loaded.
class LoadCompleted final : public SingletonData<LoadCompleted> {};
class SceneLoaded final : public SingletonData<SceneLoaded> {};

} // namespace Orvane::Model
