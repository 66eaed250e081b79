#pragma once

#include <string_view>

namespace Orvane::Client::Tutorial {

// The shader of the overlay's dark layer: its colour everywhere but in the selection, which is open and framed in gold.
// It reads the properties that the step screen writes (TutorialStepUIComponent) and the image's uv as the place in the
// root, so its image fills the root and has no sprite. The overlay names it through the material
// "ui/tutorial/selection".
constexpr std::string_view TutorialSelectionShaderName = "Orvane/TutorialSelection";

// Defines the shader once for the process; the folder's registration calls it before any content is loaded.
void DefineTutorialSelectionShader();

} // namespace Orvane::Client::Tutorial
