/*
 * Starts the audio side of the client in stages. The package activator first sets the global sound
 * switch, which the later stages read. The bank loader then loads the banks in turn and registers
 * Completed, which the last activator needs before it looks up the buses, builds the
 * AudioController, applies the saved volumes and starts the main music. With sound off, Completed
 * still appears but no AudioController is registered.
 */
#include "battle/render/sound/sound_startup.h"

#include "battle/render/sound/audio_controller.h"
#include "battle/render/sound/battle_music.h"
#include "configuration/packages/config_activators.h"
#include "core/preferences/prefs_utils.h"
#include "core/store/store.h"
#include "core/utilities/app_instance.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/components.h"
#include "platform/base/async/waits.h"
#include "platform/base/math/scalar.h"
#include "platform/content/content.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "services/meta_store/store_serializer.h"
#include "state/settings/settings_state.h"

namespace Orvane::Battle {

namespace {

// Tries again on each frame until the bus is valid, with no limit, so the path must name a bus
// that does come up. The path is taken by value because the coroutine goes on using it after a
// wait.
Task<Audio::Bus> WaitForBusAsync(std::string path) {
    Audio::Bus bus = Audio::Bus::Find(path);
    while (!bus.IsValid()) {
        co_await NextFrame();
        bus = Audio::Bus::Find(path);
    }
    co_return bus;
}

// Stored settings that cannot be read play at full volume, as on a first start; the preference states set them aside.
Ref<State::SettingsState> GetSettingsFromPrefs(const Services::StoreSerializer& serializer) {
    if (Preferences::HasKey(Core::PrefsUtils::GetStateKey(TypeId<State::SettingsState>()))) {
        try {
            return Core::PrefsUtils::GetPrefStateFromPrefs<State::SettingsState>(serializer);
        } catch (const JsonException&) {
        }
    }
    const auto settings = MakeRef<State::SettingsState>();
    settings->MusicVolume = 1;
    settings->SoundVolume = 1;
    settings->UIVolume = 1;
    return settings;
}

} // namespace

void SoundPackageActivator::Install(DependencyTree& tree, bool isSoundEnabled) {
    Audio::SetSoundEnable(isSoundEnabled);
    tree.Register<Configuration::LoadConfigsActivator>("sound");
    tree.Register<SoundLookupStateActivator>();
}

Task<> SoundPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // A second client on one machine stays silent, so that the two are not heard at once.
    Install(tree, IsSoundEnabledByDefault && !Core::AppInstance::IsAdditionalInstance());
    return {};
}

void SoundLookupStateActivator::Activate() {
    store->Dispatch(InitializeState::Of<BattleMusicState>());
}

Task<> AudioLoadBankActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // The coroutine can outlive this call, so it holds the tree itself instead of relying on the
    // reference parameter after a wait.
    const Ref<DependencyTree> building = &tree;
    co_await NextFrame();
    if (Audio::IsSoundEnable()) {
        // Progress divides loaded by the number of banks only while this is set: 1 of 4 gives
        // 0.25. Otherwise it reports 1.
        isLoading = true;
        loaded = 0;
        // Loops over a copy, so a change to banks during a wait cannot invalidate the iteration.
        for (const AssetReference& bank : std::vector(banks)) {
            const Ref<Audio::Bank> asset = co_await Content::LoadAsync<Audio::Bank>(bank);
            Audio::LoadBank(*asset);
            ++loaded;
        }
        isLoading = false;
    }
    building->Register(MakeRef<Completed>());
}

void AudioControllerActivator::OnInstantiated() {
    SceneDependencyActivator::OnInstantiated();
    // Made a root first, so that no parent's destruction takes the kept object with it.
    Owner().SetParent(nullptr);
    Scenes::KeepAcrossLoads(Owner());
}

Task<> AudioControllerActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (!Audio::IsSoundEnable()) {
        co_return;
    }
    const Ref<DependencyTree> building = &tree;
    if (building->HasTargetGroup()) {
        Owner().SetParent(building->TargetGroup().Owner(), true);
    }
    Audio::Bus music = co_await WaitForBusAsync("bus:/Music");
    Audio::Bus sound = co_await WaitForBusAsync("bus:/Sound");
    Audio::Bus ui = co_await WaitForBusAsync("bus:/UI");
    const auto controller =
        MakeRef<AudioController>(backgroundMusicEmitter, loadingMusicEmitter, baseMusicRef, music, sound, ui);
    building->Register(controller);

    const Ref<State::SettingsState> settings = GetSettingsFromPrefs(*serializer);
    // The volumes go in before the theme, so that the music starts at the saved level. A stored
    // 1.5 is clamped to 1.
    controller->SetVolumeParameters(Clamp01(settings->MusicVolume), Clamp01(settings->SoundVolume),
                                    Clamp01(settings->UIVolume));
    controller->SetMusicTheme(baseMusicRef, LocationMusicVariant::Main);
}

} // namespace Orvane::Battle
