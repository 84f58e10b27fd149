// The themed pieces that every screen is made of. Each adds itself to `parent`, centred, at a
// sensible size; `Widget` then moves and resizes it. Sizes are in units of the 1280x720 reference.
#pragma once

#include "content/widgets/theme.h"
#include "content/widgets/widget.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace brumax {

// Containers.

// A canvas. What it returns is the safe area.
Widget<> Overlay(GameObject& parent, std::string name, int order = kHudOrder);
// An empty rect that fills its parent.
Widget<> Box(GameObject& parent, std::string name);
// Makes such a box of an object that exists already: the root of a template.
Widget<> AsWidget(GameObject& object);
// A box whose controls keyboard and gamepad can work. Every page of a menu is in one.
Widget<FocusScope> Page(GameObject& parent, std::string name);
// These three fit what is in them, along the row or downwards, until they are given a size that
// way. A row is 72 high; a column and a grid fill their parent's width.
Widget<StackLayout> Row(GameObject& parent, float spacing = Theme::kGap);
Widget<StackLayout> Column(GameObject& parent, float spacing = Theme::kGap);
Widget<GridLayout> Grid(GameObject& parent, Vec2 cellSize, int columns = 0);
// Takes up the room left over in a row or column.
Widget<> Spacer(GameObject& parent);
// Fills its parent. Put the items in `ItemsOf(list)`, a column or a row.
Widget<ScrollView> ScrollList(GameObject& parent,
                              StackLayout::Axis axis = StackLayout::Axis::Vertical);
inline GameObject& ItemsOf(Widget<ScrollView> list) { return list->content->gameObject; }

// Surfaces, which fill their parent.

// A window; a finger stops on it.
Widget<UiImage> Panel(GameObject& parent);
// Raised from a panel, and sunk into it.
Widget<UiImage> Card(GameObject& parent);
Widget<UiImage> Well(GameObject& parent);
// Any part of the kit, stretched: "glow", "rays", "plate", "capsule", "streak"...
Widget<UiImage> Surface(GameObject& parent, std::string_view part, Color color = {});
// Plain colour over the whole screen, beyond the safe area too. A finger stops on it.
Widget<UiImage> Cover(GameObject& parent, Color color = Theme::kInk.WithAlpha(0.72f));

// Things to look at.

Widget<UiImage> Icon(GameObject& parent, std::string_view part, float size = 48);
// Any sprite, keeping its shape.
Widget<UiImage> Image(GameObject& parent, const Sprite* sprite, Vec2 size);
// As large as its text, until it is given a size.
Widget<UiText> Label(GameObject& parent, std::string text, TextStyle style = kHeadingText,
                     TextAlign align = TextAlign::Center);
// Fills its parent's width, wraps, and is as high as its lines until it is given a height.
Widget<UiText> Paragraph(GameObject& parent, std::string text, TextStyle style = kBodyText,
                         TextAlign align = TextAlign::Center);
// A heading on a banner.
Widget<UiText> Ribbon(GameObject& parent, std::string title);
// An amount on a pill, with its icon at the left end.
Widget<UiText> Counter(GameObject& parent, std::string_view icon, std::string text = "0");
// The main component is the fill, which starts full: set its `fillAmount`.
Widget<UiImage> Bar(GameObject& parent, Color color);
// A bar for code that wants a slider.
Widget<UiSlider> ProgressBar(GameObject& parent, Color color = Theme::kEmber);
// A pulsing "!" on its parent's top right corner.
Widget<UiImage> Badge(GameObject& parent);
// A line of news across the upper middle of the screen, `top` beneath its top, hidden. Put what
// it says in it after the icon, and `Play()` its `Toast` to show it for a moment.
Widget<StackLayout> NewsLine(GameObject& parent, std::string_view icon, const char* sound,
                             float top);

// Controls. `name` is what playtest's `tap` goes by.

// Its object has the face's `UiImage`, and the caption is the first `UiText` beneath it.
Widget<UiButton> Button(GameObject& parent, std::string name, std::string caption,
                        Tone tone = Tone::Primary, std::string_view icon = {});
Widget<UiButton> IconButton(GameObject& parent, std::string name, std::string_view icon,
                            Tone tone = Tone::Secondary);
// An icon button that Escape and the gamepad's east button press too: "close" or "back".
Widget<UiButton> BackButton(GameObject& parent, std::string name = "Close",
                            std::string_view icon = "close");
// Makes a button of any surface: a card, a picture, a row of a list.
Widget<UiButton> Pressable(GameObject& surface, std::string name);
Widget<UiSlider> Slider(GameObject& parent, std::string name, float min, float max, float value);
Widget<UiToggle> Toggle(GameObject& parent, std::string name);
Widget<TextField> Field(GameObject& parent, std::string name, std::string placeholder,
                        int maxLength = 16);

// A window over a dimmed screen, hidden until its root is activated. Nothing beneath can be
// touched.
struct ModalWindow {
  Widget<FocusScope> root;
  // The panel, and the room inside it.
  Widget<UiImage> panel;
  Widget<> body;
  Widget<UiText> title;
  // Named "Close"; it hides the root. Hide it on a window that must be answered.
  Widget<UiButton> close;
};
// At most 1180x620, so that the title and the close button stay on the screen.
ModalWindow Modal(GameObject& parent, std::string name, std::string title, Vec2 size);
// For a window that is mostly a stack of controls: on a taller canvas, where they grow, it grows
// with them.
void GrowWithControls(const ModalWindow& window);

// Actions for `OnClick`.
std::function<void()> Showing(Ref<GameObject> object);
std::function<void()> Hiding(Ref<GameObject> object);

}  // namespace brumax
