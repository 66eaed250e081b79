#include "client/development/development_console.h"

#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/client/player/player_entity.h"
#include "core/version/client_version.h"
#include "platform/base/log.h"
#include "platform/base/text/strings.h"
#include "platform/ecs/local_transform.h"
#include "platform/input/input.h"
#include "platform/scene/development_commands.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Development {

std::optional<Vector3> DevelopmentCommandOrigin::Place() const {
    if (!world) {
        return std::nullopt;
    }
    const std::optional<Ecs::Entity> player = Battle::PlayerAuthoringUtils::TryGetPlayerEntity(*world);
    if (!player || !world->EntityManager().Has<Ecs::LocalTransform>(*player)) {
        return std::nullopt;
    }
    return world->EntityManager().Get<Ecs::LocalTransform>(*player).Position;
}

bool DevelopmentConsole::IsOpen() const {
    return view && view->IsActiveSelf();
}

void DevelopmentConsole::Open() {
    if (!view || !input || Core::ClientVersionUtils::IsSignedBuild()) {
        return;
    }
    view->SetActive(true);
    ShowOffered();
    input->SetTextSilently("");
    input->StartEditing();
}

void DevelopmentConsole::Close() {
    if (!view) {
        return;
    }
    if (input) {
        input->StopEditing();
    }
    view->SetActive(false);
}

void DevelopmentConsole::Run(const std::string& line) {
    const std::string name{Trim(line)};
    if (name.empty()) {
        Close();
        return;
    }
    const Handle<Development::DevelopmentCommandOrigin> origin =
        Scenes::FindComponent<Development::DevelopmentCommandOrigin>();
    const Vector3 place = (origin ? origin->Place() : std::nullopt).value_or(Vector3{});
    const Handle<Component> target = DevelopmentCommands::FindNearest(name, place);
    if (!target) {
        if (reply) {
            reply->SetText(fmt::format("Nothing here offers \"{0}\".", name));
        }
        ShowOffered();
        input->SetTextSilently("");
        // The field ends its editing once its submission is heard.
        editAgain = true;
        return;
    }
    const Vector3 at = target->Owner().GetTransform().Position();
    Log::Info("Development command {0} on {1} at {2:.1f} {3:.1f} {4:.1f}", name, target->ToString(), at.x, at.y, at.z);
    if (reply) {
        reply->SetText(fmt::format("{0}: {1}, {2:.1f} m away", name, target->Owner().Name(), glm::distance(at, place)));
    }
    Close();
    DevelopmentCommands::Run(*target, name);
}

void DevelopmentConsole::OnFrame() {
    if (Input::WasPressed(Input::Key::F12)) {
        IsOpen() ? Close() : Open();
        return;
    }
    if (std::exchange(editAgain, false) && IsOpen() && input) {
        input->StartEditing();
    }
}

void DevelopmentConsole::ShowOffered() {
    if (!offered) {
        return;
    }
    const std::vector<std::string_view> names = DevelopmentCommands::Offered();
    offered->SetText(names.empty() ? std::string("Nothing here offers a command.")
                                   : fmt::format("Offered here: {0}", fmt::join(names, ", ")));
}

} // namespace Orvane::Client::Development
