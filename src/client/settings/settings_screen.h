/*
 * Declares the components of the settings screen and the states that pass between them. Each child
 * has a current state that its parent fills, with the data to show and, where the child takes
 * input, a callback that reports the player's choice. The children do not reach the store
 * themselves; SettingRootUIComponent alone holds what is needed to dispatch events and load
 * languages. The choosers share one pattern: the state sets the selected index, and a selection is
 * checked against the list before it is reported.
 */
#pragma once

#include <vector>

#include "client/localization/font_loader.h"
#include "configuration/localization/locale.h"
#include "configuration/localization/localization_loader.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/destroy_token_source.h"
#include "model/client_info/client_info_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "state/settings/settings_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/drop_down/drop_down_ui_component.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Settings {

// LocalizationState must be set before the component handles a state change, since it is read
// without a check. OnLocaleChanged receives the locale itself, not its position in the list.
struct LanguageSettingsCurrentState {
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Ref<UI::IScreenInput> ScreenInput;
    Callback<void(Configuration::Locale)> OnLocaleChanged;
};

// Lists every language by its own name.
class LanguageSettingsUIComponent final : public UI::UIComponent<LanguageSettingsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnSelected(int index);

    // In the order of the list.
    std::vector<Configuration::Locale> locales;

    static std::vector<Configuration::Locale> AllLocales();
    Handle<UI::DropDownUIComponent> dropDown;

    // Unlike dropDown, locales is not listed here, because OnCreate fills it in code.
    ORVANE_FIELDS(dropDown)
};

// One entry of the quality chooser. ValueText is looked up through the localization provider each
// time the list is rebuilt.
struct QualitySettingParam {
    int Value = 0;
    Core::UILocalizationId ValueText;

    ORVANE_FIELDS(Value, ValueText)
};

// Settings and LocalizationProvider may both be null: the chooser then selects level 0 or shows
// blank labels. OnQualityLevelChanged receives the level.
struct QualityLevelSettingsCurrentState {
    Ref<UI::IScreenInput> ScreenInput;
    Callback<void(int)> OnQualityLevelChanged;
    Snapshot<State::SettingsState> Settings;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// The quality levels in order: the position of an entry is its level.
class QualityLevelSettingsUIComponent final : public UI::UIComponent<QualityLevelSettingsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnSelected(int index);

    Handle<UI::DropDownUIComponent> dropDown;
    // Needs one entry for each quality level, lowest first. Inserting or reordering entries
    // changes which level a choice reports.
    std::vector<QualitySettingParam> qualitySettings;

    ORVANE_FIELDS(dropDown, qualitySettings)
};

// OnRenderScaleChanged receives a fraction such as 0.75, although the list shows percent. Without
// Settings no entry is matched.
struct RenderScaleSettingsCurrentState {
    Snapshot<State::SettingsState> Settings;
    Ref<UI::IScreenInput> ScreenInput;
    Callback<void(float)> OnRenderScaleChanged;
};

// Offers a few fixed scales, while the stored scale can lie between them. The list then selects
// the nearest entry below, and the stored value stays as it is until the player picks an entry.
class RenderScaleSettingsUIComponent final : public UI::UIComponent<RenderScaleSettingsCurrentState> {
public:
    // In percent.
    static constexpr int RenderScales[] = {66, 75, 100};

    // The last scale that the setting reaches, or -1 below the first.
    static int SelectedIndexOf(float renderScale);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnSelected(int index);

    Handle<UI::DropDownUIComponent> dropDown;

    ORVANE_FIELDS(dropDown)
};

// CurrentValue is a fraction, so 0.5 is shown as 50 percent. OnValueChanged reports the slider's
// raw value.
struct SliderWithTextValueCurrentState {
    float CurrentValue = 0;
    Callback<void(float)> OnValueChanged;
};

// A slider with its value in percent beside it.
class SliderWithTextValueUIComponent final : public UI::UIComponent<SliderWithTextValueCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Slider> slider;
    Handle<Canvas::Text> valueText;

    ORVANE_FIELDS(slider, valueText)
};

// The three floats of OnVolumeChanged are music, effects and interface, in that order. They share
// one type, so the compiler cannot notice a swap.
struct SoundSettingsCurrentState {
    Callback<void(float, float, float)> OnVolumeChanged;
    Snapshot<State::SettingsState> SettingsState;
};

// Music, effects and interface. A move of one slider reports all three volumes.
class SoundSettingsUIComponent final : public UI::UIComponent<SoundSettingsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<SliderWithTextValueUIComponent> music;
    Handle<SliderWithTextValueUIComponent> sound;
    Handle<SliderWithTextValueUIComponent> ui;

    ORVANE_FIELDS(music, sound, ui)
};

struct UserInfoCurrentState {
    Snapshot<Model::ClientInfoState> ClientInfoState;
    Callback<void(const std::string&)> OnClick;
};

// Derived from ClientInfoState on each state change; both the text and the tap read it from here.
struct UserInfoInternalState {
    std::string UserIdentifier;
};

// The identifier that support asks for. A tap copies it.
class UserInfoUIComponent final : public UI::UIComponent<UserInfoCurrentState, UserInfoInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> userIdText;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(userIdText, button)
};

// Holds finished strings: the root resolves the server's display name before it fills this in.
struct BuildInfoCurrentState {
    std::string ClientVersion;
    std::string Server;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// The version of the client and the server it talks to.
class BuildInfoUIComponent final : public UI::UIComponent<BuildInfoCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> versionText;
    Handle<Canvas::Text> serverText;
    // The default masks show the bare value, and a replacement needs {0} at the place where the
    // value goes.
    std::string versionMaskText = "{0}";
    std::string serverMaskText = "{0}";
    // The masks in the player's language, where the texts have them.
    Core::UILocalizationId versionMaskId;
    Core::UILocalizationId serverMaskId;

    ORVANE_FIELDS(versionText, serverText, versionMaskText, serverMaskText, versionMaskId, serverMaskId)
};

// The parts of the store that the screen listens to. Children receive these same snapshots, so a
// handler compares a choice with the state last delivered here.
struct SettingCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::SettingsState> SettingsState;
    Snapshot<Model::ClientInfoState> ClientInfoState;
};

// Decides whether the screen is visible and whether OnRender sets the toggles at all.
struct SettingInternalState {
    bool IsActive = false;
};

// The settings screen: volumes, video, language, and what support needs to know. Every change goes to the store.
class SettingRootUIComponent final : public UI::RootUIComponent<SettingCurrentState, SettingInternalState>,
                                     public Model::IBackTraceTarget {
public:
    // Closes the screen through the store. It is reached as a back target while the screen is
    // active, and by its name through ORVANE_METHODS.
    void Back() override;

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateChoosers();

    void OnFpsLockValueChanged(bool isOn);
    void OnGlobalChatValueChanged(bool isOn);
    void OnLanguageChanged(Configuration::Locale locale);
    void OnQualityLevelChanged(int level);
    void OnRenderScaleChanged(float renderScale);
    void OnMusicVolumeChanged(float musicVolume, float soundVolume, float uiVolume);
    void OnCopyUserId(const std::string& userId);
    Task<> ReloadLocalizationAsync(Configuration::Locale locale);

    Need<UI::IScreenInput> screenInput;
    Need<Localization::FontLoader> fontLoader;
    Need<Configuration::LocalizationLoader> localizationLoader;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    // Supplies the cancellation token for loading a language.
    Need<IDIDestroyTokenSource> diCts;

    Handle<UI::ViewToggler> toggler;
    Handle<Canvas::Toggle> fpsLock;
    Handle<Canvas::Toggle> globalChat;
    Handle<LanguageSettingsUIComponent> languageUIComponent;
    Handle<SoundSettingsUIComponent> soundSettings;
    Handle<QualityLevelSettingsUIComponent> qualityLevelUIComponent;
    Handle<RenderScaleSettingsUIComponent> renderScaleUIComponent;
    Handle<BuildInfoUIComponent> buildInfoComponent;
    Handle<UserInfoUIComponent> userInfoComponent;
    Core::UILocalizationId copyId;

    ORVANE_FIELDS(screenInput, fontLoader, localizationLoader, localizationProvider, diCts, toggler, fpsLock,
                  globalChat, languageUIComponent, soundSettings, qualityLevelUIComponent, renderScaleUIComponent,
                  buildInfoComponent, userInfoComponent, copyId)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::Settings
