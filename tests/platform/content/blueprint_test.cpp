/*
 * Writes small blueprints, styles and scenes into the catalog as text, loads them and checks the
 * objects that come out. The fixture registers the component and record classes declared here and
 * adds shared files that the tests refer to; Make then writes a blueprint, loads it and returns a
 * copy of it. Between them the tests cover references, nesting, styles, collections, event
 * bindings, error messages, scenes and delayed copies. Many checks compare a copy with its
 * blueprint or with another copy, because references must stay within the copy they belong to.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "platform/base/math/color.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/content_exception.h"
#include "platform/content/instantiate.h"
#include "platform/content/markup/documents.h"
#include "platform/content/scene_loading.h"
#include "platform/scene/scene_event.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

enum class Mood { Calm, Angry };
ORVANE_ENUM(Mood, Calm, Angry)

struct Palette final : Asset {
    std::vector<Color> Colors;
    ORVANE_FIELDS(Colors)
};

// The common base lets a field such as a tile's icon hold either a picture or a caption, so a name
// alone can be ambiguous on an object that has both.
struct Drawn : Component {
    Color Tint = Colors::White;
    Ref<Palette> Shades;
    ORVANE_FIELDS(Tint, Shades)
};

struct Picture final : Drawn {};

struct Caption final : Drawn {
    // Markup reaches this as the attribute shout, although there is no such field. The added
    // exclamation mark proves that the method ran and that the text wasn't simply stored.
    void SetShout(const std::string& words) { text = words + '!'; }

    std::string text;
    int size = 10;
    ORVANE_FIELDS(text, size)
    ORVANE_METHODS(SetShout)
};

struct Switch final : Component {
    SceneEvent<> onPress;
    SceneEvent<int> onTurn;
    ORVANE_FIELDS(onPress, onTurn)
};

struct Tile final : Component {
    Handle<Drawn> icon;
    int count = 1;
    ORVANE_FIELDS(icon, count)
};

// The order in ORVANE_FIELDS matters: a record written as plain values, such as 2 3, fills Left
// and then Right.
struct Margins {
    float Left = 0;
    float Right = 0;
    ORVANE_FIELDS(Left, Right)
};

// A base for records held by Ref. In a list of rules the element's name picks the class to make,
// which has to derive from this one.
struct Rule : virtual Object {};

struct Sizes final : virtual Object {
    int Wide = 0;
    int High = 0;
    ORVANE_FIELDS(Wide, High)
};

struct Follow final : Rule {
    Handle<Transform> target;
    ORVANE_FIELDS(target)
};

struct Board final : Component {
    // Keeps the position as it is at this moment, which shows whether a copy is already in its
    // place when it is told of its making.
    void OnInstantiated() override { PlaceAtStart = GetTransform().Position(); }
    void Close() { ++Closed; }
    void Select(int index) { Selected = index; }

    std::vector<Handle<Tile>> tiles;
    Handle<Caption> title;
    // Takes either an object within the document or, written with an @, a blueprint as it stands.
    Handle<Tile> spare;
    AssetReference next;
    Margins margins;
    std::vector<Margins> rows;
    std::map<Mood, Handle<SceneObject>> faces;
    std::set<int> levels;
    std::optional<Mood> mood;
    std::vector<Ref<Rule>> rules;
    // Registered like the others, but a pair can't be read from markup, so setting it has to be
    // reported as a mistake.
    std::pair<int, int> opaque;
    Ref<Sizes> sizes;
    ORVANE_FIELDS(tiles, title, spare, next, margins, rows, faces, levels, mood, rules, opaque, sizes)
    ORVANE_METHODS(Close, Select)

    Vector3 PlaceAtStart;
    // Counted on each board separately, so a call that lands on the blueprint or on another copy
    // shows up.
    int Closed = 0;
    int Selected = -1;
};

// Has a field of the same name as the board, of another kind.
struct Rim final : Component {
    Margins sizes;
    ORVANE_FIELDS(sizes)
};

class Blueprints : public Testing::SceneTest {
protected:
    Blueprints() {
        // Elements are looked up by class name, so the classes have to be registered before any
        // document that names them is read.
        TypeRegistry::AddModule("blueprints", [](Module& module) {
            module.Add<Palette, Drawn, Picture, Caption, Switch, Tile, Board, Follow, Sizes, Rim>();
        });
        Write("ui/warm.asset", R"(<Palette colors="red; #ff0"/>)");
        // heading builds on body, so its size of 24 replaces 14 while the black tint comes
        // through. It also brings a component along with it.
        Write("ui/theme.styles", R"(<Styles>
            <Constant name="danger" value="#f00"/>
            <Style name="body" size="14" tint="black"/>
            <Style name="heading" style="body" size="24" with="Switch"/>
        </Styles>)");
        // The icon lies one level deeper than the tile, so references and paths to it have to
        // search below the direct children.
        Write("ui/item_tile.blueprint", R"(<Tile icon="Icon">
            <Object name="Frame"><Picture name="Icon" shades="ui/warm"/></Object>
        </Tile>)");
    }

    static void Write(std::string path, std::string text) { Catalog::Get().AddFile(std::move(path), std::move(text)); }

    // Each call overwrites the same path, so loading must notice the new text and not return the
    // earlier blueprint.
    template <class T>
    static Handle<T> Make(std::string text) {
        Write("ui/test.blueprint", std::move(text));
        return Instantiate(*Content::Load<T>("ui/test"));
    }
};

TEST_F(Blueprints, ACopyWithNestingOverridesAndBoundMethodsRefersToItself) {
    // This copy becomes the parent of the one under test. It has a title and methods of the same
    // names, so a reference or call that strayed out of the inner board would have somewhere wrong
    // to land.
    const auto first = Make<Board>(R"xml(<Board title="Title" spare="@ui/item_tile">
        <Caption name="Title">Bag</Caption>
        <Use from="ui/item_tile" as="tiles" count="5" position="3 4">
            <At path="Icon" tint="$danger"><Switch name="Added" onPress="Select(7)"/></At>
        </Use>
        <Use from="ui/item_tile" as="tiles" repeat="2"/>
        <Switch name="Exit" onPress="Board.Close; Title.SetActive(false)" onTurn="Select"/>
    </Board>)xml");
    const auto blueprint = Content::Load<Board>("ui/test");
    const auto board = Instantiate(*blueprint, {1, 0, 0}, IdentityRotation, first);
    EXPECT_EQ(board->PlaceAtStart, Vector3(1, 0, 0));

    // One tile comes from the first Use and two from the repeated one; as adds each of them to the
    // list.
    ASSERT_EQ(board->tiles.size(), 3u);
    for (const auto& tile : board->tiles) {
        EXPECT_EQ(tile->Owner().Parent(), &board->Owner());
        EXPECT_TRUE(tile->icon->Owner().IsWithin(tile->Owner()));
        EXPECT_EQ(tile->icon->Shades, Content::Load<Palette>("ui/warm"));
    }
    EXPECT_EQ(board->tiles[0]->count, 5);
    // The position given in the blueprint, 3 4, is moved by the parent board's place at 1 0.
    EXPECT_EQ(board->tiles[0]->GetTransform().Position(), Vector3(4, 4, 0));
    EXPECT_EQ(board->tiles[0]->icon->Tint, Colors::Red);
    // What is changed inside the first tile must not reach its siblings, which come from the same
    // file.
    EXPECT_EQ(board->tiles[1]->icon->Tint, Colors::White);
    // A reference with an @ is the blueprint itself and not a copy of it.
    EXPECT_EQ(board->spare, Content::Load<Tile>("ui/item_tile"));
    EXPECT_EQ(board->title->text, "Bag");

    // This switch was added inside a nested tile, yet its call finds the method on the board above
    // and passes the 7 written in the markup.
    board->tiles[0]->GetComponentInChildren<Switch>()->onPress.Emit();
    EXPECT_EQ(board->Selected, 7);
    const auto exit = board->Owner().FindChild("Exit")->GetComponent<Switch>();
    exit->onPress.Emit();
    // Select is bound without arguments here, so it takes the value that the event gives.
    exit->onTurn.Emit(2);
    EXPECT_EQ(board->Closed, 1);
    EXPECT_EQ(board->Selected, 2);
    EXPECT_FALSE(board->title->Owner().IsActiveSelf());
    // The calls must have reached only the board under test, neither the blueprint nor the outer
    // copy.
    EXPECT_EQ(blueprint->Closed + first->Closed, 0);
    EXPECT_TRUE(blueprint->title->Owner().IsActiveSelf());
}

TEST_F(Blueprints, StylesLieUnderWhatTheElementSays) {
    // Styles apply in the order named, and the element's own attributes lie on top. The black tint
    // that heading has from body gives way to that of red, which is declared inside the element
    // itself.
    const auto caption = Make<Caption>(R"(<Caption style="heading red" shout="Go" Picture.enabled="false" layer="5">
        <Style name="red" tint="$danger"><Object name="Shadow"/></Style>
        <with.Picture tint="0 0 1"/>
    </Caption>)");
    EXPECT_EQ(caption->size, 24);
    EXPECT_EQ(caption->Tint, Colors::Red);
    EXPECT_EQ(caption->text, "Go!");
    EXPECT_TRUE(caption->GetComponent<Switch>());
    // The layer set on the caption also reaches the object that the style adds.
    EXPECT_EQ(caption->Owner().FindChild("Shadow")->Layer(), 5);

    // Picture.enabled brings in one picture and with.Picture adds another rather than changing the
    // first.
    const auto pictures = caption->GetComponents<Picture>();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_FALSE(pictures[0]->IsEnabled());
    EXPECT_EQ(pictures[1]->Tint, Colors::Blue);
}

TEST_F(Blueprints, ListsMapsAndRecordsAreReadAndCopied) {
    // Shows the ways to write a value: one attribute for a whole record, a dotted one for a single
    // field, separators for sets and maps, and nested elements for lists.
    const auto board = Make<Board>(R"(<Board margins="8" margins.right="2" levels="3, 1" mood="Angry"
                                             faces="Calm: A; Angry: B/A" next="ui/item_tile">
        <set.rows><item left="1"/><item>2 3</item></set.rows>
        <set.rules><Follow target="B"/></set.rules>
        <Object name="A"/>
        <Use name="B" from="ui/item_tile"><At path="Icon" name="A"/></Use>
    </Board>)");
    // The dotted attribute changes only the right margin, so the left keeps its 8: 8 + 2 = 10.
    EXPECT_EQ(board->margins.Left + board->margins.Right, 10);
    EXPECT_THAT(board->levels, ElementsAre(1, 3));
    EXPECT_EQ(board->mood, Mood::Angry);
    EXPECT_EQ(board->next, AssetReference("ui/item_tile"));
    // The first item sets Left to 1 by name, the second sets Right to 3 by order.
    EXPECT_EQ(board->rows.at(0).Left + board->rows.at(1).Right, 4);
    EXPECT_EQ(board->faces.at(Mood::Calm), board->Owner().FindChild("A"));
    // The path B/A skips the Frame in between, and the icon is found under the name that At has
    // given it.
    EXPECT_EQ(board->faces.at(Mood::Angry), board->Owner().FindChild("B/Frame/A"));
    // The field asks for a Transform, so naming the object is enough to get that component of it.
    EXPECT_EQ(board->rules.at(0).As<Follow>()->target, &board->Owner().FindChild("B")->GetTransform());
}

TEST_F(Blueprints, ANameMeansTheNearestObjectOfThatName) {
    // Both tiles hold an object named Icon, and each must find its own. In the second the object
    // has two components that would fit, so the part after the colon names the class.
    const auto root = Make<SceneObject>(R"(<Object>
        <Tile icon="Icon"><Picture name="Icon"/></Tile>
        <Tile icon="Icon:Caption"><Picture name="Icon" with="Caption"/></Tile>
    </Object>)");
    const auto tiles = root->GetComponentsInChildren<Tile>();
    EXPECT_EQ(tiles[0]->icon, tiles[0]->GetComponentInChildren<Picture>());
    EXPECT_EQ(tiles[1]->icon, tiles[1]->GetComponentInChildren<Caption>());
}

// A Ref to a record takes its fields one by one, as a record held by value does; the record is made of the class that
// the Ref names, and a copy has its own.
TEST_F(Blueprints, ARefToARecordTakesItsFieldsOneByOne) {
    const auto board = Make<Board>(R"(<Board sizes.wide="3"><set.sizes high="4"/></Board>)");
    ASSERT_TRUE(board->sizes);
    // The attribute and the nested element fill one and the same record: had the second made a new
    // one, Wide would be 0 again.
    EXPECT_EQ(board->sizes->Wide, 3);
    EXPECT_EQ(board->sizes->High, 4);
    const auto copy = Instantiate(*board);
    EXPECT_NE(copy->sizes, board->sizes);
    EXPECT_EQ(copy->sizes->High, 4);

    // A field that the Ref's class lacks is looked for in the next component, and the Ref is left empty.
    Write("ui/framed.blueprint", R"(<Board with="Rim" sizes.left="2"/>)");
    const auto framed = Instantiate(*Content::Load<Board>("ui/framed"));
    EXPECT_FALSE(framed->sizes);
    EXPECT_EQ(framed->GetComponent<Rim>()->sizes.Left, 2);
}

// Unnamed siblings of one class share its name; a path through them is a tie only where more than one leads on (the
// mistakes below have one that is).
TEST_F(Blueprints, APathGoesOnThroughSiblingsOfOneName) {
    // Only the second picture leads on to a caption, so the path has a single end and the first
    // picture is no rival.
    const auto tile = Make<Tile>(R"(<Tile icon="Picture/Caption"><Picture/><Picture><Caption/></Picture></Tile>)");
    EXPECT_EQ(tile->icon, tile->GetComponentInChildren<Caption>());
    EXPECT_EQ(tile->Owner().FindChild("Picture/Caption").Get(), &tile->icon->Owner());
}

TEST_F(Blueprints, EveryMistakeGivesFileAndLine) {
    // Each entry pairs a faulty element with a part of the message that it must give.
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Pictur/>", "no class 'Pictur'"},
        {"<Palette/>", "not a component"},
        {"<Object Pictur.tint='red'/>", "no class 'Pictur'"},
        {"<Picture tnit='red'/>", "no field 'tnit'; Picture has [Tint, Shades]"},
        {"<Picture tint='rde'/>", "not a colour"},
        {"<Picture tint='red' tint='red'/>", "given twice"},
        {"<Tile count='many'/>", "many"},
        {"<Tile icon='Nobody'/>", "no object named 'Nobody'"},
        {"<Tile icon='.'/>", "has no Drawn"},
        {"<Tile icon='Picture'><Picture/><Picture/></Tile>", "could be"},
        {"<Tile icon='Icon'><Use from='ui/item_tile'/></Tile>", "no object named 'Icon'"},
        {"<Picture shades='ui/cold'/>", "no Palette 'ui/cold'"},
        {"<Picture shades.colors='red'/>", "an asset is shared"},
        {"<Board sizes.deep='1'/>", "no field 'sizes.deep'"},
        {"<Board next='ui/gone'/>", "no asset 'ui/gone'"},
        {"<Board opaque='1'/>", "cannot be set by data"},
        {"<Board faces='Calm: .; Calm: .'/>", "given twice"},
        {"<Board><set.rows><row/></set.rows></Board>", "<item> is expected"},
        {"<Board><set.rules><Tile/></set.rules></Board>", "not a Rule"},
        {"<Picture as='portrait'/>", "nothing above has a field 'portrait'"},
        {"<Switch onPress='Explode'/>", "no method 'Explode'"},
        {"<Switch onPress='Select'/>", "does not take what the event gives"},
        {"<Switch onPress='Close(1)'/>", "takes 0 arguments"},
        {"<Caption style='huge'/>", "no style 'huge'"},
        {"<Style name='loop' style='loop'/><Caption style='loop'/>", "uses itself"},
        {"<Caption tint='$safe'/>", "no constant '$safe'"},
        {"<Use from='ui/nothing'/>", "no .blueprint file 'ui/nothing'"},
        {"<Use from='ui/test'/>", "contains itself"},
        {"<Board spare='@ui/test'/>", "needs itself"},
        {"<Use from='ui/item_tile'><At path='Badge'/></Use>", "no 'Badge' in"},
        {"<Picture></Caption>", "mismatch"},
    };
    for (const auto& [line, message] : mistakes) {
        // The opening tag takes two lines, so the faulty element always stands on the third.
        Write("ui/test.blueprint", fmt::format("<Board\n  name='Root'>\n{0}\n</Board>", line));
        // Matches exactly one message, so a mistake must not cause others, and the files written
        // by the fixture must give none.
        EXPECT_THAT(Content::Check(), ElementsAre(AllOf(StartsWith("ui/test.blueprint:3: "), HasSubstr(message))));
    }

    Write("ui/test.blueprint", "<Caption text='a &amp;\n b'\n  size='big'/>");
    EXPECT_THAT(Content::Check(), ElementsAre(StartsWith("ui/test.blueprint:3: ")));
}

TEST_F(Blueprints, ASceneRefersAcrossItsRootsAndABrokenOneUnloadsNothing) {
    Write("scenes/town_square.scene", R"(<Scene name="Square"><Board title="Sign"/><Caption name="Sign"/></Scene>)");
    Write("scenes/ruin.scene", R"(<Scene><Board title="Sign"/></Scene>)");
    // Stands for what was open before: it has to outlive a failed load and disappear with a
    // successful one.
    const auto before = SceneObject::Create("before");

    // The title names an object that this scene lacks, so the load fails before anything is
    // unloaded.
    EXPECT_THROW(Await(LoadSceneAsync("scenes/ruin")), ContentException);
    EXPECT_TRUE(before);

    // SceneNamed finds the file town_square from TownSquare, while the loaded scene goes by the
    // name in its markup.
    const auto scene = Await(LoadSceneAsync(SceneNamed("TownSquare")));
    EXPECT_FALSE(before);
    EXPECT_EQ(Scenes::Active().Name(), "Square");
    // The sign is a root of its own, so the name was looked up beyond the board's root.
    EXPECT_EQ(Scenes::FindComponent<Board>()->title, Scenes::FindComponent<Caption>());

    Await(UnloadSceneAsync(scene));
    EXPECT_FALSE(scene || Scenes::FindComponent<Board>());
}

// Read for its shape, a blueprint or a scene has every object and component that it and what it nests place, and no
// field set, so that no asset a field names is loaded; a read after it sets the fields again.
TEST_F(Blueprints, AShapeHasTheComponentsOfWhatItNestsAndNoFieldSet) {
    Write("ui/test.blueprint", R"(<Board title="Title"><Caption name="Title">Bag</Caption>
        <Use from="ui/item_tile"><At path="Icon"><with.Switch/></At></Use>
    </Board>)");
    Write("scenes/shelf.scene", R"(<Scene><Use from="ui/item_tile" count="3"/></Scene>)");

    // The result is held in a variable because the handles below point into its roots.
    const Markup::SceneContents blueprint = Markup::ReadShape(Catalog::Get().Require("ui/test", ".blueprint"));
    ASSERT_EQ(blueprint.Roots.size(), 1u);
    const Handle<Board> board = blueprint.Roots[0]->GetComponent<Board>();
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->title);
    EXPECT_EQ(board->GetComponentInChildren<Caption>()->text, "");
    const Handle<Picture> icon = board->GetComponentInChildren<Picture>();
    ASSERT_TRUE(icon) << "the nested tile's icon is missing";
    EXPECT_TRUE(icon->GetComponent<Switch>()) << "what the blueprint adds to the nested icon is missing";
    EXPECT_FALSE(icon->Shades) << "the icon's palette was loaded";

    const Markup::SceneContents scene = Markup::ReadShape(Catalog::Get().Require("scenes/shelf", ".scene"));
    ASSERT_EQ(scene.Roots.size(), 1u);
    const Handle<Tile> tile = scene.Roots[0]->GetComponent<Tile>();
    ASSERT_TRUE(tile);
    // The markup gives a count of 3, so 1 is the default of the class.
    EXPECT_EQ(tile->count, 1);
    EXPECT_FALSE(tile->icon);

    // A shape must not be kept as the loaded blueprint, or this would find an empty title.
    EXPECT_EQ(Content::Load<Board>("ui/test")->title->text, "Bag");
}

TEST_F(Blueprints, CopiesAreMadeLaterUnlessTheParentIsGone) {
    const auto tile = Content::Load<Tile>("ui/item_tile");
    const auto parent = SceneObject::Create("parent");
    EXPECT_EQ(Await(InstantiateAsync(*tile, parent, 3)).size(), 3u);
    EXPECT_EQ(parent->ChildCount(), 3);

    // The copy isn't made during the call, which leaves time to destroy the parent first. Waiting
    // then ends in a cancellation instead of a copy without its parent.
    const auto late = InstantiateAsync(*tile, parent);
    parent->DestroyNow();
    EXPECT_THROW(Await(late), OperationCanceledException);
}

} // namespace
} // namespace Orvane
