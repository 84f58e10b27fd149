/*
 * Keeps a list of all renderers and draws those in sight from back to front. `DrawWorld` gathers
 * them afresh at each call, sorts them so that a group's members stay together, and draws each
 * within its group's mask.
 */
#include "engine/render/renderer.h"

#include <tuple>

namespace brumax {
namespace {

LiveList<Renderer> renderers;
uint64_t nextSerial = 0;

const SortingGroup* OutermostGroup(const Transform& start) {
  const SortingGroup* outermost = nullptr;
  for (const Transform* at = &start; at; at = at->Parent()) {
    const auto* group = at->gameObject.GetComponent<SortingGroup>();
    // Going on up to the root lets the highest enabled group win; disabled ones are passed over.
    if (group && group->IsEnabled()) outermost = group;
  }
  return outermost;
}

}  // namespace

Sorted::Sorted() : serial(nextSerial++) {}

Renderer::Renderer() { renderers.Append(link, *this); }

void Renderer::DrawNow(Painter& painter) {
  if (IsActiveAndEnabled() && painter.CanSee(Bounds())) Draw(painter);
}

void Renderer::DrawWorld(Painter& painter) {
  using Place = std::tuple<SortingLayer, int, uint64_t>;
  const auto placeOf = [](const Sorted& s) {
    return Place(s.sortingLayer, s.sortingOrder, s.serial);
  };
  // Sorted by the group's place, then by the renderer's own.
  static std::vector<std::tuple<Place, Place, Renderer*, const SortingGroup*>> queue;
  // The queue is shared between calls to reuse its memory, so a `Draw` must not call `DrawWorld`.
  queue.clear();
  renderers.ForEach([&](Renderer& renderer) {
    if (!renderer.IsActiveAndEnabled() || !painter.CanSee(renderer.Bounds())) return;
    if (renderer.gameObject.GetComponentInParent<RendererHost>()) return;
    const SortingGroup* group = OutermostGroup(renderer.transform);
    queue.emplace_back(group ? placeOf(*group) : placeOf(renderer), placeOf(renderer), &renderer,
                       group);
  });
  // With a group at order 5 holding renderers at 0 and 9, a loose one at 7 in the same layer comes
  // after both. Serials settle ties, so equal orders draw in order of creation.
  std::sort(queue.begin(), queue.end());
  for (const auto& entry : queue) {
    Renderer& renderer = *std::get<Renderer*>(entry);
    const auto* group = std::get<const SortingGroup*>(entry);
    const bool masked = group && group->mask;
    if (masked) painter.PushClip(painter.view.Bounds(*group->mask));
    Guarded(renderer.gameObject.name, [&] { renderer.Draw(painter); });
    if (masked) painter.PopClip();
  }
}

Paint Renderer::MaterialPaint(Color color) const {
  // An override replaces the material's colour instead of multiplying it, while the blend still
  // comes from the material.
  const PropertyBlock& source = overrides.Has(kMainColor) ? overrides : material;
  return {source.GetColor(kMainColor) * color, material.blend};
}

const Sprite* Renderer::MainTexture() const {
  const PropertyBlock& source = overrides.Has(kMainTexture) ? overrides : material;
  return source.GetTexture(kMainTexture);
}

}  // namespace brumax
