#pragma once

#include "core/ids/ids.h"
#include "platform/base/callback.h"

namespace Orvane::Model {

enum class AdFailReason { DisplayFailed, Hidden, LoadingFailed };
ORVANE_ENUM(AdFailReason, DisplayFailed, Hidden, LoadingFailed)

class IAdsProviderService : public virtual Object {
public:
    virtual bool IsAdsEnabled() const = 0;
    // Something that offers the placement's ad came on screen, or left it.
    virtual void AdWatchingRequest(Core::AdConfigId id, bool subscribed) = 0;
    // For an available placement. Unless the provider is ready, nothing happens and neither callback is called.
    virtual void ShowAd(Core::AdConfigId id, Callback<void()> successCallback,
                        Callback<void(AdFailReason)> failCallback) = 0;
};

} // namespace Orvane::Model
