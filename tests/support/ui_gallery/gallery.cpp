/*
 * Builds a screen of the common widgets over one small state and a clock that stands still. Data
 * runs in a circle: a widget's callback dispatches a GalleryEditedEvent, the event changes
 * GalleryState, and OnStateChanges hands the new values back to the widgets. What does not depend
 * on the state is set once, in OnCreate. Prepare has to run before Open, since it registers the
 * types and mounts the content that Open loads.
 */
#include "support/ui_gallery/gallery.h"

#include "platform/animation/module.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/drawing/canvas_shader.h"
#include "platform/canvas/module.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/mesh.h"
#include "platform/render/module.h"
#include "ui/buttons/buttons.h"
#include "ui/core/root_ui_component.h"
#include "ui/drag_and_drop/drag_and_drop_cell.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/drop_down/drop_down_ui_component.h"
#include "ui/fly/fly_ui_elements.h"
#include "ui/images/content_icons_container.h"
#include "ui/images/portraits.h"
#include "ui/images/rank_preview.h"
#include "ui/module.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/progress/indicators.h"
#include "ui/progress/slider_ui_component.h"
#include "ui/scroll/scroll_ui_component.h"
#include "ui/tabs/tabs.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Testing::Gallery {
namespace {

using namespace UI;

// Each reading is a constant, so what the timers derive from it stays the same from frame to
// frame. The values agree with each other: the next day starts 86400 seconds after the current
// time. A change to one date means changing the seconds too. The overrides are private because
// callers reach them through ITimeProvider.
class StoppedClock final : public Core::ITimeProvider {
    DateTime Current() const override { return {2025, 1, 6}; }
    double CurrentBattleTime() const override { return 4; }
    double CurrentServerTime() const override { return 4; }
    DateTime NextDayStart() const override { return {2025, 1, 7}; }
    float SecondsTilNextDay() const override { return 86400; }
    bool IsDayChangedSinceTime(const DateTime&) const override { return false; }
    bool IsDayChangedSinceTime(const DateTime&, const DateTime&) const override { return false; }
    bool TryGetCurrentServerTime(double&) const override { return false; }
};

struct GalleryState final : IMutableState {
    // Items become 1 to 32, so at first the slot with index 0 holds item 1 and the slot with index
    // 31 holds item 32.
    GalleryState() { std::iota(Items.begin(), Items.end(), 1); }

    int Tab = 0;
    int Language = 0;
    int Amount = 6;
    std::array<int, 32> Items{};
};

// Carries the change itself as a function, so one event type serves for the tab, the language, the
// amount and the swapping of items.
struct GalleryEditedEvent : EventSource<GalleryState> {
    std::function<void(GalleryState&)> Edit;

    void ApplyTo(GalleryState& state) const { Edit(state); }
};

class GallerySlot final : public Canvas::Element {
public:
    Handle<DragAndDropCellUIComponent> Cell;
    Handle<Canvas::Text> Label;

    ORVANE_FIELDS(Cell, Label)
};

class GalleryReel final : public ScrollUIComponent<None, None, ContentImage> {
    void OnFirstFrame() override { ResetScroll(); }

    void UpdateElement(ContentImage& view, ReelElementKind kind) override {
        constexpr const char* Icons[] = {"gallery/coin", "gallery/gem", "gallery/star"};
        // The kinds are taken to run from -1 to 1: -1 gives the coin, 0 the gem and 1 the star. A
        // new kind needs an icon at its place in the array, or the index leaves it.
        view.SetReference(Icons[static_cast<int>(kind) + 1]);
    }
};

// What OnStateChanges reads: the gallery's own values, and the drag, whose component is passed on
// to each slot's cell.
struct GalleryCurrentState {
    Snapshot<GalleryState> Gallery;
    Snapshot<DragAndDropState> Drag;
};

// Splits its work by how often it is needed: fixed content in OnCreate, values that follow the
// state in OnStateChanges, and the visibility of the pages in OnRender.
class GalleryRoot final : public RootUIComponent<GalleryCurrentState> {
    void OnCreate() override {
        ShowTimes();
        ShowPictures();
        UpdateComponent(list)->Count = 500;
        UpdateComponent(grid)->Count = 500;
        flyButton->SetText("Fly");
        flyButton->SetSprite("gallery/gem");
        flyButton->SetListener(
            {this, [this] {
                 // Both rects are fetched at the click, not when the listener is set. The gem goes
                 // from the button to the rank preview.
                 Send(FlyUIElementRequest::WithValue(&flyButton->GetRect(), &rank->GetRect(), "gallery/gem", 0.5f));
             }});
        // The prize shows in the End state alone, so a report of another state, as on a new spin,
        // hides it again.
        reel->ScrollStateChanged.Subscribe(
            this, [this](SlotMachineScrollState state) { prize->SetVisible(state == SlotMachineScrollState::End); });
    }

    void OnStateChanges() override {
        const GalleryState& state = *currentState.Gallery;
        // The tabs' callback passes a second argument besides the index, so a lambda drops it
        // before calling the setter. The other widgets take the setter as it is.
        UpdateComponent(tabs, {state.Tab, tabNames, [set = Setter(&GalleryState::Tab)](int tab, auto&) { set(tab); }});
        UpdateComponent(languages, {languageNames, state.Language, input, Setter(&GalleryState::Language)});
        // The slider is the one writer of Amount, which starts at 6 of 10. The dots, the two-state
        // button and the bars only follow it, and the button becomes active at exactly 10.
        UpdateComponent(slider,
                        {.CurrentValue = state.Amount, .MaxValue = 10, .OnChange = Setter(&GalleryState::Amount)});
        UpdateComponent(dots, {.ActiveIndicators = state.Amount, .MaxIndicators = 10, .IsActive = true});
        UpdateComponent(twoState)->IsActive = state.Amount == 10;
        for (const auto& bar : bars) {
            UpdateComponent(bar, {.CurrentValue = static_cast<float>(state.Amount), .MaxValue = 10});
        }
        ShowSlots();
    }

    void OnRender() override {
        // Page n shows while Tab is n, so the pages have to stand in the order of tabNames. With
        // Tab at 1, the second page shows and the notes of the first are hidden.
        for (int index = 0; index < CountOf(pages); ++index) {
            At(pages, index)->SetVisible(index == currentState.Gallery->Tab);
        }
        for (const auto& note : firstPageNotes) {
            note->SetVisible(currentState.Gallery->Tab == 0);
        }
    }

    // Makes a callback that writes one int member of the state by way of the store. The edit
    // copies the field and the value, so it does not depend on the callback's locals.
    // Setter(&GalleryState::Tab) called with 2 dispatches an edit that sets Tab to 2.
    Callback<void(int)> Setter(int GalleryState::* field) {
        return {this, [this, field](int value) {
                    store->Dispatch(GalleryEditedEvent{.Edit = [=](GalleryState& state) { state.*field = value; }});
                }};
    }

    void ShowTimes() {
        const DateTime now = clock->Current();
        // 3725 seconds are 1 h 2 min 5 s, so there are both hours and minutes to show; their
        // labels come from the table in Open.
        UpdateComponent(
            timer,
            {.IsActive = true, .TimeProvider = clock, .EndTime = now.AddSeconds(3725), .LocalizationProvider = texts});
        // Started 75 seconds ago, so it stands at 1 min 15 s.
        UpdateComponent(stopwatch, {.StartTime = now.AddSeconds(-75), .TimeProvider = clock});
        for (const auto& cooldown : cooldowns) {
            UpdateComponent(cooldown, {.CooldownState = {0, 12}, .TimeProvider = clock});
        }
        // The two times lie 5 seconds before and 15 after the current one: a quarter of a
        // 20-second span is over, and it stays so under the stopped clock.
        UpdateComponent(progressTimer, {true, now.AddSeconds(-5), now.AddSeconds(15), clock});
    }

    void ShowPictures() {
        // Made on the spot, as Open puts no rank registry into the group.
        const auto ranks = MakeRef<Rules::RankVisualRegistry>();
        ranks->Add(Core::ConfigId(1), {.Item = {"gallery/coin", "gallery/star"}});
        UpdateComponent(rank, {6, RankPreviewType::Item, ranks});
        UpdateComponent(icons)->Icons = {"gallery/gem", "gallery/coin", "gallery/star", "gallery/gem"};
        UpdateComponent(portrait)->Portraits = {.PortraitType = Rules::PortraitType::Skeleton,
                                                .Skeleton = "gallery/portrait"};
    }

    // The index serves both as the place in Items and as the SlotId by which Swap finds the item
    // again. Each slot therefore needs an entry in Items, which has room for 32.
    void ShowSlots() {
        for (std::uint16_t index = 0; index < slots.size(); ++index) {
            const int item = At(currentState.Gallery->Items, index);
            slots[index]->Label->SetText(fmt::format("i{0}", item));
            UpdateComponent(
                slots[index]->Cell,
                {.CanDrag = true,
                 .CanDrop = true,
                 .SlotData = {{.SlotId = index}, Core::ItemId(item)},
                 .DragState = {.Input = input, .ScrollRect = bag, .DraggedItem = currentState.Drag->DraggedComponent},
                 .Events = {{this, &GalleryRoot::Lift}, {this, &GalleryRoot::PutDown}, {this, &GalleryRoot::Swap}}});
        }
    }

    // The state keeps the address of the lifted cell, and ShowSlots hands it to all the cells.
    // PutDown sends the same event with no component in it.
    void Lift(DragCellUIComponent& cell) { store->Dispatch(DragComponentChangedEvent{.DragComponent = &cell}); }
    void PutDown(DragCellUIComponent&) { store->Dispatch(DragComponentChangedEvent()); }

    // Exchanges the items in the state, not the cells, which stay where they are and get their new
    // content from ShowSlots. From the starting state, dropping slot 0 on slot 3 leaves item 4 in
    // slot 0 and item 1 in slot 3. With nothing held it does nothing.
    void Swap(DropCellUIComponent& target) {
        if (const auto dragged = currentState.Drag->DraggedComponent) {
            // Unlike the edit in Setter, this one captures by reference, so it has to run before
            // Dispatch returns and must not be kept for later.
            store->Dispatch(GalleryEditedEvent{.Edit = [&](GalleryState& state) {
                std::swap(At(state.Items, dragged->SlotData().Reference.SlotId),
                          At(state.Items, target.SlotData().Reference.SlotId));
            }});
        }
    }

    // The position of a name is the value stored in Tab; likewise the position of a language below
    // is the value stored in Language.
    const SharedList<std::string> tabNames{"Arms", "Armour", "Rings"};
    const SharedList<DropDownElement> languageNames{{"English", "gallery/gem"},
                                                    {"Русский", {}, Colors::Gray},
                                                    {"日本語", {}, Colors::Gray},
                                                    {"한국어", {}, Colors::Gray},
                                                    {"Tiếng Việt", {}, Colors::Gray}};

    // The input, the clock and the texts are the three services that Open defines in the group.
    Need<IScreenInput> input;
    Need<Core::ITimeProvider> clock;
    Need<Configuration::LocalizationProvider> texts;
    Handle<ButtonTabsContainerUIComponent> tabs;
    std::vector<Handle<ViewToggler>> pages;
    std::vector<Handle<ViewToggler>> firstPageNotes;
    Handle<DropDownUIComponent> languages;
    Handle<SliderUIComponent> slider;
    Handle<IndicatorsContainerUIComponent> dots;
    Handle<TwoStateButtonUIComponent> twoState;
    Handle<ImageTextButton> flyButton;
    std::vector<Handle<ProgressUIComponent>> bars;
    Handle<ProgressTimerUIComponent> progressTimer;
    std::vector<Handle<BaseCooldownUIComponent>> cooldowns;
    Handle<TimerUIComponent> timer;
    Handle<StopwatchUIComponent> stopwatch;
    Handle<ContentPortraitPreviewUIComponent> portrait;
    Handle<RankPreviewContainerUIComponent> rank;
    Handle<ContentIconsContainerUIComponent> icons;
    Handle<Canvas::ScrollView> bag;
    std::vector<Handle<GallerySlot>> slots;
    Handle<GalleryReel> reel;
    Handle<ViewToggler> prize;
    Handle<GalleryList> list;
    Handle<GalleryGrid> grid;

    ORVANE_FIELDS(input, clock, texts, tabs, pages, firstPageNotes, languages, slider, dots, twoState, flyButton, bars,
                  progressTimer, cooldowns, timer, stopwatch, portrait, rank, icons, bag, slots, reel, prize, list,
                  grid)
};

} // namespace

// Registers the types first, so that they are known when a blueprint names them, then mounts the
// content and adds two assets made in code.
void Prepare() {
    TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
    TypeRegistry::AddModule("orvane.platform.canvas", &Canvas::RegisterCanvasTypes);
    TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
    TypeRegistry::AddModule("orvane.ui", &RegisterUITypes);
    TypeRegistry::AddModule("gallery", [](Module& module) {
        module.Add<GalleryRoot, GalleryCard, GalleryList, GalleryGrid, GallerySlot, GalleryReel>();
    });
    Catalog::Get().Mount("tests/support/ui_gallery/content");

    const auto triangle = MakeRef<Render::Mesh>();
    // One unit wide and high, around the origin in the plane z = 0. The corners run bottom left,
    // top, bottom right, which is clockwise with x to the right and y up; another order would turn
    // the face round.
    triangle->Edit().SetPositions(std::array{Vector3(-0.5f, -0.5f, 0), Vector3(0, 0.5f, 0), Vector3(0.5f, -0.5f, 0)});
    triangle->Edit().SetTriangles(std::array{0, 1, 2});
    Content::AddAsset("gallery/triangle", triangle);
    Content::AddAsset("gallery/glow", MakeRef<Render::Material>(Canvas::CanvasShader::DefaultName));
}

// Defines the services before it instantiates the blueprint, because GalleryRoot asks for them.
// Gives the root object of the new gallery, made inside the given group.
Handle<SceneObject> Open(GroupComponent& group) {
    using Texts = Configuration::LocalizationProvider;
    group.Define(MakeRef<MobileInput>());
    group.Define(MakeRef<StoppedClock>());
    group.Define(MakeRef<Texts>(
        Texts::Table{{Core::UILocalizationId(1), "Pictures"}, {TimeUtils::HoursId, "h"}, {TimeUtils::MinutesId, "m"}}));
    return Instantiate(*Content::Load<SceneObject>("gallery/gallery"), group);
}

} // namespace Orvane::Testing::Gallery
