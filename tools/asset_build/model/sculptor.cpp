/*
 * Carries out the lines of one model and collects painted faces on its bones. ReadLines works out
 * the placements of a line and hands a fresh copy of it to ReadLine for each; groups, patterns and
 * bones lead back to ReadLines with a changed Brush, while shapes end in AddShape. Brushes are
 * passed down and never back, so a line cannot affect its neighbours through them. What the lines
 * do share is the list of bones, which only grows, and the random numbers, so the order of the
 * lines matters.
 */
#include "asset_build/model/sculptor.h"

#include <algorithm>
#include <optional>

#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "platform/base/random/random.h"
#include "platform/base/text/strings.h"

namespace Orvane::AssetBuild {

namespace {

constexpr int DeepestUse = 16;
const Matrix4 Mirror = ComposeMatrix(Vector3(0), IdentityRotation, {-1, 1, 1});

// "1,2,3", or one number for every axis.
template <class Vector>
Vector VectorOf(std::string_view word) {
    const auto numbers = Split(word, ',');
    if (numbers.size() != 1 && numbers.size() != Vector::length()) {
        throw FormatException("'{0}' is not {1} numbers", word, Vector::length());
    }
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        // The remainder repeats a lone number: "2" gives 2,2,2, while "1,2,3" is taken axis by
        // axis.
        vector[axis] = NumberOfWord(numbers[axis % numbers.size()]);
    }
    return vector;
}

template <class Vector>
Vector VectorOption(Outline& line, std::string_view key, float absent) {
    const auto word = line.Option(key);
    return word ? VectorOf<Vector>(*word) : Vector(absent);
}

std::vector<Vector2> ReadPoints(Outline& line, std::size_t least) {
    std::vector<Vector2> points;
    // Goes on asking below `least` even when the words have run out, so Next has to deal with the
    // missing point; above it, every word left is a point.
    while (points.size() < least || line.HasWords()) {
        points.push_back(VectorOf<Vector2>(line.Next("a point")));
    }
    return points;
}

Solid ReadSolid(std::string_view kind, Outline& line) {
    // At least 3, as fewer enclose nothing, and with 2 Lathe would divide by the cosine of a
    // quarter turn, which is about 0.
    const auto sides = [&](float absent) { return Max(3, RoundToInt(line.NumberOption("sides", absent))); };
    if (kind == "box") {
        const auto top = VectorOption<Vector2>(line, "top", 1);
        const float bevel = line.NumberOption("bevel", 0);
        return Box(VectorOf<Vector3>(line.Next("a size")), top, bevel);
    }
    if (kind == "ball") {
        const int count = sides(6);
        return Ball(NumberOfWord(line.Next("a radius")), count);
    }
    if (kind == "lathe") {
        const int count = sides(6);
        return Lathe(ReadPoints(line, 2), count);
    }
    if (kind == "rod") {
        // Words are read into locals one by one, because C++ does not fix the order in which the
        // arguments of a call are evaluated.
        const int count = sides(4);
        const auto radii = VectorOf<Vector2>(line.Next("a radius"));
        const auto from = VectorOf<Vector3>(line.Next("a start"));
        return Rod(from, VectorOf<Vector3>(line.Next("an end")), radii.x, radii.y, count);
    }
    if (kind == "slab") {
        const bool isRidged = line.Flag("ridged");
        const float thickness = NumberOfWord(line.Next("a thickness"));
        return Slab(ReadPoints(line, 3), thickness, isRidged);
    }
    throw FormatException("'{0}' is no shape", kind);
}

// What a line inherits from the lines that it stands under.
struct Brush {
    // From the shape's own space to that of the bone in `Bone`, not to that of the model.
    Matrix4 Placement{1};
    int Bone = 0;
    // Colours that a `use` has replaced or filled in.
    std::map<std::string, Color> Colors;
    // How many patterns are being used inside one another here, not how many were used in all.
    int Depth = 0;
};

class Sculptor {
public:
    Sculptor(Sculpture& sculpture, const Library& library) : bones(sculpture.Bones), library(library) {}

    void ReadLines(Outline& parent, const Brush& brush) {
        parent.ReadChildren([&](Outline& line) {
            for (const Matrix4& placement : ReadPlacements(line)) {
                // Reading a line uses it up, so each placement needs a copy of its own. With a
                // repeat of 0 there is none, and the line is dropped unread.
                Outline copy = line;
                Brush placed = brush;
                // Multiplied on the right, so the line's own placement is measured in the space of
                // the line above it.
                placed.Placement *= placement;
                ReadLine(copy, placed);
                copy.End();
            }
            line = Outline();
        });
    }

private:
    // One for each copy that the line asks for.
    static std::vector<Matrix4> ReadPlacements(Outline& line) {
        const Matrix4 own = ComposeMatrix(VectorOption<Vector3>(line, "at", 0),
                                          RotationFromEuler(VectorOption<Vector3>(line, "turn", 0)),
                                          VectorOption<Vector3>(line, "scale", 1));
        const Matrix4 step = ComposeMatrix(VectorOption<Vector3>(line, "step", 0),
                                           RotationFromEuler(VectorOption<Vector3>(line, "spin", 0)), Vector3(1));
        const int repeats = RoundToInt(line.NumberOption("repeat", 1));
        const bool mirrors = line.Flag("mirror");

        std::vector<Matrix4> placements;
        Matrix4 placement = own;
        // The step is applied on the left, so it moves and spins about the parent's origin, not
        // the copy's own. At 2,0,0 with a step of 0,1,0 and a repeat of 3, the copies stand at
        // 2,0,0, then 2,1,0, then 2,2,0. With a quarter turn of spin about y instead, they would
        // stand in a circle around the y axis.
        for (int copy = 0; copy < repeats; ++copy, placement = step * placement) {
            placements.push_back(placement);
            if (mirrors) {
                // Mirrored after the steps, across the parent's x = 0, so a repeat of 3 gives 6
                // placements.
                placements.push_back(Mirror * placement);
            }
        }
        return placements;
    }

    void ReadLine(Outline& line, const Brush& brush) {
        const std::string kind = line.Next("a shape");
        if (kind == "group") {
            ReadLines(line, brush);
        } else if (kind == "use") {
            UsePattern(line, brush);
        } else if (kind == "bone") {
            AddBone(line, brush);
        } else if (kind == "on") {
            // The placement is kept whole, position included, and from here on counts from the
            // bone that was found.
            ReadOnBone(line, FindBone(line.Next("a bone")), brush);
        } else if (kind == "both") {
            ReadOnBothSides(line, brush);
        } else {
            AddShape(kind, line, brush);
        }
    }

    void UsePattern(Outline& line, const Brush& brush) {
        const std::string name = line.Next("a pattern");
        const auto found = library.Patterns.find(name);
        // A pattern that uses itself would never end, so the seventeenth level of nesting is
        // refused.
        if (found == library.Patterns.end() || brush.Depth == DeepestUse) {
            throw FormatException("There is no pattern '{0}', or it uses itself", name);
        }
        Brush inner = brush;
        ++inner.Depth;
        for (const std::string& word : line.Rest()) {
            const auto sides = Split(word, '=');
            if (sides.size() != 2) {
                throw FormatException("'{0}' is not COLOUR=COLOUR", word);
            }
            // Looked up in the outer brush, not in the one being filled, so "red=blue blue=red"
            // swaps the two. Colours replaced further out stay in force inside, as `inner` began
            // as a copy.
            inner.Colors[std::string(sides[0])] = FindColor(std::string(sides[1]), brush);
        }
        Outline pattern = found->second;
        ReadLines(pattern, inner);
    }

    // Bones keep the axes of the model, so what is on one keeps the turn and scale and starts from the bone.
    void AddBone(Outline& line, Brush brush) {
        // The position so far becomes the bone's offset from its parent. A bone at 1,0,0 in a
        // group at 0,2,0 gets 1,2,0, and the next line clears the position, or its shapes would be
        // moved twice. Being added at the end also keeps each bone behind its parent.
        bones.push_back({line.Next("a name"), brush.Bone, Vector3(brush.Placement[3])});
        brush.Placement[3] = {0, 0, 0, 1};
        ReadOnBone(line, static_cast<int>(bones.size()) - 1, brush);
    }

    void ReadOnBone(Outline& line, int bone, Brush brush) {
        brush.Bone = bone;
        ReadLines(line, brush);
    }

    void ReadOnBothSides(Outline& line, Brush brush) {
        const std::string name = line.Next("a bone");
        // Copied after the name is taken and before the children are read, so that both sides
        // carry out the same lines. "both Arm" needs RightArm and LeftArm to exist already; the
        // right takes the lines as written and the left takes them mirrored.
        Outline right = line;
        ReadOnBone(right, FindBone("Right" + name), brush);
        brush.Placement = Mirror * brush.Placement;
        ReadOnBone(line, FindBone("Left" + name), brush);
    }

    void AddShape(std::string_view kind, Outline& line, const Brush& brush) {
        const bool glows = line.Flag("glow");
        const float roughness = line.NumberOption("rough", 0);
        const float variation = line.NumberOption("vary", 0);
        const Color paint = FindColor(line.Next("a colour"), brush);
        Solid solid = ReadSolid(kind, line);
        // Done before placing, so the amount scales with the shape, and every copy of it gets the
        // same dents.
        Roughen(solid, roughness);

        for (Face& face : solid) {
            for (Vector3& corner : face) {
                corner = Vector3(brush.Placement * Vector4(corner, 1));
            }
            // A mirror or a negative scale turns the corners anticlockwise, so they are reversed
            // to run clockwise again. Two mirrors cancel out, and the determinant is positive.
            if (glm::determinant(brush.Placement) < 0) {
                std::ranges::reverse(face);
            }
            // Only ever darkens: a variation of 0.2 gives shades from 0.8 to 1. Each face draws
            // its own, so copies of a shape differ. Alpha is put back, whatever the shade did to
            // it.
            const float shade = 1 - random.NextFloat(0, variation);
            bones[brush.Bone].Faces.push_back({std::move(face), (paint * shade).WithAlpha(paint.a), glows});
        }
    }

    int FindBone(const std::string& name) const {
        // The first bone of that name is taken if several share it. The model's own name finds the
        // first bone.
        const auto bone = std::ranges::find(bones, name, &Bone::Name);
        if (bone == bones.end()) {
            throw FormatException("There is no bone '{0}'", name);
        }
        return static_cast<int>(bone - bones.begin());
    }

    Color FindColor(const std::string& word, const Brush& brush) const {
        // The brush comes first, so that a `use` can replace a colour of the library; a name in
        // either hides a written colour that is spelled the same.
        for (const auto* colors : {&brush.Colors, &library.Colors}) {
            if (const auto named = colors->find(word); named != colors->end()) {
                return named->second;
            }
        }
        if (const std::optional<Color> written = Color::TryParse(word)) {
            return *written;
        }
        throw FormatException("'{0}' is no colour", word);
    }

    // Bones are referred to by index, since adding one may move the others in memory.
    std::vector<Bone>& bones;
    const Library& library;
    // A fixed seed, so the same description gives the same shades each time.
    Random random{1};
};

} // namespace

Sculpture Sculpt(std::string name, Rigging rig, Outline& description, const Library& library) {
    // The first bone has to be there before any line is read, because an empty brush paints on
    // bone 0.
    Sculpture sculpture{rig, {Bone{std::move(name)}}};
    Sculptor(sculpture, library).ReadLines(description, {});
    return sculpture;
}

} // namespace Orvane::AssetBuild
