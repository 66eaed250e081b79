#pragma once

#include <optional>
#include <string>

#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "platform/base/math/vector.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"

namespace Orvane::Client::Development {

// In a location's battle group: where the local player's unit stands, from which a development command finds the
// nearest object that offers it.
class DevelopmentCommandOrigin final : public ObjectComponent {
public:
    // None before the player's unit has spawned.
    std::optional<Vector3> Place() const;

private:
    Need<Battle::EcsWorld> world;

    ORVANE_FIELDS(world)
};

// A line at the top of the screen for developers: F12 opens and closes it, and a development command typed into it,
// such as Interact, runs on the nearest object that offers it: nearest to the player's unit in a location, else to the
// centre of the world. A signed build has none.
class DevelopmentConsole final : public Component {
public:
    bool IsOpen() const;
    void Open();
    void Close();
    // Runs the command of that name; an empty line closes the console.
    void Run(const std::string& line);

private:
    void OnFrame() override;
    void ShowOffered();

    Handle<SceneObject> view;
    Handle<Canvas::InputField> input;
    Handle<Canvas::Text> offered;
    Handle<Canvas::Text> reply;
    bool editAgain = false;

    ORVANE_FIELDS(view, input, offered, reply)
    ORVANE_METHODS(Run, Close)
};

} // namespace Orvane::Client::Development
