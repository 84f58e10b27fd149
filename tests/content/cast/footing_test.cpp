#include <fmt/format.h>

#include <set>

#include "content/cast/ring.h"
#include "content/stages/story_book.h"
#include "engine/anim/rig_renderer.h"
#include "engine/physics/collider.h"

namespace brumax {
namespace {

// A gap of the story: its width, and how much higher its far side is.
struct Gap {
  float width, rise;
  bool operator<(const Gap& other) const {
    return std::pair(width, rise) < std::pair(other.width, other.rise);
  }
};

std::set<Gap> StoryGaps() {
  std::set<Gap> gaps;
  for (const ChapterRecord& chapter : ReadStory()) {
    for (const StageRecord& stage : chapter.stages) {
      const std::vector<DataNode> route = stage.record["route"].Items();
      float y = 0;
      for (size_t i = 0; i + 1 < route.size(); ++i) {
        y = route[i].Get("y", y);
        if (route[i].Has("gap")) {
          gaps.insert({route[i].Get<float>("gap"), route[i + 1].Get("y", y) - y});
        }
      }
    }
  }
  return gaps;
}

class Footing : public Ring {
 protected:
  // The monster at the origin, on ground that ends at `edge`, with more beyond the gap.
  PlayerController& EnterBefore(std::string_view id, float edge, const Gap& gap) {
    Enter(id);
    Ref(GameObject::Find("Ground"))->SetActive(false);  // the field's own
    GameObject::Build("Ledges", &field->transform, [&](GameObject& ledges) {
      AddGround(ledges, {{edge - 30, -20}, {edge, 0}});
      AddGround(ledges, {{edge + gap.width, -20}, {edge + gap.width + 20, gap.rise}});
    });
    Step(2);
    return *player;
  }
  RigRenderer& Figure() const { return *player->gameObject.GetComponentInChildren<RigRenderer>(); }
  Rect Box() const { return player->gameObject.GetComponent<BoxCollider>()->Bounds(); }
};

TEST_F(Footing, AtRestTheBoxIsWhereTheFeetAreDrawn) {
  for (const auto& monster : roster) {
    SCOPED_TRACE(monster->ID);
    Enter(monster->ID);
    const Rect feet = Figure().DrawnFeet(), box = Box();
    // It never stands on air beyond its feet, nor hangs a foot off a ledge that it stands on.
    EXPECT_GE(box.min.x, feet.min.x - 0.05f);
    EXPECT_LE(box.max.x, feet.max.x + 0.05f);
    EXPECT_GE(box.Size().x, feet.Size().x - 0.3f);
  }
}

// The sign says "Jump from the very edge": whatever the step it is in, a monster that jumps as its
// front foot, as drawn, reaches the edge lands on the far side of every gap of the story.
TEST_F(Footing, AJumpAsTheFrontFootReachesTheEdgeClearsEveryGap) {
  constexpr int kPhases = 4;
  const std::set<Gap> gaps = StoryGaps();
  ASSERT_FALSE(gaps.empty());
  for (const auto& monster : roster) {
    const Rig& rig = Rig::Get(MonsterRecord(monster->ID).Get<std::string>("figure"));
    const float stride = rig.WalkSpeed() * rig.GetClip("walk").length;
    for (const Gap& gap : gaps) {
      for (int phase = 0; phase < kPhases; ++phase) {
        SCOPED_TRACE(
            fmt::format("{} over {} rising {}, phase {}", monster->ID, gap.width, gap.rise, phase));
        const float edge = 8 + stride * float(phase) / kPhases;
        EnterBefore(monster->ID, edge, gap);
        HoldKey("d");
        ASSERT_TRUE(Await([&] { return Figure().DrawnFeet().max.x >= edge; }, 5));
        Press("space");
        const auto& movement = player->GetCharacterMovementController();
        Await([&] { return movement.GetJumpState() == JumpState::End; }, 3);
        HoldKey("d", false);
        Pass(0.5f);
        EXPECT_NEAR(player->transform.Position().y, gap.rise, 0.05f);
        EXPECT_GT(Box().max.x, edge + gap.width);
      }
    }
  }
}

}  // namespace
}  // namespace brumax
