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

// What keeps a player from seeing the item in the shown tiles below `root` that are under `smallerThan` units across:
// a picture that takes less than `share` of its tile ("PICTURE takes 31 % of its tile"), and each of the tile's marks
// (level, stars, tier, stats, wear, lock, kind) that lies on its picture ("MARK covers PICTURE"). A count, which says
// how many the player gets, may stand on it.
std::vector<std::string> FindCrowdedSmallTiles(const SceneObject& root, float smallerThan, float share);

} // namespace Orvane::Testing
