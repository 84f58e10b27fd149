// The cycle of daily rewards.
#pragma once

#include <vector>

namespace brumax {

enum class RewardType { Gold, Gem };

struct Reward {
  RewardType Type = RewardType::Gold;
  int Amount = 0;
};

struct DailyRewardDatabase {
  std::vector<Reward> rewards;  // day 1 first

  int totalDays() const { return int(rewards.size()); }
  const Reward& GetReward(int index) const { return rewards.at(index); }
};

}  // namespace brumax
