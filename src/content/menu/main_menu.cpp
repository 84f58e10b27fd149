/*
 * Keeps the stack of pages, of which the last is the active one, and builds the canvas with its
 * layers and the frame shared by the menu's screens. Opening and Telling return functions for
 * buttons to call later.
 */
#include "content/menu/main_menu.h"

#include "content/widgets/motion.h"

namespace brumax {

void ScreenStack::Open(GameObject& page) {
  if (!pages.empty() && pages.back() != &page) pages.back()->SetActive(false);
  // A page is in the stack at most once. With Home, Shop, Monsters open, opening Shop gives Home,
  // Monsters, Shop, and Back then shows Monsters.
  std::erase(pages, &page);
  pages.emplace_back(page);
  page.SetActive(true);
}

void ScreenStack::Back() {
  if (pages.size() < 2) return;
  pages.back()->SetActive(false);
  pages.pop_back();
  pages.back()->SetActive(true);
}

// Members are built in the order the header declares them, so the canvas exists before its layers.
// The note is added after them and lies on top.
MainMenu::MainMenu(GameObject& scene, GameObject& managers)
    : scene(scene),
      managers(managers),
      stack(managers.AddComponent<ScreenStack>()),
      canvas(Overlay(scene, "Menu", kMenuOrder)),
      screens(Box(canvas, "Screens")),
      windows(Box(canvas, "Windows")),
      counters(Box(canvas, "Counters")),
      dialogs(Box(canvas, "Dialogs")) {
  // Low on the screen, where it hides the least of any screen's top.
  const auto line = NewsLine(canvas, "alert", "sound/ui_deny", 0).CenteredAt(kBottom, {0, 56});
  note = Label(line.Named("Note"), "", kBodyText);
}

MenuScreen MainMenu::AddScreen(std::string name, std::string title) const {
  const auto root = Page(screens, std::move(name)).Hidden();
  Cover(root, Color::Hex(0x170d2b, 0.8f));
  // The offset is (24 - 106) / 2 = -41: the body sits below the middle to clear the top bar.
  const auto body = Box(root, "Body").Size(1232, 590).At(kCenter, {0, (24 - kTopBar) / 2});
  body.With<Entrance>()->fromScale = 0.96f;
  Label(root, std::move(title), kTitleText.Sized(68)).Height(72).At(kTopLeft, {36, -14});
  const auto close = BackButton(root).At(kTopRight, {-24, -14}).OnClick(stack, &ScreenStack::Back);
  return {root, body, close};
}

std::function<void()> MainMenu::Telling(std::string text) const {
  return [note = note, text = std::move(text)] {
    note->text = text;
    Ref(note->transform.Parent()->gameObject.GetComponent<Toast>())->Play();
  };
}

std::function<void()> MainMenu::Opening(const MenuScreen& screen) const {
  // Holds the stack and the page's object themselves, so neither the MainMenu nor the MenuScreen
  // has to outlive the function.
  return [&stack = stack, &page = screen.root.Object()] { stack.Open(page); };
}

}  // namespace brumax
