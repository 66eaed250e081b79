#pragma once

#include <optional>

#include "configuration/localization/localization_provider.h"
#include "model/content_delivery/download_state.h"
#include "platform/base/math/vector.h"
#include "platform/canvas/text.h"
#include "ui/core/root_ui_component.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::ContentDelivery {

class DownloadButtonUIComponent;

// What the info tooltip shows of a download: the live state, so that the tooltip follows its progress.
struct DownloadTooltipData final : UI::ITooltipData {
    explicit DownloadTooltipData(Ref<Model::DownloadState> state) : DownloadState(std::move(state)) {}

    Ref<Model::DownloadState> DownloadState;
};

namespace ClientInfoTooltipUtils {

// The last failure again, when there is one; otherwise the speed and size of the download, next to the button.
void ShowDownloadInfoOrLastErrorMessage(IStore& store, const DownloadButtonUIComponent* downloadButton,
                                        const Vector3& offset);

} // namespace ClientInfoTooltipUtils

struct DownloadInfoTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltip;
};

struct DownloadInfoTooltipInternalState {
    float UpdateTime = 0;
    float Progress = 0;
    Ref<DownloadTooltipData> TooltipData;
    bool IsActive = false;
};

// The speed of the running download and how much of it has come.
class DownloadInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<DownloadInfoTooltipCurrentState, DownloadInfoTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    const Model::DownloadState* Download() const;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<SceneObject> root;
    Handle<Canvas::Text> speedText;
    Handle<Canvas::Text> progressText;
    Core::UILocalizationId speedFormat;
    Core::UILocalizationId progressFormat;

    ORVANE_FIELDS(localizationProvider, root, speedText, progressText, speedFormat, progressFormat)
};

} // namespace Orvane::Client::ContentDelivery
