#pragma once

#include "platform/render/sprite.h"

namespace Orvane::Render {

// Makes a sprite of a picture. A small one goes onto a page that it shares with those loaded around the same time, so
// that a screen full of icons needs few textures. A page goes with the last of its sprites, and the room of a sprite
// that has gone is taken again before a new page is begun.
Ref<Sprite> PackSprite(Bitmap picture);

} // namespace Orvane::Render
