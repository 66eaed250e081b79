/*
 * Hands the types of the user interface to a module, so that one call from the program's setup
 * covers them. The work is a plain run of registrations grouped by theme, followed by one
 * configuration registry. It keeps no state of its own and works only on the module it is given.
 */
#include "ui/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/registry.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/pressed_button.h"
#include "ui/buttons/ui_button_animator.h"
#include "ui/buttons/ui_button_renderer.h"
#include "ui/core/ui_update_controller.h"
#include "ui/drag_and_drop/drag_and_drop_cell.h"
#include "ui/drop_down/drop_down_element.h"
#include "ui/drop_down/drop_down_ui_component.h"
#include "ui/fly/fly_ui_elements.h"
#include "ui/helpers/canvas_helpers.h"
#include "ui/images/content_icons_container.h"
#include "ui/images/content_image.h"
#include "ui/images/portraits.h"
#include "ui/images/rank_preview.h"
#include "ui/layout/custom_alignment_grid_layout_group.h"
#include "ui/layout/figure_keep_out.h"
#include "ui/layout/flow_layout_groups.h"
#include "ui/layout/label_keep_out.h"
#include "ui/layout/notice_keep_out.h"
#include "ui/layout/room_for_marks.h"
#include "ui/layout/row_keeps_clear.h"
#include "ui/layout/see_through_over_target.h"
#include "ui/layout/size_fitters.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/progress/indicators.h"
#include "ui/progress/progress_bars.h"
#include "ui/progress/slider_ui_component.h"
#include "ui/safe_area/safe_area.h"
#include "ui/screens/load_ui_screens_activator.h"
#include "ui/screens/screen_groups.h"
#include "ui/screens/ui_screen_blueprint_loader.h"
#include "ui/scroll/dynamic_scroll_rect.h"
#include "ui/scroll/scroll_animators.h"
#include "ui/scroll/scroll_ui_component.h"
#include "ui/scroll/slot_machine_element.h"
#include "ui/sound/click_sound_emitters.h"
#include "ui/tabs/tabs.h"
#include "ui/text/localization_ui_component.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/togglers.h"

namespace Orvane::UI {

void RegisterUITypes(Module& module) {
    // The types go in as template arguments, from one here to twelve in the layout call below. A
    // misspelt name or one whose header is not included above therefore stops the build, while a
    // component left out of these lists compiles without a word from this function.
    module.Add<UIUpdateController>();

    module.Add<ScreenGroup, UIElementGroup, UIGroup, ScreenBuildUIParameters>();
    module.Add<LoadUIScreensActivator, LoadBuiltUIScreensActivator, UIScreenBlueprintLoader>();

    module.Add<VisualObjectToggler, CanvasGroupToggler, AnimatedCanvasGroupToggler, AnimationToggler, DelayedToggler,
               TimelineToggler>();
    module.Add<SafeAreaCanvasController, UISafeAreaResizeTarget, SafeAreaCanvasResizeTargetsController>();
    module.Add<LocalizationUIComponent, TimerUIComponent, StopwatchUIComponent>();
    module.Add<ButtonTabUIComponent, TabsSelectionUIComponent, ButtonTabsContainerUIComponent>();

    module.Add<ImageFillProgressBarUIComponent, RectProgressBarUIComponent, RectProgressBarWithCounterUIComponent,
               CounterProgressUIComponent>();
    module.Add<ColorByValueProgressBarDecorationUIComponent, ChangeProgressColorOnFullValueUIComponent>();
    module.Add<IndicatorUIComponent, IndicatorsContainerUIComponent, SliderUIComponent>();
    module.Add<ImageCooldownUIComponent, ProgressBarCooldownUIComponent, ProgressTimerUIComponent>();

    module.Add<ContentImage, ContentIconsContainerUIComponent, RankPreviewContainerUIComponent>();
    module.Add<AnimatedPortraitController, SkeletonPortraitPreviewUIComponent, ContentPortraitPreviewUIComponent>();

    module.Add<FlyUIElement, FlyUIElementsController, TestFlyElement>();
    module.Add<DynamicScrollRect, SlotMachineElement, ScrollUIComponentPlayableTrack, ScrollRectSwitchOnReset,
               AutoScrollUIAnimator>();
    // AdaptablePreferred and ContentSizeFitterWithMin are described in size_fitters.cpp; being
    // described there and being added here are separate steps, and a new fitter of that kind takes
    // both.
    module.Add<CustomAlignmentGridLayoutGroup, HorizontalFlowLayoutGroup, VerticalFlowLayoutGroup, AdaptablePreferred,
               ContentSizeFitterWithMin>();
    // NoticeKeepOut and NoticeWords mark the rectangles that NoticeClearance keeps a notice off,
    // so the three belong together. DangerKeepOut is not among them: its ShownBox is pure virtual,
    // so no object can be made of it, only of a class derived from it. SlidingPlace is absent too,
    // as it is a plain member that NoticeClearance holds and not a component.
    module.Add<LabelKeepOut, PopupKeepOut, PopupRise, PopupGivesWay, NoticeKeepOut, NoticeWords, NoticeClearance,
               SeeThroughOverTarget, FigureKeepOut, PriceKeepOut, RoomForMarks, RowKeepsClear>();

    module.Add<PressedButton, UIButtonRenderer, UIButtonAnimator, UIButtonStylePreset>();
    module.Add<DoubleTapButton, HoverArea, TwoStateButtonUIComponent, ImageTextButton>();

    module.Add<ClickSoundEmitter, SliderSoundEmitter>();

    module.Add<DropDownUIComponent, DropDownElementUIComponent, DropDownListBack>();
    module.Add<DropDownElementIconDecorationUIComponent, DropDownElementIconOrLatterDecorationUIComponent,
               DropDownElementLastElementDecorationUIComponent, DropDownElementSelectionDecorationUIComponent>();

    module.Add<DragCellUIComponent, DropCellUIComponent, DragAndDropCellUIComponent>();
    module.Add<MeshToCanvasRenderer, MeshMaterialEmissionColorController, AnimationSynchronize>();

    // Unlike the calls above, this adds a registry and not interface types: it goes through the
    // module's package `ui.core`, and the names `rank` and `RankVisual` are plain strings that the
    // compiler does not check against the type.
    Configuration::PackageRegistries(module, "ui.core").Add<Rules::RankVisualRegistry>("rank", "RankVisual");
}

} // namespace Orvane::UI
