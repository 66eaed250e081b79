#pragma once

#include <optional>
#include <vector>

#include "client/tutorial/tutorial_ui_utils.h"
#include "platform/base/math/rect.h"
#include "platform/canvas/declarations.h"

namespace Orvane {
class SceneObject;
}

// What a tutorial step's box, finger and invitation keep off: the words that the screens under the overlay show, and
// the screen that holds a step's target.
namespace Orvane::Client::Tutorial {

// The box of the drawn characters of a text in the space of `root` with its centre as the origin; none for a text that
// shows nothing, faded out, switched off or empty.
std::optional<Rect> InkOf(Canvas::Text& text, const Canvas::RectTransform& root);

// The words that `screen` shows into `words`, each with what it costs to cover: the target's own words and the counts
// it shows are kept, a word that touches the target names it and costs most, a button's word more than a caption.
// Its controls other than the target's, such as an icon's button, are read as words too. The words of a screen other
// than the target's, which only show round it, cost half.
void CollectWords(const SceneObject& screen, const Canvas::RectTransform& root, const Canvas::RectTransform& target,
                  const SceneObject* skipped, std::vector<TutorialUIUtils::Word>& words);

// The screens drawn under the overlay other than the target's: with no window open they show round the target's,
// and their words, such as the HUD's counters, are read as well.
void CollectWordsRound(const SceneObject& targetsScreen, const SceneObject& overlay, const Canvas::RectTransform& root,
                       const Canvas::RectTransform& target, std::vector<TutorialUIUtils::Word>& words);

// With a window open, the other screens under the canvas of the target's that show with it, as the class screens over
// their background with its tabs, are read as well, at the cost of those round the target. The hidden ones, such as
// the faded HUD, show no words.
void CollectWordsShownWith(const SceneObject& targetsScreen, const Canvas::RectTransform& root,
                           const Canvas::RectTransform& target, std::vector<TutorialUIUtils::Word>& words);

// The screen that holds a step's target: the outermost root of the screens above it, or with none its highest object,
// short of what holds the overlay itself. Its words are what the step's box and finger keep off.
const SceneObject& ScreenOf(const SceneObject& target, const SceneObject& overlay);

} // namespace Orvane::Client::Tutorial
