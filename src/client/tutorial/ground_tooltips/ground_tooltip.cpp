#include "client/tutorial/ground_tooltips/ground_tooltip.h"

#include "platform/canvas/text.h"

namespace Orvane::Client::Tutorial {

void GroundTooltip::SetText(std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace Orvane::Client::Tutorial
