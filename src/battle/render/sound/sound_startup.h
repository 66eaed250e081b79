#pragma once

#include <vector>

#include "core/container/activator.h"
#include "core/container/markers.h"
#include "core/startup/core_activators.h"
#include "core/store/store.h"
#include "platform/audio/event_reference.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Audio {
class EventEmitter;
}

namespace Orvane::Services {
class StoreSerializer;
}

namespace Orvane::Battle {

// Decides whether the client makes sound, and installs the package "sound" and the battle music state.
class SoundPackageActivator final : public SceneDependencyActivator {
public:
    static inline bool IsSoundEnabledByDefault = true;

    static void Install(DependencyTree& tree, bool isSoundEnabled);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<Core::MultiplayerTagsActivator::Completed> tagsActivated;

    ORVANE_FIELDS(tagsActivated)
};

// Puts the battle music state into the store before any battle, sound or not.
class SoundLookupStateActivator final : public IUpdateDependencyActivator {
public:
    explicit SoundLookupStateActivator(Ref<IStore> store) : store(std::move(store)) {}

    void Activate() override;

private:
    Ref<IStore> store;
};

// Loads the sound banks; Completed follows, also when the client makes no sound.
class AudioLoadBankActivator final : public SceneDependencyActivator, public IDependencyActivatorProgress {
public:
    class Completed final : public Data {};

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Sound"; }
    float Progress() const override { return isLoading ? static_cast<float>(loaded) / LoadCount() : 1.0f; }
    float TotalProgressPart() const override { return 0.1f; }

private:
    float LoadCount() const { return banks.empty() ? 1.0f : static_cast<float>(banks.size()); }

    Need<Core::ContentInitialized> initialized;
    std::vector<AssetReference> banks;
    bool isLoading = false;
    std::size_t loaded = 0;

    ORVANE_FIELDS(initialized, banks)
};

// Makes the music owner once the banks are in, gives the buses the saved volumes and starts the main music. Its object
// carries the two music emitters and stays for the whole process.
class AudioControllerActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    void OnInstantiated() override;

    Need<AudioLoadBankActivator::Completed> banksLoaded;
    Need<Services::StoreSerializer> serializer;
    Handle<Audio::EventEmitter> backgroundMusicEmitter;
    Handle<Audio::EventEmitter> loadingMusicEmitter;
    Audio::EventReference baseMusicRef;

    ORVANE_FIELDS(banksLoaded, serializer, backgroundMusicEmitter, loadingMusicEmitter, baseMusicRef)
};

} // namespace Orvane::Battle
