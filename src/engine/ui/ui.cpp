/*
 * Runs the interface for a frame. HandleInput routes pointers first, then gives the keys either to
 * the edited field or to the navigator, and lays the canvases out again. Draw goes through a fresh
 * survey from back to front, under each node's clip and alpha.
 */
#include "engine/ui/ui.h"

#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/graphic.h"

namespace brumax {
namespace {

void DrawRenderers(Painter& painter, const Survey::Node& node) {
  auto renderers = node.object->GetComponentsInChildren<Renderer>();
  // Renderers with equal layer and order keep the sequence in which they were found.
  std::ranges::stable_sort(renderers, {}, [](const Renderer* renderer) {
    return std::pair(renderer->sortingLayer, renderer->sortingOrder);
  });
  const Color outer = std::exchange(painter.tint, Color().WithAlpha(node.alpha));
  for (Renderer* renderer : renderers) renderer->DrawNow(painter);
  // The painter is shared, so its tint is put back for the nodes that follow.
  painter.tint = outer;
}

}  // namespace

Ui::Ui() {
  current = this;
  Display::OnOverlay().Add(this, &Ui::Draw);
}

void Ui::Add(Canvas& canvas) {
  auto& canvases = current->canvases;
  // Goes after those of equal order, so of two equal canvases the later added is drawn on top.
  canvases.insert(
      std::ranges::upper_bound(canvases, canvas.sortingOrder, {}, &Canvas::sortingOrder), &canvas);
}

void Ui::StopEditingUnless(const PointerHandler* touched) {
  TextField* field = current->editing;
  // A touch on no handler passes null, which ends the editing too.
  if (field && field != touched) field->EndEditing();
}

bool Ui::IsMenuShowing() const { return std::ranges::any_of(scopes, &FocusScope::mutesActions); }

void Ui::HandleInput() {
  // Asked before anything is pressed, so that the button which closes a menu is not also a jump.
  Input::MuteActions(IsMenuShowing() || editing);
  Guarded("Ui", [this] {
    router.Route();
    // Asked after the router has run, since a touch may have ended the editing or begun it.
    if (editing) {
      editing->Edit();
    } else {
      navigator.Navigate();
    }
  });
  for (Canvas* canvas : canvases) canvas->LayOut();
}

void Ui::Draw(Painter& painter) {
  const Survey survey = TakeSurvey();
  for (const Survey::Node& node : survey.Nodes()) {
    if (node.alpha <= 0 || (node.rect && (!node.graphic || node.graphic->color.a <= 0))) continue;
    painter.PushClip(node.clip);
    if (!node.rect) {
      DrawRenderers(painter, node);
    } else if (node.VisibleRect()) {
      node.graphic->Draw(painter, *node.rect, node.graphic->color * Color().WithAlpha(node.alpha));
    }
    painter.PopClip();
  }
}

}  // namespace brumax
