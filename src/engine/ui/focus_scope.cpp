/*
 * Enabling a scope lists it with the current Ui and forgets its last focus; disabling unlists it.
 */
#include "engine/ui/focus_scope.h"

#include "engine/ui/ui.h"

namespace brumax {

void FocusScope::OnEnable() {
  shownAt = Time::UnscaledNow();
  last = nullptr;
  Ui::current->scopes.push_back(this);
}

void FocusScope::OnDisable() { std::erase(Ui::current->scopes, this); }

}  // namespace brumax
