// The two dialogues that everything with a price shares: "are you sure?" and "you need more".
#pragma once

#include "engine/core/component.h"

namespace brumax {

struct Sprite;
class UiButton;
class UiImage;
class UiText;

class ConfirmationWindow : public Component {
 public:
  static Ref<ConfirmationWindow> Instance() { return instance; }

  Ref<GameObject> confirmationDisplay;
  Ref<UiButton> yesButton, noButton;
  Ref<UiText> headerText, messageText;

  void OnCreate() override { instance = this; }

  // `confirm` replaces whatever the yes button did before, and has to close the dialogue.
  void Open(std::string message, const Object& owner, std::function<void()> confirm);
  void Close();

 private:
  static inline Ref<ConfirmationWindow> instance;
};

class FailedWindow : public Component {
 public:
  enum class Currency { Gold, Gem, Energy };

  static Ref<FailedWindow> Instance() { return instance; }

  Ref<GameObject> failedDisplay;
  Ref<UiText> headerText, messageText, buttonText;
  Ref<UiImage> currencyImage;
  const Sprite *goldImage = nullptr, *gemImage = nullptr, *energyImage = nullptr;

  void OnCreate() override { instance = this; }

  // Takes the confirmation's place, and says how much is missing.
  void Open(Currency currency, float shortfall);
  // What the latest opener was short of.
  Currency Missing() const { return missing; }

 private:
  Currency missing = Currency::Gem;

  static inline Ref<FailedWindow> instance;
};

}  // namespace brumax
