/*
 * Sets built models out on a grid, poses the figures with clips, photographs them and checks the
 * pictures. A model is put at the next free place and Advance then records that place, so models
 * placed without an Advance between them share a spot. The grid settings are read at each
 * placement and again when the camera is aimed, so a test sets them first. TakePicture comes last,
 * since it frames and checks the recorded places. The chest test instead aims a camera of its own
 * and measures heights in the picture.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/clip_player.h"
#include "platform/animation/module.h"
#include "platform/base/file.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/device/data_folders.h"
#include "platform/render/module.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "support/built_assets/built_assets.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Testing {
namespace {

// PlacePlayer hangs the weapon on the first part alone, so Parts must begin with one whose
// skeleton has a bone named as in Hand, or the figure holds nothing. An empty list places no
// model, yet still uses up a place.
struct Outfit {
    std::vector<std::string> Parts;
    std::string Weapon;
    std::string Hand = "RightHand";
};

const Outfit Warden{
    {"head_male", "beard", "iron_helm", "iron_cuirass_male", "iron_gloves", "iron_greaves", "iron_boots"},
    "iron_sword"};
const Outfit Ranger{
    {"head_female", "leather_hood", "leather_jerkin_female", "leather_gloves", "leather_pants", "leather_boots"},
    "hunting_bow",
    "LeftHand"};
const Outfit Mystic{{"head_female", "hair_female", "dusk_hat", "dusk_robe_female", "hands", "breeches", "shoes"},
                    "oak_staff"};
const Outfit Villager{{"head_male", "hair_male", "shirt_male", "hands", "breeches", "shoes"}, "pickaxe"};

class SampleModels : public SceneTest {
protected:
    SampleModels() {
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
        MountBuiltAssets();
        // The margins and the threshold in TakePicture are plain pixel counts, so they depend on
        // this size.
        Render::Screen::SetSize(1600, 900);
        AddBox({0, -0.53f, 0}, {90, 1, 90}, Color(0.27f, 0.26f, 0.36f));
    }

    // The next place on a grid, facing the camera and a little to the side.
    Handle<SceneObject> Place(const std::string& model, float scale = 1) {
        // The place is read here but not taken: until Advance runs, a second call puts its model
        // on the same spot, which is how the parts of a player come together.
        const auto object = Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("models/" + model)),
                                        NextPlace(), RotationFromEuler({0, heading, 0}));
        object->GetTransform().SetLocalScale(Vector3(scale));
        return object;
    }

    // The clip is named with its set, as in "beast#Idle", whereas PlacePlayer puts "upright#"
    // before the name itself.
    void PlaceUnit(const std::string& model, const std::string& clip, float time = 0, float scale = 1) {
        Pose(*Place("units/" + model, scale), clip, time);
        Advance();
    }

    // Each part keeps a skeleton of its own here; the game merges them.
    void PlacePlayer(const Outfit& outfit, const std::string& clip, float time = 0) {
        for (const std::string& name : outfit.Parts) {
            const auto part = Place("player/" + name);
            for (const Handle<Transform>& bone : part->GetComponentsInChildren<Transform>()) {
                bone->SetLocalScale(Vector3(1));
                // Each part has its own skeleton, so without the check for the first part a weapon
                // would hang from the hand bone of others too.
                if (name == outfit.Parts.front() && bone->Owner().Name() == outfit.Hand) {
                    Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("models/gear/" + outfit.Weapon)),
                                bone);
                }
            }
            // The same clip at the same time on each part keeps their separate skeletons in step.
            Pose(*part, "upright#" + clip, time);
        }
        Advance();
    }

    void Advance() { places.push_back(NextPlace()); }

    // Leaves the next place empty, so that long figures keep apart.
    void Skip() { ++skipped; }

    // Fails for a place at which nothing is to be seen.
    void TakePicture(const std::string& name, const Vector3& viewpoint) {
        // At least one place must have been recorded, since front and back of an empty list are
        // undefined.
        const Vector3 middle = (places.front() + places.back()) / 2.0f + Axis::Up;
        // The sideways aim comes from the width of a full row and not from the recorded places, so
        // a short last row does not shift it: 5 columns 2.4 apart give 2.4 * 4 / 2 = 4.8.
        const Vector3 target(spacing.x * static_cast<float>(columns - 1) / 2, middle.y, middle.z);
        const auto camera = AddCamera(target + viewpoint, target, 20);
        StepFrame();
        const Picture picture = Picture::Take("content/" + name);
        // The corner must show bare ground, for it is the colour that the figures are told apart
        // from.
        const Color ground = picture.At({2, 2});
        for (const Vector3& place : places) {
            // A place marks a figure's feet, so the 80 by 80 pixel square reaches further up than
            // down. More than 50 of its 6400 pixels must differ from the ground. Skipped places
            // are not in the list and so are not checked.
            const Vector2 point = camera->WorldToScreen(place);
            const auto isDrawn = [&](const Color& color) { return !AreNear(color, ground); };
            EXPECT_GT(picture.Count(isDrawn, Rect::FromCorners(point - 30.0f, point + 50.0f)), 50) << place.x;
        }
    }

    int columns = 5;
    Vector2 spacing{2.4f, 4};
    float heading = 150;

private:
    Vector3 NextPlace() const {
        // Skipped places count towards the index but are not recorded. With 5 columns and the
        // default spacing, index 7 is row 1, column 2, at (4.8, 0, -4): later rows come nearer to
        // a camera that stands at negative z.
        const auto index = static_cast<int>(places.size()) + skipped;
        const int row = index / columns;
        return {spacing.x * static_cast<float>(index % columns), 0, -spacing.y * static_cast<float>(row)};
    }

    static void Pose(SceneObject& figure, const std::string& clip, float time) {
        const auto player = figure.AddComponent<Animation::ClipPlayer>();
        player->PlayClip(Content::Load<Animation::Clip>(AssetReference::Parse("clips/" + clip)), time);
    }

    std::vector<Vector3> places;
    int skipped = 0;
};

TEST_F(SampleModels, TheFigures) {
    PlaceUnit("skeleton", "upright#CombatIdle");
    PlaceUnit("wolf", "beast#Idle");
    PlaceUnit("golem", "upright#Idle", 0, 1.7f);
    PlaceUnit("cultist", "upright#CombatIdle");
    PlaceUnit("fox", "beast#Idle", 0, 0.67f);
    for (const Outfit& outfit : {Warden, Ranger, Mystic, Villager}) {
        PlacePlayer(outfit, "Idle");
    }
    PlacePlayer({{"head_female", "hair_female", "shirt_female", "hands", "breeches", "shoes"}, "ember_sword"}, "Idle");
    TakePicture("figures", {0, 11, -18});
}

TEST_F(SampleModels, TheClips) {
    columns = 7;
    spacing = {2.4f, 4};
    heading = 115;
    for (const auto& [clip, time] : std::vector<std::pair<std::string, float>>{{"Run", 0},
                                                                               {"Run", 0.25f},
                                                                               {"Slash", 0.25f},
                                                                               {"Slash", 0.39f},
                                                                               {"Slash", 0.52f},
                                                                               {"Smash", 0.27f},
                                                                               {"Smash", 0.4f},
                                                                               {"Whirl", 0.3f},
                                                                               {"Rush", 0.5f},
                                                                               {"Salute", 0.5f},
                                                                               {"Interact", 0},
                                                                               {"Drink", 0.5f},
                                                                               {"Stunned", 0},
                                                                               {"Crawl", 0},
                                                                               {"DieBackward", 1},
                                                                               {"DieForward", 1}}) {
        PlacePlayer(Warden, clip, time);
    }
    PlacePlayer(Ranger, "Shoot", 0.36f);
    PlacePlayer(Ranger, "Run");
    PlacePlayer(Mystic, "Cast", 0.45f);
    PlacePlayer(Mystic, "Invoke", 0.5f);
    PlacePlayer(Mystic, "CombatIdle");
    // The 16 warden clips and 5 others fill three rows of 7, so the wolves start a fourth at index
    // 21. The skip after each puts them at 21, 23, 25 and 27, in columns 0, 2, 4 and 6.
    for (const auto& [clip, time] : std::vector<std::pair<std::string, float>>{
             {"beast#Run", 0}, {"beast#Run", 0.5f}, {"beast#Bite", 0.35f}, {"beast#Die", 1}}) {
        PlaceUnit("wolf", clip, time);
        Skip();
    }
    TakePicture("clips", {0, 18, -30});
}

TEST_F(SampleModels, TheKit) {
    columns = 10;
    spacing = {3.8f, 4.8f};
    heading = 160;
    for (const Path& file : File::ListFiles(DataFolders::ReadOnly() / "assets/models/kit")) {
        // The ground beyond a location lies under all of it and far past it: here it would cover the rest.
        if (file.stem().string().starts_with("beyond_")) {
            continue;
        }
        Place("kit/" + file.stem().string());
        Advance();
    }
    TakePicture("kit", {0, 50, -50});
}

// The chest at the end of a location, its lid swung open as its animator leaves it, stands beside a warden as a chest
// does: seen from the side, the top of its lid stays under the warden's chin.
TEST_F(SampleModels, AnOpenedFinalChestStandsLowBesideAWarden) {
    PlacePlayer(Warden, "Idle");
    // Changed after the warden is placed, so that the chest alone is turned side on.
    heading = 90;
    const Handle<SceneObject> chest = Place("kit/final_chest");
    Advance();
    for (const Handle<Transform>& bone : chest->GetComponentsInChildren<Transform>()) {
        if (bone->Owner().Name() == "Lid") {
            bone->SetLocalRotation(RotationFromEuler({-105, 0, 0}));
        }
    }
    // The first place of the grid, so the warden must be placed before the chest, which then
    // stands at x 2.4.
    const Vector3 warden{0, 0, 0};
    const Vector3 chestAt = chest->GetTransform().Position();
    // The camera stands at the height of its target and so looks level, which leaves sky behind
    // whatever rises above the ground.
    const Vector3 middle = (warden + chestAt) / 2.0f + Vector3(0, 0.3f, 0);
    const auto camera = AddCamera(middle + Vector3(0, 0, -14), middle, 20);
    StepFrame();
    const Picture picture = Picture::Take("content/final_chest_open_by_a_warden");
    const Color sky = picture.At({2, static_cast<float>(Render::Screen::Height() - 3)});
    // The height in metres of the highest point drawn over the sky within a metre and a half of `at`.
    const auto heightAt = [&](const Vector3& at) {
        const float left = camera->WorldToScreen(at - Vector3(1.5f, 0, 0)).x;
        const float right = camera->WorldToScreen(at + Vector3(1.5f, 0, 0)).x;
        // Stays -1 until a row differs from the sky, which also ends the downward scan at the
        // highest such row.
        float top = -1;
        for (int y = Render::Screen::Height() - 1; y >= 0 && top < 0; --y) {
            for (float x = left; x <= right; x += 1) {
                if (!AreNear(picture.At({x, static_cast<float>(y)}), sky)) {
                    top = static_cast<float>(y);
                    break;
                }
            }
        }
        // Halves the range from 0 to 4 m until a point that high over `at` projects onto the row
        // found. If 2 m falls below that row, the search goes on between 2 and 4. Anything taller
        // is reported as about 4 m.
        float low = 0;
        float high = 4;
        for (int step = 0; step < 30; ++step) {
            const float height = (low + high) / 2;
            (camera->WorldToScreen(at + Vector3(0, height, 0)).y < top ? low : high) = height;
        }
        return low;
    };
    // The bottom of the warden's head, where the neck ends: the sword held up reaches far over the helm.
    float chin = 0;
    for (const Handle<SceneObject>& placed : Scenes::Active().Roots()) {
        for (const Handle<Transform>& bone : placed->GetComponentsInChildren<Transform>()) {
            // The parts are separate roots with skeletons of their own, so several heads may match
            // and the highest counts. The limit of 1 m keeps to the warden, as the chest is 2.4 m
            // away.
            if (bone->Owner().Name() == "Head" && std::abs(bone->Position().x - warden.x) < 1) {
                chin = std::max(chin, bone->Position().y);
            }
        }
    }
    const float chestHeight = heightAt(chestAt);
    EXPECT_GT(chin, 1.2f) << "the warden has no head";
    EXPECT_GT(heightAt(warden), chin) << "the warden is not drawn whole";
    // The ground differs from the sky as well, so without a chest the scan would still stop at its
    // far edge. Seen from a level camera 0.3 m up, that edge lies below 0.3 m, and 0.5 m tells a
    // chest from it.
    EXPECT_GT(chestHeight, 0.5f) << "the chest is not drawn";
    EXPECT_LE(chestHeight, chin) << "the opened chest stands " << chestHeight
                                 << " m high beside a warden whose head begins at " << chin << " m";
}

} // namespace
} // namespace Orvane::Testing
