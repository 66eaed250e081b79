#pragma once

#include "platform/base/math/rect.h"
#include "ui/layout/notice_keep_out.h"

namespace Orvane::Battle {

class VFXEffect;

// The warning of a foe's blow that lands on the ground round it, such as the disc that spreads over a slam's reach as
// it winds up: while the effect plays, the short notices of the screens keep off the whole reach on the screen, not
// only what the disc has covered yet, so that a note said at that moment does not hide where the blow will land.
class DangerWarningKeepOut final : public UI::DangerKeepOut {
public:
    Rect ShownBox() const override;

private:
    void OnEnabled() override;

    Handle<VFXEffect> effect;
};

} // namespace Orvane::Battle
