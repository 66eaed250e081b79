/*
 * Shows the player's settings and turns changes to the controls into store events. State flows
 * down: SettingRootUIComponent copies store snapshots into the states of its child components,
 * which display them. Input flows back up through the callbacks bound in OnCreate, and the root
 * dispatches the matching event. The choosers work with positions in a list, so the entries shown
 * and the array that an index is looked up in must keep the same order. A change of language takes
 * longer than the rest: texts and fonts are loaded before the store hears of it.
 */
#include "client/settings/settings_screen.h"

#include <cmath>

#include "client/common/toast_notification.h"
#include "core/container/static_group.h"
#include "platform/base/log.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/base/types/scalars.h"
#include "platform/device/clipboard.h"

namespace Orvane::Client::Settings {

using Configuration::Locale;

namespace {

// An input that is not set is handed on as a null Ref, so the choosers can be given their state
// either way.
Ref<UI::IScreenInput> RefOf(Need<UI::IScreenInput>& input) {
    return input ? Ref<UI::IScreenInput>(input) : nullptr;
}

} // namespace

// Counts from 0 up to Locale::VI, so the values of the enumeration must be contiguous, start at 0
// and end with VI. A locale added behind VI would not be listed until this bound moves with it.
std::vector<Locale> LanguageSettingsUIComponent::AllLocales() {
    std::vector<Locale> all;
    for (int value = 0; value <= static_cast<int>(Locale::VI); ++value) {
        all.push_back(static_cast<Locale>(value));
    }
    return all;
}

// The entries are built once, because the name of a language does not depend on the language in
// use. Entry i stands for locales[i], which both OnStateChanges and OnSelected rely on.
void LanguageSettingsUIComponent::OnCreate() {
    locales = AllLocales();
    std::vector<UI::DropDownElement> elements;
    elements.reserve(locales.size());
    for (const Locale locale : locales) {
        elements.push_back({.Value = std::string(Configuration::GetDisplayName(locale))});
    }
    const auto state = dropDown->UpdateCurrentState();
    state->DropDownElements = UI::SharedList<UI::DropDownElement>(std::move(elements));
    state->OnClick = {this, &LanguageSettingsUIComponent::OnSelected};
}

void LanguageSettingsUIComponent::OnStateChanges() {
    const Locale current = currentState.LocalizationState->CurrentLocale;
    const auto state = UpdateComponent(dropDown);
    // The distance from the start of the list is the position of the entry: the fourth locale
    // gives index 3.
    state->SelectedIndex = static_cast<int>(std::ranges::find(locales, current) - locales.begin());
    state->ScreenInput = currentState.ScreenInput;
}

// An index outside the list is dropped before it can read past locales. The choice is only
// reported here; the locale in the state changes later, once the root has loaded the new texts.
void LanguageSettingsUIComponent::OnSelected(int index) {
    if (index < 0 || index >= static_cast<int>(locales.size())) {
        return;
    }
    currentState.OnLocaleChanged(locales[static_cast<std::size_t>(index)]);
}

void QualityLevelSettingsUIComponent::OnCreate() {
    dropDown->InitState().OnClick = {this, &QualityLevelSettingsUIComponent::OnSelected};
}

// The labels are translated, so they are rebuilt on each state change to follow the provider. The
// language and scale lists have fixed entries and fill theirs once in OnCreate.
void QualityLevelSettingsUIComponent::OnStateChanges() {
    std::vector<UI::DropDownElement> elements;
    for (const QualitySettingParam& setting : qualitySettings) {
        // Without a provider the labels are blank, but the entries keep their number and
        // positions, so an index still means the same level. The conditional yields a temporary
        // string, which the const reference keeps alive to the end of the loop body.
        const std::string& text = currentState.LocalizationProvider
                                      ? currentState.LocalizationProvider->GetLocalizedString(setting.ValueText)
                                      : std::string();
        elements.push_back({.Value = text});
    }
    const auto state = UpdateComponent(dropDown);
    state->DropDownElements = UI::SharedList<UI::DropDownElement>(std::move(elements));
    state->SelectedIndex = currentState.Settings ? currentState.Settings->QualityLevel : 0;
    state->ScreenInput = currentState.ScreenInput;
}

void QualityLevelSettingsUIComponent::OnSelected(int index) {
    if (index < 0 || index >= static_cast<int>(qualitySettings.size())) {
        return;
    }
    // The position is passed on as the level itself: entry 2 reports level 2.
    currentState.OnQualityLevelChanged(index);
}

// Walks the ascending scales and keeps the last one that does not exceed the setting. A scale of
// 0.8 becomes 80, passes 66 and 75 but not 100, and gives index 1; 0.5 becomes 50, passes none and
// gives -1. RenderScales must stay sorted for this to hold.
int RenderScaleSettingsUIComponent::SelectedIndexOf(float renderScale) {
    const int percent = TruncateToInt<int>(renderScale * 100.0f);
    int selected = -1;
    for (int index = 0; index < static_cast<int>(std::size(RenderScales)); ++index) {
        if (RenderScales[index] <= percent) {
            selected = index;
        }
    }
    return selected;
}

void RenderScaleSettingsUIComponent::OnCreate() {
    std::vector<UI::DropDownElement> elements;
    for (const int scale : RenderScales) {
        elements.push_back({.Value = std::to_string(scale)});
    }
    const auto state = dropDown->UpdateCurrentState();
    state->DropDownElements = UI::SharedList<UI::DropDownElement>(std::move(elements));
    state->OnClick = {this, &RenderScaleSettingsUIComponent::OnSelected};
}

void RenderScaleSettingsUIComponent::OnStateChanges() {
    const auto state = UpdateComponent(dropDown);
    // Missing settings give -1, the same index as a scale below the first entry.
    state->SelectedIndex = currentState.Settings ? SelectedIndexOf(currentState.Settings->RenderScale) : -1;
    state->ScreenInput = currentState.ScreenInput;
}

void RenderScaleSettingsUIComponent::OnSelected(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(RenderScales))) {
        return;
    }
    // Back from percent to the fraction that the settings store: index 1 is 75 and reports 0.75.
    currentState.OnRenderScaleChanged(static_cast<float>(RenderScales[index]) / 100.0f);
}

void SliderWithTextValueUIComponent::OnCreate() {
    // The callback is read from currentState when the slider moves, not when this subscription is
    // made, so it may be set afterwards.
    slider->OnChanged.Subscribe(this, [this](float value) { currentState.OnValueChanged(value); });
}

// The value is set silently, because a notification here would run OnValueChanged and send a
// displayed value back as if the player had moved the slider. A value of 0.75 reads as 75 percent.
void SliderWithTextValueUIComponent::OnRender() {
    slider->SetValueSilently(currentState.CurrentValue);
    valueText->SetText(FormatText("{0:P0}", currentState.CurrentValue));
}

// Each slider replaces its own volume and takes the other two from the latest settings. With music
// 0.5, effects 0.8 and interface 1, moving effects to 0.3 reports 0.5, 0.3 and 1. The settings are
// read inside the lambdas, at the time of the move, so earlier moves are not undone by old values.
void SoundSettingsUIComponent::OnCreate() {
    music->InitState().OnValueChanged = {this, [this](float value) {
                                             const auto& settings = *currentState.SettingsState;
                                             currentState.OnVolumeChanged(value, settings.SoundVolume,
                                                                          settings.UIVolume);
                                         }};
    sound->InitState().OnValueChanged = {this, [this](float value) {
                                             const auto& settings = *currentState.SettingsState;
                                             currentState.OnVolumeChanged(settings.MusicVolume, value,
                                                                          settings.UIVolume);
                                         }};
    ui->InitState().OnValueChanged = {this, [this](float value) {
                                          const auto& settings = *currentState.SettingsState;
                                          currentState.OnVolumeChanged(settings.MusicVolume, settings.SoundVolume,
                                                                       value);
                                      }};
}

void SoundSettingsUIComponent::OnStateChanges() {
    const auto& settings = *currentState.SettingsState;
    UpdateComponent(music)->CurrentValue = settings.MusicVolume;
    UpdateComponent(sound)->CurrentValue = settings.SoundVolume;
    UpdateComponent(ui)->CurrentValue = settings.UIVolume;
}

void UserInfoUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(internalState.UserIdentifier); });
}

// The identifier is worked out once per state change and kept in the internal state, so the text
// shown and the text handed to OnClick are the same.
void UserInfoUIComponent::OnStateChanges() {
    UpdateInternalState()->UserIdentifier =
        Model::ClientInfoStateUtils::GetUserIdentifier(currentState.ClientInfoState);
}

void UserInfoUIComponent::OnRender() {
    userIdText->SetText(internalState.UserIdentifier);
}

// Each mask is a format text whose {0} takes the version or the server name. The provider goes to
// GetMask together with the default mask and the id of the translated one.
void BuildInfoUIComponent::OnRender() {
    const Configuration::ILocalizationProvider* provider = currentState.LocalizationProvider.Get();
    using Model::ClientInfoStateUtils::GetMask;
    versionText->SetLiteral(FormatText(GetMask(versionMaskText, versionMaskId, provider), currentState.ClientVersion));
    serverText->SetLiteral(FormatText(GetMask(serverMaskText, serverMaskId, provider), currentState.Server));
}

// The callbacks are placed in the children's initial states once. Later updates write single
// fields beside them, so they stay bound; code that replaces a child's whole state would have to
// supply its callback again.
void SettingRootUIComponent::OnCreate() {
    fpsLock->OnChanged.Subscribe(this, &SettingRootUIComponent::OnFpsLockValueChanged);
    globalChat->OnChanged.Subscribe(this, &SettingRootUIComponent::OnGlobalChatValueChanged);
    languageUIComponent->InitState().OnLocaleChanged = {this, &SettingRootUIComponent::OnLanguageChanged};
    qualityLevelUIComponent->InitState().OnQualityLevelChanged = {this, &SettingRootUIComponent::OnQualityLevelChanged};
    renderScaleUIComponent->InitState().OnRenderScaleChanged = {this, &SettingRootUIComponent::OnRenderScaleChanged};
    soundSettings->InitState().OnVolumeChanged = {this, &SettingRootUIComponent::OnMusicVolumeChanged};
    userInfoComponent->InitState().OnClick = {this, &SettingRootUIComponent::OnCopyUserId};
}

// OnStateChanges skips the choosers while the screen is closed, so this call gives them their
// first state before it is opened.
void SettingRootUIComponent::OnDefined() {
    UpdateChoosers();
}

void SettingRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.ScreenState->ActiveScreen == Rules::ScreenType::Settings;
    UpdateInternalState()->IsActive = isActive;
    // Has to come before the early return below, so that closing the screen also stops it from
    // being the target of the back action.
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    // While the screen is closed its children keep their last state. Opening it changes
    // ScreenState, which leads here again and brings them up to date.
    if (!isActive) {
        return;
    }
    UpdateChoosers();
    UpdateComponent(soundSettings)->SettingsState = currentState.SettingsState;
    UpdateComponent(userInfoComponent)->ClientInfoState = currentState.ClientInfoState;
    // The whole state can be replaced here because this child has no callback in it.
    UpdateComponent(buildInfoComponent, {.ClientVersion = currentState.ClientInfoState->ClientVersion,
                                         .Server = Model::ClientInfoStateUtils::GetServerDisplayName(
                                             currentState.ClientInfoState->Server, localizationProvider.Get()),
                                         .LocalizationProvider = localizationProvider.Lock()});
}

// What the language, quality and render-scale choosers show, on definition and on every change of the settings.
void SettingRootUIComponent::UpdateChoosers() {
    const Ref<UI::IScreenInput> input = RefOf(screenInput);
    {
        const auto state = UpdateComponent(languageUIComponent);
        state->LocalizationState = currentState.LocalizationState;
        state->ScreenInput = input;
    }
    {
        const auto state = UpdateComponent(qualityLevelUIComponent);
        state->ScreenInput = input;
        state->Settings = currentState.SettingsState;
        state->LocalizationProvider = localizationProvider;
    }
    const auto state = UpdateComponent(renderScaleUIComponent);
    state->Settings = currentState.SettingsState;
    state->ScreenInput = input;
}

// The toggles are set without telling their listeners: opening the screen must not change a setting.
void SettingRootUIComponent::OnRender() {
    toggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    // Only 60 counts as on. Both 30 and the -1 of an unlocked rate show as off.
    fpsLock->SetOnSilently(currentState.SettingsState->TargetFps == 60);
    globalChat->SetOnSilently(currentState.SettingsState->IsGlobalChatSoundAcitve);
}

// Off means 30, not unlocked. From an unlocked -1, switching on gives 60 and switching off again
// gives 30, so the toggle cannot lead back to -1.
void SettingRootUIComponent::OnFpsLockValueChanged(bool isOn) {
    const int fps = isOn ? 60 : 30;
    if (fps != currentState.SettingsState->TargetFps) {
        store->Dispatch(State::TargetFpsChangedEvent{.Fps = fps});
    }
}

void SettingRootUIComponent::OnGlobalChatValueChanged(bool isOn) {
    if (isOn != currentState.SettingsState->IsGlobalChatSoundAcitve) {
        store->Dispatch(State::GlobalChatSoundActiveChangedEvent{.IsActive = isOn});
    }
}

void SettingRootUIComponent::OnQualityLevelChanged(int level) {
    if (level != currentState.SettingsState->QualityLevel) {
        store->Dispatch(State::VideoQualityLevelChangedEvent{.QualityLevel = level});
    }
}

// An exact comparison of floats is enough, since an entry picked twice comes from the same
// division and yields the same value. A detected scale of 0.8 is shown as 75, and picking 75 then
// still dispatches 0.75.
void SettingRootUIComponent::OnRenderScaleChanged(float renderScale) {
    if (renderScale != currentState.SettingsState->RenderScale) {
        store->Dispatch(State::RenderScaleChangedEvent{.RenderScale = renderScale});
    }
}

// The event carries all three volumes, so the two that did not move must arrive with their present
// values or they would be overwritten.
void SettingRootUIComponent::OnMusicVolumeChanged(float musicVolume, float soundVolume, float uiVolume) {
    store->Dispatch(
        State::SoundSettingsChangedEvent{.MusicVolume = musicVolume, .SoundVolume = soundVolume, .UIVolume = uiVolume});
}

// Picking the language already in use stops here, before its texts are withdrawn and loaded again.
void SettingRootUIComponent::OnLanguageChanged(Locale locale) {
    if (locale != currentState.LocalizationState->CurrentLocale) {
        ReloadLocalizationAsync(locale);
    }
}

// While the texts of the new language load, screens that need texts wait. A failure brings the old texts back and
// keeps the language.
Task<> SettingRootUIComponent::ReloadLocalizationAsync(Locale locale) {
    // What the coroutine needs is copied into locals before the first wait, because the component
    // can be destroyed while the texts load and its fields must not be touched after that.
    const Ref<Configuration::ILocalizationProvider> previous = localizationProvider;
    const Ref<Configuration::LocalizationLoader> loader = localizationLoader;
    const Ref<Localization::FontLoader> fonts = fontLoader;
    const CancellationToken cancellation = diCts->Token();
    const Ref<IStore> storeRef = store;
    Undefine<StaticGroup>(previous);
    Ref<Configuration::ILocalizationProvider> loaded;
    try {
        loaded = co_await loader->LoadAsync(locale, cancellation);
        co_await fonts->LoadFonts(locale);
    } catch (...) {
        Log::Exception(std::current_exception());
        loaded = nullptr;
    }
    if (!IsAlive()) {
        co_return;
    }
    if (!loaded) {
        Log::Error("The texts of {0} could not be loaded; the language stays as it was", EnumToString(locale));
        Define<StaticGroup>(previous);
        co_return;
    }
    // The new provider is defined before the event goes out, so whoever reacts to the changed
    // locale can already find its texts.
    Define<StaticGroup>(loaded);
    storeRef->Dispatch(Configuration::LocalizationLocaleChangedEvent{.Locale = locale});
}

void SettingRootUIComponent::OnCopyUserId(const std::string& userId) {
    Clipboard::SetText(userId);
    Common::ToastNotificationUtils::Show(localizationProvider->GetLocalizedString(copyId), false);
}

// Only the store is told. The changed ScreenState then reaches OnStateChanges, which marks the
// screen inactive, and OnRender hides it.
void SettingRootUIComponent::Back() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

} // namespace Orvane::Client::Settings
