// The canvases that are showing: it lays them out, delivers input to them and draws them. All but
// the drawing works with no display.
#pragma once

#include <vector>

#include "engine/ui/navigator.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/survey.h"

namespace brumax {

class FocusScope;
class Painter;
class TextField;

class Ui : public Object {
 public:
  Ui();
  ~Ui() override { current = nullptr; }

  // Lays everything out and lists what shows.
  static Survey TakeSurvey() { return Survey(current->canvases); }
  // The field that takes what is typed, or null.
  static TextField* EditedField() { return current->editing; }

  // The engine's step.
  void HandleInput();

 private:
  friend class Canvas;
  friend class FocusScope;
  friend class PointerRouter;
  friend class TextField;
  friend class UiControl;

  static void Add(Canvas& canvas);
  static void Remove(Canvas& canvas) { std::erase(current->canvases, &canvas); }
  static void StopEditingUnless(const PointerHandler* touched);
  bool IsMenuShowing() const;
  void Draw(Painter& painter);

  static inline Ui* current = nullptr;

  std::vector<Canvas*> canvases;
  std::vector<FocusScope*> scopes;
  PointerRouter router;
  Navigator navigator;
  Ref<TextField> editing;
};

}  // namespace brumax
