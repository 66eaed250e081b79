/*
 * Takes the running client down and loads the scene that comes next. Restart and PrepareShutdown
 * both go through StopAndCleanUp and differ in the scene they load.
 */
#include "client/common/app_util.h"

#include "core/container/static_group.h"
#include "model/match/battle_exit_events.h"
#include "platform/animation/tween.h"
#include "platform/content/scene_loading.h"
#include "platform/device/application.h"
#include "ui/screens/ui_screen_cache.h"

namespace Orvane::Client::AppUtil {

void StopAndCleanUp() {
    if (const Handle<StaticGroup> group = StaticGroup::Instance()) {
        // Sent before CleanUp, while the group is still there to pass it on.
        group->Send(Model::ExitBattle::Instance());
        StaticGroup::CleanUp();
    }
    // Outside the condition, so tweens stop even when there is no static group.
    Animation::Tween::StopAll();
}

void Restart() {
    // The cache is found through the static group, so it has to be disposed before StopAndCleanUp
    // takes the group down.
    if (const Handle<StaticGroup> group = StaticGroup::Instance()) {
        if (const Ref<UI::UIScreenCache> cache = group->Cast<UI::UIScreenCache>()) {
            cache->Dispose();
        }
    }
    StopAndCleanUp();
    LoadSceneAsync(SceneNamed("Start"), LoadSceneMode::Single);
}

void Quit(std::string_view reason) {
    Application::Quit(reason);
}

void PrepareShutdown() {
    StopAndCleanUp();
    ShowTransitionScene();
}

void ShowTransitionScene() {
    LoadSceneAsync(SceneNamed("TransitionScene"), LoadSceneMode::Single);
}

} // namespace Orvane::Client::AppUtil
