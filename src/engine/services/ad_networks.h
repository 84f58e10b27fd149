// The two kinds of advertisement network: one that picks its own advertisements and keeps the next
// one ready, and one that is addressed by named placements.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace brumax {

enum class AdKind { Interstitial, Rewarded };

class AdMediation {
 public:
  struct Events {
    Event<> opened, closed;
    Event<const std::string&> failed;  // to open (interstitial) or to load (rewarded)
  };

  virtual ~AdMediation() = default;

  virtual std::string LogTag() const = 0;
  virtual int UserAge() const = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  // Whether the game stands still while an advertisement shows.
  virtual void SetAutoPause(bool autoPause) = 0;
  virtual void Initialize() = 0;
  virtual void Load(AdKind kind) = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  virtual void Show(AdKind kind) = 0;

  Event<bool /*success*/, const std::string& /*error*/> initialized;
  Events interstitial, rewarded;
  Event<> rewardEarned;
};

class PlacementAds {
 public:
  enum class Completion { Skipped, Completed };

  virtual ~PlacementAds() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual void Load(const std::string& placement) = 0;
  // Does nothing for a placement that was never loaded.
  virtual void Show(const std::string& placement) = 0;

  Event<const std::string& /*placement*/, Completion> showComplete;
};

}  // namespace brumax
