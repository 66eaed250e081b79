/*
 * Holds the device's sound and video settings and the events that change them. The events derive
 * from EventSource, not StoredEventSource, and list no fields, while the state lists its own
 * because it is saved. ApplyTo copies the values as they come, so keeping them in range is up to
 * the sender.
 */
#pragma once

#include "core/store/event_source.h"

namespace Orvane::State {

// The sound and video settings of this device. They are kept in its preferences and never reach the backend.
struct SettingsState final : IMutableState, IPrefsState {
    // The zeros here are not the starting values of a new device; CreateFirstStartSettings
    // supplies those.
    float MusicVolume = 0;
    float SoundVolume = 0;
    float UIVolume = 0;
    bool IsGlobalChatSoundAcitve = true; // saved under this spelling
    // Set only by VideoSettingsInitializedEvent, and no event here clears it.
    bool VideoSettingsInitialized = false;
    int TargetFps = 0;
    float RenderScale = 0;
    int QualityLevel = 0;

    ORVANE_FIELDS(MusicVolume, SoundVolume, UIVolume, IsGlobalChatSoundAcitve, VideoSettingsInitialized, TargetFps,
                  RenderScale, QualityLevel)
};

// The settings of a device that has saved none.
Ref<SettingsState> CreateFirstStartSettings();

// Replaces all three volumes, so a change to one must carry the current values of the other two;
// left out, they become 0.
struct SoundSettingsChangedEvent : EventSource<SettingsState> {
    float MusicVolume = 0;
    float SoundVolume = 0;
    float UIVolume = 0;

    void ApplyTo(SettingsState& state) const {
        state.MusicVolume = MusicVolume;
        state.SoundVolume = SoundVolume;
        state.UIVolume = UIVolume;
    }
};

struct GlobalChatSoundActiveChangedEvent : EventSource<SettingsState> {
    bool IsActive = false;

    void ApplyTo(SettingsState& state) const { state.IsGlobalChatSoundAcitve = IsActive; }
};

struct TargetFpsChangedEvent : EventSource<SettingsState> {
    int Fps = 0;

    void ApplyTo(SettingsState& state) const { state.TargetFps = Fps; }
};

struct RenderScaleChangedEvent : EventSource<SettingsState> {
    float RenderScale = 0;

    void ApplyTo(SettingsState& state) const { state.RenderScale = RenderScale; }
};

struct VideoQualityLevelChangedEvent : EventSource<SettingsState> {
    int QualityLevel = 0;

    void ApplyTo(SettingsState& state) const { state.QualityLevel = QualityLevel; }
};

struct VideoSettingsInitializedEvent : EventSource<SettingsState> {
    void ApplyTo(SettingsState& state) const { state.VideoSettingsInitialized = true; }
};

} // namespace Orvane::State
