#pragma once

namespace Orvane::Battle {

// The one way to destroy a battle entity. It lives on until the end of the next frame's initialization, so that the
// presentation and the network still see it go.
struct DestroyTombstone {};

} // namespace Orvane::Battle
