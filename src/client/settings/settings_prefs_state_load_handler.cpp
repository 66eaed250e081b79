/*
 * Repairs settings loaded from storage in place and reports whether a value had to move. Each
 * numeric field is pulled to the nearest bound of its range.
 */
#include "client/settings/settings_prefs_state_load_handler.h"

#include "platform/base/math/scalar.h"
#include "platform/render/quality.h"

namespace Orvane::Client::Settings {
namespace {

template <class T>
bool ClampInPlace(T& value, T min, T max) {
    const T clamped = Clamp(value, min, max);
    const bool changed = clamped != value;
    value = clamped;
    return changed;
}

} // namespace

bool SettingsPrefsStateLoadHandler::Mend(IMutableState& state) const {
    auto& settings = static_cast<State::SettingsState&>(state);
    bool changed = ClampInPlace(settings.MusicVolume, 0.0f, 1.0f);
    // Unlike ||, |= runs each clamp even after an earlier one has already reported a change.
    changed |= ClampInPlace(settings.SoundVolume, 0.0f, 1.0f);
    changed |= ClampInPlace(settings.UIVolume, 0.0f, 1.0f);
    changed |= ClampInPlace(settings.RenderScale, MinRenderScale, MaxRenderScale);
    // Levels count from 0, so the highest valid one is LevelCount - 1.
    changed |= ClampInPlace(settings.QualityLevel, 0, Render::Quality::LevelCount - 1);
    if (settings.TargetFps > 0 && settings.TargetFps < MinTargetFps) {
        settings.TargetFps = MinTargetFps; // a stored 1 would show one frame a second
        changed = true;
    }
    return changed;
}

} // namespace Orvane::Client::Settings
