#include <string>

#include "games/whack/pyx_mouce_trigger.h"
#include "games/whack/pyx_powerup_controller.h"
#include "games/whack/tests/whack_match.h"

namespace {

namespace v = whack_scene;

// A character's trigger, counting how often taps fire it.
int& CountFirings(engine::GameObject& object) {
  static int fired;
  fired = 0;
  object.GetComponent<PYX_MouceTrigger>()->AddOnTriggerInvoke([] { ++fired; });
  return fired;
}

TEST_F(WhackMatch, AHeldTouchFiresOnceOnItsFirstFrame) {
  StartMatch("challenge|c1|100");
  PYX_Dog* hole = WaitUp(true);
  ASSERT_NE(hole, nullptr);
  engine::GameObject& dog = UpObject(*hole);
  int& fired = CountFirings(dog);
  const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(dog.transform.Position());
  engine::Input::Current().InjectPress({p.x, p.y});
  engine::Input::Current().InjectHold(30);
  rt.RunFrames(30);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Score().Score(), 10);
  engine::Input::Current().InjectRelease();
  rt.RunFrames(2);
  EXPECT_EQ(fired, 1);
}

// The hole's front lip, on another layer, lies over the lower part of a rising character: a tap there stops at the
// lip; a tap on the part that shows above it hits.
TEST_F(WhackMatch, TheLipHidesTheLowerPartOfARisingCharacter) {
  StartMatch("challenge|c1|100");
  PYX_Dog* rising = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (int i = 0; i < v::kHoleCount; ++i) {
          PYX_Dog& hole = Hole(i);
          if (!hole.isEnabled || hole.CurrentObjectIndex() < 0 || hole.CurrentObjectIndex() >= 5) continue;
          const float y = UpObject(hole).transform.LocalPosition().y;
          // Its middle behind the lip, a good part of it above.
          if (y < v::kRimTopY - 0.1f && y + v::kDogHeight / 2 > v::kRimTopY + 0.3f) rising = &hole;
        }
        return rising != nullptr;
      },
      30));
  engine::GameObject& dog = UpObject(*rising);
  const engine::Vector3 middle = dog.transform.Position();
  TapWorld({middle.x, middle.y});
  rt.RunFrames(2);
  EXPECT_TRUE(rising->isEnabled);
  EXPECT_EQ(Score().Score(), 0);
  const float rimTop = rising->transform.Position().y + v::kRimTopY;
  TapWorld({middle.x, rimTop + 0.15f});
  rt.RunFrames(2);
  EXPECT_FALSE(rising->isEnabled);
  EXPECT_EQ(Score().Score(), 10);
}

TEST_F(WhackMatch, SeveralFingersHitSeveralCharactersInOneFrame) {
  StartMatch("challenge|c1|100");
  PYX_Dog* first = nullptr;
  PYX_Dog* second = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        first = second = nullptr;
        for (int i = 0; i < v::kHoleCount; ++i)
          if (StandsUp(Hole(i)) && Hole(i).CurrentObjectIndex() < 5) (first ? second : first) = &Hole(i);
        return second != nullptr;
      },
      120));
  TapObject(UpObject(*first), 0);
  TapObject(UpObject(*second), 1);
  rt.RunFrames(1);
  // Both in the frame of the press, the second at the doubled combo, each under its own hole's hammer.
  EXPECT_EQ(Score().Score(), 30);
  EXPECT_EQ(Score().CurrentCombo(), 2);
  EXPECT_TRUE(first->hammerEffect->hammer->gameObject.ActiveSelf());
  EXPECT_TRUE(second->hammerEffect->hammer->gameObject.ActiveSelf());
}

struct HitAgainCase {
  const char* name;
  bool power;
};

// During the hit animation the hole no longer counts taps, with the power or without.
TEST_F(WhackMatch, TappingACharacterDuringItsHitDoesNothingMore) {
  for (const HitAgainCase& c : {HitAgainCase{"good", false}, HitAgainCase{"bad with the power", true}}) {
    SCOPED_TRACE(c.name);
    Launch();
    if (c.power) Command(PowersCommand("30"));
    Command("challenge|c1|100");
    EnterPlay();
    PYX_Dog* hole = WaitUp(!c.power, 30, c.power);
    ASSERT_NE(hole, nullptr);
    engine::GameObject& dog = UpObject(*hole);
    TapObject(dog);
    rt.RunFrames(2);
    EXPECT_EQ(Hub().PowerupController()->IsPowerActive(), c.power);
    const int32_t score = Score().Score(), lives = Hub().hpCount;
    EXPECT_GT(score, 0);
    for (int i = 1; i <= 3; ++i) {
      rt.RunSeconds(0.15);
      TapObject(dog, i);
    }
    rt.RunFrames(2);
    EXPECT_EQ(Score().Score(), score);
    EXPECT_EQ(Hub().hpCount, lives);
    // The object goes down once its 0.7 s are over and the hole returns to the pool.
    ASSERT_TRUE(RunUntil([&] { return !dog.ActiveSelf(); }, 3));
    EXPECT_EQ(hole->CurrentObjectIndex(), -1);
  }
}

TEST_F(WhackMatch, EachHoleHasItsOwnHammerAndASecondHitRestartsIt) {
  StartMatch("challenge|c1|100");
  PYX_Dog* hole = WaitUp(true);
  ASSERT_NE(hole, nullptr);
  TapObject(UpObject(*hole));
  rt.RunFrames(2);
  engine::GameObject& hammer = hole->hammerEffect->hammer->gameObject;
  EXPECT_TRUE(hammer.ActiveSelf());
  EXPECT_EQ(hole->hammerEffect->hammerAnimator->TriggerCount(PYX_HammerEffect::HIT), 1);
  rt.RunSeconds(0.3);
  // Another strike on this hole 0.3 s later keeps its hammer up 0.5 s from then.
  hole->hammerEffect->PlayDamageAnimation(0);
  rt.RunSeconds(0.4);
  EXPECT_TRUE(hammer.ActiveSelf());
  rt.RunSeconds(0.15);
  EXPECT_FALSE(hammer.ActiveSelf());
  for (int i = 0; i < v::kHoleCount; ++i) {
    if (&Hole(i) == hole) continue;
    EXPECT_FALSE(Hole(i).hammerEffect->hammer->gameObject.ActiveSelf()) << i;
  }
}

}  // namespace
