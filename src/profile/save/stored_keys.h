// Every key that the game stores. Installed profiles hold these very texts, so none may change,
// however odd its spelling.
#pragma once

#include <string>

namespace brumax::keys {

// ---- In the SecureStore ----

inline constexpr char kTotalGold[] = "TotalGold";              // float
inline constexpr char kGem[] = "Gem";                          // float
inline constexpr char kTotalSpinTicket[] = "TotalSpinTicket";  // int
inline constexpr char kControl[] = "Control";                  // bool: the stick, not the buttons

inline constexpr char kNextRewardIndex[] = "Next Reward Index";          // int
inline constexpr char kRewardClaimDateTime[] = "Reward Claim DateTime";  // date-time text
// The same moment in universal time, as ISO 8601; older versions didn't write it.
inline constexpr char kRewardClaimUniversalTime[] = "Reward Claim Universal Time";

// A redeem code's pack name is a key too, and holds one of these.
inline constexpr char kGiven[] = "Given";
inline constexpr char kNotGiven[] = "NotGiven";

// int: the angle at which a spin that has started stops, until its prize is paid
inline constexpr char kWheelPrize[] = "Wheel Prize";

inline constexpr char kMaxStage[] = "Max Stage";          // int: arcade stages cleared
inline constexpr char kCurrentStage[] = "Current Stage";  // int: arcade stage chosen, from 0

inline constexpr char kActiveChapter[] = "Active Chapter";  // int, from 1
inline constexpr char kActiveStage[] = "Active Stage";      // int, from 1

// int; 11 once the chapter is done
inline std::string LastStageUnlocked(int chapter) {
  return "Chapter " + std::to_string(chapter) + " LastStageUnlocked";
}
inline std::string StageId(int chapter, int stage) {
  return "Chapter " + std::to_string(chapter) + " - " + std::to_string(stage);
}
// int, 0 to 3
inline std::string StageStars(const std::string& stageId) { return stageId + " Stars"; }
// bools
inline std::string StageIsUnlocked(const std::string& stageId) { return stageId + " IsUnlocked"; }
inline std::string TimeTaskComplected(const std::string& stageId) {
  return stageId + " TimeTaskComplected";
}
inline std::string HealthTaskComplected(const std::string& stageId) {
  return stageId + " HealthTaskComplected";
}

// The older energy and roster schemes.
inline constexpr char kCurrentEnergy[] = "currentEnergy";          // int
inline constexpr char kMaxEnergy[] = "maxEnergy";                  // int
inline constexpr char kCharacterSelected[] = "CharacterSelected";  // text
// bool
inline std::string MonsterUnlocked(const std::string& id) { return id + " Unlocked"; }

// ---- In both: the player's level in the SecureStore, the survival display's in Preferences ----

inline constexpr char kLevel[] = "LEVEL";    // int
inline constexpr char kExp[] = "EXP";        // float
inline constexpr char kMaxExp[] = "MAXEXP";  // float

// ---- In Preferences ----

inline constexpr char kWave[] = "Wave";                              // int: best survival wave
inline constexpr char kTotalMonsterKilled[] = "totalMonsterKilled";  // int
inline constexpr char kTotalBossKilled[] = "totalBossKilled";        // int

inline constexpr char kMasterVolume[] = "MasterVolume";  // float
inline constexpr char kMusicVolume[] = "MusicVolume";    // float
inline constexpr char kSfxVolume[] = "SfxVolume";        // float

inline constexpr char kUserName[] = "UserName";  // text

// Each notice holds kRead or kNotRead.
inline constexpr char kUpdateNotice[] = "UpdateNotice";
inline constexpr char kSuporterNotice[] = "SuporterNotice";
inline constexpr char kRead[] = "Read";
inline constexpr char kNotRead[] = "NotRead";

// floats: a HUD control's place and size
inline std::string ControlXpos(const std::string& buttonName) { return buttonName + " Xpos"; }
inline std::string ControlYpos(const std::string& buttonName) { return buttonName + " Ypos"; }
inline std::string ControlScale(const std::string& buttonName) { return buttonName + " Scale"; }

// The older roster scheme: an int and three floats. Online monsters still read MonsterDamage.
inline std::string MonsterLevel(const std::string& id) { return id + " Level"; }
inline std::string MonsterHealth(const std::string& id) { return id + " Health"; }
inline std::string MonsterDamage(const std::string& id) { return id + " Damage"; }
inline std::string MonsterUpgradePrice(const std::string& id) { return id + " UpgradePrice"; }

}  // namespace brumax::keys
