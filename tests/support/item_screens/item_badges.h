#pragma once

#include <string>
#include <vector>

namespace Orvane {
class SceneObject;
}

namespace Orvane::Testing {

// What a player would find hidden in the shown item tiles below `root`: each badge of a tile's top row (its level, its
// stars, its tier) that lies over the tile's picture, said as "BADGE covers PICTURE".
std::vector<std::string> FindBadgesOverPictures(const SceneObject& root);

} // namespace Orvane::Testing
