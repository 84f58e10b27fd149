#include "content/hud/layout_editor.h"

#include "battle/hud/layout/hud_edit_manager.h"
#include "battle/hud/layout/ui_drag.h"
#include "battle/hud/ui_manager.h"
#include "content/hud/touch_controls.h"

namespace brumax {
namespace {

// The smallest keeps every control a fair target for a thumb.
constexpr float kSmallest = 0.7f, kLargest = 1.6f;

// Compares the editor's selection with its own proxy in each late frame, so the ring follows a
// change of selection without being told of it.
class SelectionMark : public Component {
 public:
  Ref<HudEditManager> editor;
  Ref<UI_Drag> proxy;
  Ref<UiImage> mark;

  void OnLateFrame() override { mark->SetEnabled(editor->selectedButton == proxy); }
};

// Pushes the proxy and its control in the same call, which keeps `selectedButtons` and `buttons`
// parallel.
void AddProxy(HudEditManager& editor, const ControlPlan& plan, GameObject& control) {
  const auto proxy = ControlFace(editor.gameObject, plan).With<UI_Drag>();
  proxy->buttonName = plan.name;
  proxy->defaultPosition = plan.position;
  proxy->button = control;
  const auto mark = proxy.With<SelectionMark>();
  mark->editor = editor;
  mark->proxy = proxy;
  mark->mark = Surface(proxy, "ring", Theme::kGold);
  editor.selectedButtons.push_back(proxy);
  editor.buttons.push_back(control);
}

void AddToolbar(HudEditManager& editor) {
  const auto panel = Panel(editor.gameObject).Size(1040, 116).At(kTop, {0, -14});
  const auto row = Row(panel, 14).FillWidth(30);
  editor.buttonName = Label(row, "", kHeadingText.In(Theme::kGold)).Width(130);
  Label(row, "Size", kCaptionText);
  editor.scaleSlider = Slider(row, "Size", kSmallest, kLargest, 1).FillWidth();
  // The handler ignores the new value, since `ChangeButtonScale` takes the slider itself.
  editor.scaleSlider->onValueChanged.Add(
      &editor, [&editor](float) { editor.ChangeButtonScale(*editor.scaleSlider); });
  Button(row, "Reset", "Reset", Tone::Secondary, "restart")
      .Width(170)
      .OnClick(editor, &HudEditManager::RestAllSettings);
  Button(row, "Save", "Save", Tone::Confirm)
      .Width(150)
      .OnClick(editor, &HudEditManager::SaveAllSettings);
  editor.exitButton = BackButton(row);
  Label(panel, "Drag a control to move it.", kBodyText).At(kBottom, {0, -48});
}

void AddUnsavedPrompt(HudEditManager& editor) {
  const ModalWindow prompt = Modal(editor.gameObject, "Unsaved", "Unsaved Changes", {620, 300});
  editor.attentionMenu = prompt.root;
  Paragraph(prompt.body, "Keep the new layout of the controls?").At(kTop, {0, -26});
  // Shared by both answers. It clears `changesMade` before `Exit`, so that the editor is left with
  // no change marked as pending.
  const auto leave = [&editor] {
    editor.attentionMenu->SetActive(false);
    editor.changesMade = false;
    editor.Exit();
  };
  const auto row = Row(prompt.body).At(kBottom);
  Button(row, "Discard", "Discard", Tone::Danger).Width(230).OnClick(leave);
  prompt.root->first = Button(row, "Save", "Save", Tone::Confirm)
                           .Width(230)
                           .OnClick(editor, &HudEditManager::SaveAllSettings)
                           .OnClick(leave);
}

}  // namespace

GameObject& AddLayoutEditor(GameObject& parent, std::span<const Widget<UiImage>> controls,
                            UiManager& manager, GameObject& pauseMenu) {
  auto& editor = *Page(parent, "LayoutEditor").Hidden().With<HudEditManager>();
  editor.pauseMenu = pauseMenu;
  Cover(editor.gameObject, Color::Hex(0x1d1433, 0.8f));
  for (size_t i = 0; i < controls.size(); ++i) AddProxy(editor, ControlPlans()[i], controls[i]);

  // Looks proxies up by `TouchControl`, so it can run only after the loop has filled the list. The
  // indexes used go up to `kStick`, which is 5, so `controls` needs all six entries. The proxies
  // for attack, special and jump are left active.
  const auto hidden = [&](TouchControl control) -> GameObject& {
    editor.selectedButtons[control]->gameObject.SetActive(false);
    return editor.selectedButtons[control]->gameObject;
  };
  manager.leftButtonCustom = hidden(kMoveLeft);
  manager.rightButtonCustom = hidden(kMoveRight);
  manager.joystickCustom = hidden(kStick);
  AddToolbar(editor);
  AddUnsavedPrompt(editor);
  return editor.gameObject;
}

}  // namespace brumax
