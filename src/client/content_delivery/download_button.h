#pragma once

#include "model/content_delivery/download_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "ui/core/ui_component.h"

namespace Orvane::Animation {
class Animator;
}

namespace Orvane::Client::ContentDelivery {

struct DownloadButtonCurrentState {
    Action OnClick;
    Snapshot<Model::DownloadState> DownloadState;
};

// A small button with the progress of a running download, and a mark when the last one failed.
class DownloadButtonUIComponent final : public UI::UIComponent<DownloadButtonCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<Canvas::Button> button;
    Handle<SceneObject> errorObject;
    Handle<Canvas::Image> progress;
    Handle<Animation::Animator> downloadAnimator;

    ORVANE_FIELDS(root, button, errorObject, progress, downloadAnimator)
};

namespace DownloadUtils {

// What a screen calls whenever its snapshot of the download changes: the button shows only while a download runs or
// after one failed, and keeps its state while hidden.
void Update(DownloadButtonUIComponent& downloadButton, const Snapshot<Model::DownloadState>& snapshot);

} // namespace DownloadUtils
} // namespace Orvane::Client::ContentDelivery
