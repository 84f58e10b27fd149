// The frame of the main menu: its layers, and screens that take each other's place.
//
//   const MenuScreen screen = menu.AddScreen("StoryScreen", "Story");
//   home.story.OnClick(menu.Opening(screen));
#pragma once

#include "content/widgets/widgets.h"

namespace brumax {

// Shows only the page opened last. Going back shows the one before it again.
class ScreenStack : public Component {
 public:
  // Does nothing for the page that is showing.
  void Open(GameObject& page);
  void Back();

 private:
  std::vector<Ref<GameObject>> pages;
};

struct MenuScreen {
  // Hidden until it is opened.
  Widget<FocusScope> root;
  // The room beneath the top bar: 1232x590.
  Widget<> body;
  // Named "Close"; it goes back.
  Widget<UiButton> close;
};

class MainMenu {
 public:
  // What the counters and the corner button take at the top of every screen.
  static constexpr float kTopBar = 106;

  MainMenu(GameObject& scene, GameObject& managers);

  GameObject& scene;
  // Active for the scene's whole life. It has the `ShopManager`.
  GameObject& managers;
  ScreenStack& stack;
  Widget<> canvas;
  // The layers, bottom to top. A `Modal` in `windows` is at most 520 high, which leaves the
  // counters in sight; one in `dialogs` covers them.
  Widget<> screens, windows, counters, dialogs;

  MenuScreen AddScreen(std::string name, std::string title) const;
  std::function<void()> Opening(const MenuScreen& screen) const;
  // Says for a moment, over every window, why a tap did nothing more.
  std::function<void()> Telling(std::string text) const;

 private:
  Ref<UiText> note;
};

}  // namespace brumax
