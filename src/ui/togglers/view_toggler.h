#pragma once

#include "platform/scene/component.h"

namespace Orvane::UI {

// Shows and hides a piece of a screen, so that its owner need not know whether that fades, plays or just switches.
class ViewToggler : public Component {
public:
    // With its transition.
    virtual void SetVisible(bool isVisible) = 0;
    // At once, for most kinds.
    virtual void ForceSetVisible(bool isVisible) { SetVisible(isVisible); }
    virtual bool IsVisible() const = 0;

private:
    Type RequiredTransform() const override;

    ORVANE_METHODS(SetVisible, ForceSetVisible)
};

} // namespace Orvane::UI
