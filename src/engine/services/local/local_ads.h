// Both advertisement networks without a vendor: they show a placeholder panel and send nothing.
#pragma once

#include <set>

#include "engine/core/template.h"
#include "engine/services/local/placeholder_ad.h"

namespace brumax {

class LocalAdMediation final : public AdMediation, public Object {
 public:
  explicit LocalAdMediation(TemplateOf<PlaceholderAd> panel) : panel(std::move(panel)) {}

  std::string LogTag() const override { return "[Placeholder ads]"; }
  int UserAge() const override { return 0; }
  void SetDoNotSell(bool) override {}  // It collects nothing that could be sold.
  void SetAutoPause(bool value) override { autoPause = value; }
  void Initialize() override { initialized.Raise(true, ""); }
  void Load(AdKind kind) override { loaded.insert(kind); }
  bool IsReady(AdKind kind) const override { return loaded.contains(kind) && !showing; }
  void Show(AdKind kind) override;

 private:
  TemplateOf<PlaceholderAd> panel;
  Ref<PlaceholderAd> showing;
  std::set<AdKind> loaded;
  bool autoPause = true;
};

// A placement whose name starts with "Rewarded" is a rewarded one.
class LocalPlacementAds final : public PlacementAds, public Object {
 public:
  explicit LocalPlacementAds(TemplateOf<PlaceholderAd> panel) : panel(std::move(panel)) {}

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return isInitialized; }
  void Initialize(const std::string&, bool) override { isInitialized = true; }
  void Load(const std::string& placement) override { loaded.insert(placement); }
  void Show(const std::string& placement) override;

 private:
  TemplateOf<PlaceholderAd> panel;
  Ref<PlaceholderAd> showing;
  std::set<std::string> loaded;
  bool isInitialized = false;
};

}  // namespace brumax
