/*
 * Shows one image for each icon in its state and keeps no internal state of its own; the container
 * base supplies the views, and ContentImage does the loading.
 */
#pragma once

#include "platform/base/types/described_once.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/images/content_image.h"

namespace Orvane::UI {

struct ContentIconsContainerCurrentState {
    SharedList<AssetReference> Icons;
};

// A list of icons.
class ContentIconsContainerUIComponent final
    : public ContainerUIComponent<ContentIconsContainerCurrentState, None, ContentImage> {
    void OnStateChanges() override;
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::ContentIconsContainerUIComponent)
