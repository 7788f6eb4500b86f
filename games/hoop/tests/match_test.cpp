/*
 * Plays hoop matches in the real scene and checks the events, logs, scores and controller state
 * they leave behind. A case usually launches, sends "challenge" or "training", lets the autoplay
 * or an injected swipe throw, and runs frames until a state, clock or event is reached. Absences
 * are made by moving the wall clock between a background or pause and its resume, with no frame in
 * between. Controllers are looked up in the live scene, so a launch has to come before any of them
 * is read. Cases that need a fresh scene for each table row build their own MatchHarness instead
 * of using the fixture's.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/physics3d/rigidbody.h"
#include "games/hoop/ball.h"
#include "games/hoop/ball_player.h"
#include "games/hoop/combo_script.h"
#include "games/hoop/hoop_hoop_controller.h"
#include "games/hoop/hoop_power.h"
#include "games/hoop/hoop_swipe_controller.h"
#include "games/hoop/hoop_pay_table.h"
#include "games/hoop/hoop_ui_controller.h"
#include "games/hoop/popup_scipt.h"
#include "hoop_match.h"

namespace {

TEST_F(HoopMatch, ChallengeWithAutoplayScoresAndReportsEachMoment) {
  Launch();
  Command("challenge|c1|27");
  Autoplay(AutoplayMode::Play);
  ASSERT_TRUE(RunUntilEvent("start", 30));
  // "start" goes out as the countdown begins.
  EXPECT_EQ(Game()->gameState, GameState::DECOUNT);
  EXPECT_EQ(Scores()->score, 0);  // the tutorial basket pays nothing
  // GAMEOVER comes before the end report. The time is taken here and the end texts are checked to
  // be still empty, so the report's delay of about 2.5 s can be measured from this point.
  ASSERT_TRUE(RunUntilState(GameState::GAMEOVER, 100));
  const double overAt = rt.time.RealtimeSinceStartup();
  EXPECT_TRUE(EndTexts().empty());
  ASSERT_TRUE(RunUntilEventPrefix("end|", 5));
  // The search needs no bounds check: the wait above succeeded, so an "end|" event is in the list.
  int end = 0;
  while (!events[static_cast<size_t>(end)].starts_with("end|")) ++end;
  EXPECT_NEAR(eventTimes[static_cast<size_t>(end)] - overAt, 2.5, 0.05);
  const int score = Scores()->score;
  EXPECT_GT(score, 5) << "a good autoplay scores baskets";
  EXPECT_EQ(events[static_cast<size_t>(end)], "end|" + std::to_string(score) + "|0");
  // Index end + 2 as the size means exactly one event follows the end text, and the next check
  // says it is "ghostEnd".
  ASSERT_EQ(static_cast<int>(events.size()), end + 2);
  EXPECT_EQ(events.back(), "ghostEnd");
  const std::string endLog = "* End From Vessa Score:" + std::to_string(score) + " end|" + std::to_string(score) + "|0 *";
  // The trace holds logs and events in one sequence, so comparing indices proves the log line is
  // written before the event goes out.
  EXPECT_LT(TraceIndex("log info " + endLog), TraceIndex("event " + events[static_cast<size_t>(end)]));
  // The opponent plays to its target: short of it by the planned shots it has no time for, over it by the streaks
  // its planned misses leave standing.
  EXPECT_GE(Scores()->ghostScore, 27 / 2);
  // With a target of 27 the accepted range is 13 to 54, since 27 / 2 is integer division.
  EXPECT_LE(Scores()->ghostScore, 27 * 2);
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Count("usedPower"), 0);
  // Nothing more after the match.
  rt.RunSeconds(5);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Count("ghostEnd"), 1);
}

// Follows every opponent throw of a match: which planned kind it was and whether it went in.
TEST_F(HoopMatch, OpponentsPlannedBasketsGoInAndItsPlannedMissesMiss) {
  StartChallenge(165);
  auto* ia = Opponent();
  auto* ball = ia->IABall.Get();
  auto* hoop = engine::FindObjectOfType<HoopHoopController>();
  const engine::Vector3 hoopStart = hoop->tHoop->Position();
  float hoopTravel = 0;
  int baskets[2] = {0, 0}, basketsIn[2] = {0, 0}, misses = 0, missesIn = 0;
  bool flying = false, wasBasket = false, scored = false;
  int phase = 0;
  // The condition doubles as a sampler that follows one flight at a time. A flight opens when the
  // ball stops being ready and closes when it is ready again; a throw still in the air at GAMEOVER
  // is not counted.
  RunUntil([&] {
    if (!flying && !ball->bTargetReady) {
      flying = true;
      // The kind of shot and the phase are fixed at launch, so a throw that is in the air when the
      // hoop starts moving still counts for the phase it was aimed in.
      wasBasket = ia->previousIaState == HoopIA::LAUNCH;
      scored = false;
      phase = Game()->state == EnumComboStep::SPEED ? 1 : 0;
    }
    // Latched for the whole flight, so the result does not depend on the trigger flag still being
    // set when the ball becomes ready.
    if (flying && ball->secondTrigger) scored = true;
    hoopTravel = std::max(hoopTravel, engine::Vector3::Distance(hoopStart, hoop->tHoop->Position()));
    if (flying && ball->bTargetReady) {
      flying = false;
      if (wasBasket) {
        ++baskets[phase];
        basketsIn[phase] += scored ? 1 : 0;
      } else {
        ++misses;
        missesIn += scored ? 1 : 0;
      }
    }
    return Game()->gameState == GameState::GAMEOVER;
  }, 100);
  EXPECT_GT(hoopTravel, 1.0f) << "the hoop moves in the second phase";
  EXPECT_EQ(hoop->mStyle, MovingStyle::DIAGONAL_LATERAL);
  EXPECT_GE(baskets[0], 4);
  EXPECT_EQ(basketsIn[0], baskets[0]) << "the still hoop";
  // This is an 80% floor without fractions: 4 of 5 passes (40 >= 40), 3 of 4 fails (30 < 32). A
  // moving hoop can drift away from the aim, so a few planned baskets may miss here, while the
  // still hoop allows none.
  EXPECT_GE(basketsIn[1] * 10, baskets[1] * 8) << basketsIn[1] << " of " << baskets[1] << " while the hoop moves";
  EXPECT_GE(misses, 3);
  EXPECT_EQ(missesIn, 0);
  EXPECT_GE(Scores()->ghostScore, 165 / 2);
  EXPECT_LE(Scores()->ghostScore, 165 * 2);
}

TEST_F(HoopMatch, TrainingHasNoOpponentAndNoMatchEvents) {
  Launch();
  Command("training");
  Autoplay(AutoplayMode::Play);
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 30));
  auto* opponentBall = Opponent()->IABall.Get();
  ASSERT_NE(opponentBall, nullptr);
  ASSERT_TRUE(RunUntilState(GameState::GAMEOVER, 100));
  // The clock counts up to 90 while the text shown to the player ends at "0:00", so the two are
  // checked separately.
  EXPECT_EQ(Timer()->currentTime, 90);
  auto* ui = engine::FindObjectOfType<HoopUIController>();
  EXPECT_EQ(ui->timeText->text(), "0:00");
  EXPECT_EQ(ui->timeText->color, Timer()->redTime);
  EXPECT_TRUE(ui->imageScoreEnd->ActiveSelf()) << "training shows the score";
  rt.RunSeconds(4);
  EXPECT_FALSE(Game()->withIA);
  EXPECT_EQ(Count("start"), 0);
  EXPECT_TRUE(EndTexts().empty());
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_EQ(Scores()->ghostScore, 0);
  // The opponent's ball exists in training too. Being ready with no shots counted in either phase
  // shows that it stayed where it waits.
  EXPECT_TRUE(opponentBall->bTargetReady);
  EXPECT_EQ(Opponent()->shotDuringP1 + Opponent()->shotDuringP2, 0);
  EXPECT_GT(Scores()->score, 0);
}

TEST_F(HoopMatch, PowerIsUsedOnceAndPaysItsBonus) {
  Launch();
  Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":3}]}");
  Command("challenge|c1|27");
  auto& autoplay = Autoplay(AutoplayMode::Power);
  ASSERT_TRUE(RunUntilEvent("usedPower", 40));
  EXPECT_TRUE(autoplay.powerTapped);
  auto* power = Game()->mHoopPower.Get();
  ASSERT_TRUE(power->inPower);
  // The powered throw goes in and pays the bonus on top of the basket's own points.
  auto* combo = Game()->mBallPlayer->GetComponent<ComboScript>();
  // The streak, level and score are read before the powered throw lands, because the basket
  // changes them. LevelUpAtSerie gives LEVEL_0 when the new streak reaches no new level, and then
  // the current level sets the pay.
  const int serie = combo->cSerie;
  const EnumCombo levelUp = LevelUpAtSerie(serie + 1);
  const EnumCombo level = levelUp != EnumCombo::LEVEL_0 ? levelUp : combo->cCombo;
  const int before = Scores()->score;
  // The power stays on through the throw and drops once it is resolved, so this wait marks the
  // moment when the score can be compared.
  ASSERT_TRUE(RunUntil([&] { return !power->inPower; }, 20));
  EXPECT_EQ(combo->cSerie, serie + 1) << "the powered throw is a basket";
  EXPECT_EQ(Scores()->score - before, 3 + HoopPay(level, Game()->state == EnumComboStep::SPEED));
  auto* popup = engine::FindObjectOfType<PopupScipt>();
  EXPECT_EQ(popup->mAnimType, PopupAnimType::POWER);
  EXPECT_EQ(popup->mTextsPower.front()->text(), "+3");
  ASSERT_TRUE(RunUntilEventPrefix("end|", 100));
  EXPECT_EQ(Count("usedPower"), 1);
  EXPECT_EQ(EndTexts().back(), "end|" + std::to_string(Scores()->score) + "|1");
}

// A bonus too large for a score: the score stops at the 32-bit top and later baskets keep it there.
TEST_F(HoopMatch, AHugePowerBonusStopsTheScoreAtTheTop) {
  Launch();
  Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":1e10}]}");
  Command("challenge|c1|27");
  Autoplay(AutoplayMode::Power);
  ASSERT_TRUE(RunUntilEvent("ghostEnd", 130));
  // The bonus of 1e10 is above 2147483647, the largest 32-bit score, so the report carries that
  // limit. The last field is 1 because the power was used.
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|2147483647|1"});
  EXPECT_TRUE(Logged("* End From Vessa Score:2147483647 end|2147483647|1 *"));
}

TEST_F(HoopMatch, PowerButtonDoesNothingBeforePlay) {
  Launch();
  Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":3}]}");
  Command("challenge|c1|27");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  // Called directly rather than through the button, so the refusal has to come from the power's
  // own check of the game state and not from a hidden or disabled button.
  Game()->mHoopPower->ClickPower();
  rt.RunFrames(2);
  EXPECT_EQ(Count("usedPower"), 0);
  EXPECT_FALSE(Game()->mHoopPower->inPower);
}

// A powered basket at level 0 in NORMAL: the value truncated, then the basket's point; sums stop at the top.
TEST_F(HoopMatch, PoweredBasketAddsTheTruncatedValueAndScoresSaturate) {
  StartChallenge(27);
  auto* power = Game()->mHoopPower.Get();
  auto* combo = Game()->mBallPlayer->GetComponent<ComboScript>();
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  // The value is cut towards zero before the basket's point is added: 2.9 gives 2 + 1 = 3, and
  // -2.5 gives 10 - 2 + 1 = 9, where rounding down would give 8. A float of 1e10 does not fit in
  // int32_t, and converting it directly is undefined in C++, so it has to be limited first. The
  // last row reaches the top through the basket's point alone.
  struct Row {
    int32_t before;
    float value;
    int32_t after;
  } rows[] = {{0, 2.9f, 3}, {0, 3, 4}, {10, -2.5f, 9}, {0, 1e10f, kTop}, {kTop - 2, 3, kTop}, {kTop, 1e10f, kTop},
              {kTop - 1, 0, kTop}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.before);
    // A basket lengthens the streak, and the streak can raise the level and with it the pay.
    // Resetting both keeps each row at a one-point basket.
    combo->cSerie = 0;
    combo->cCombo = EnumCombo::LEVEL_0;
    power->value = r.value;
    Scores()->score = r.before;
    combo->GetScore(false, false, true);
    EXPECT_EQ(Scores()->score, r.after);
  }
  // The opponent's live baskets and its catch-up stop at the top too.
  auto* opponentCombo = Opponent()->IABall->cScript.Get();
  Scores()->ghostScore = kTop - 1;
  opponentCombo->GetScore(false, true, false);
  EXPECT_EQ(Scores()->ghostScore, kTop);
  Opponent()->ActionDuringHoopNotMoving(0, 20);
  EXPECT_EQ(Scores()->ghostScore, kTop);
  EXPECT_EQ(engine::FindObjectOfType<HoopUIController>()->ghostScore->text(), std::to_string(kTop));
}

TEST_F(HoopMatch, BackgroundAndResumeAdvanceTheClockAndTheOpponentCatchesUp) {
  StartChallenge(165);
  ASSERT_TRUE(RunUntilClock(5, 10));
  auto* timer = Timer();
  auto* ia = Opponent();
  const int clock = timer->currentTime;
  const int index = ia->currentIndex;
  Command("appInBackground");
  // A frame runs after each host command so that it is handled before the wall clock jumps; the
  // engine's own pause further down needs no such frame.
  rt.RunFrames(1);
  Away(12);
  Command("appOnResume");
  rt.RunFrames(1);
  // The clock has only just reached 5, so the two frames run around the absence do not add a
  // second of their own and the sum is exact.
  EXPECT_EQ(timer->currentTime, clock + 12);
  // 12 s at 1.9 s a shot: six planned shots booked.
  EXPECT_EQ(ia->currentIndex, index + 6);
  EXPECT_EQ(ia->iaState, HoopIA::WAITING_TO_PLAY);
  // The engine's own pause does the same and holds the opponent while away.
  const int clock2 = timer->currentTime;
  rt.Pause(true);
  EXPECT_EQ(ia->iaState, HoopIA::PAUSE);
  Away(3);
  rt.Pause(false);
  EXPECT_EQ(timer->currentTime, clock2 + 3);
  ASSERT_TRUE(RunUntilEventPrefix("end|", 100));
  EXPECT_EQ(Count("ghostEnd"), 1);
}

TEST_F(HoopMatch, PauseAcrossThePhaseSwitchBooksFromBothLists) {
  StartChallenge(165);
  ASSERT_TRUE(RunUntilClock(25, 40));
  auto* ia = Opponent();
  const int index = ia->currentIndex;
  // The first list must still have shots left. Otherwise a low index after the pause could come
  // from a list that had run out rather than from the move to the second one.
  ASSERT_LT(index + 3, static_cast<int>(ia->cCombo.size()));
  rt.Pause(true);
  Away(10);
  rt.Pause(false);
  // No frame runs after the resume, so the clock, the list change, the new phase and the hoop's
  // readiness must all be settled inside Pause(false). The index is 2 because it restarts with the
  // second list, which has already had two shots booked.
  EXPECT_EQ(Timer()->currentTime, 35);
  EXPECT_EQ(ia->currentIndex, 2);
  EXPECT_EQ(ia->currentListCombo, ia->cComboDouble);
  EXPECT_EQ(Game()->state, EnumComboStep::SPEED);
  EXPECT_EQ(engine::FindObjectOfType<HoopHoopController>()->mHoop, MovingHoop::READY_TO_MOVE);
}

TEST_F(HoopMatch, ResumeWithoutAnAbsenceAddsNothing) {
  StartChallenge(27);
  ASSERT_TRUE(RunUntilClock(3, 10));
  const int clock = Timer()->currentTime;
  const int index = Opponent()->currentIndex;
  Away(20);  // the wall clock moves, but the app never went away
  Command("appOnResume");
  rt.RunFrames(1);
  rt.Pause(false);
  EXPECT_EQ(Timer()->currentTime, clock);
  EXPECT_EQ(Opponent()->currentIndex, index);
  // One absence reported twice (system and host) counts once.
  Command("appInBackground");
  rt.RunFrames(1);
  rt.Pause(true);
  Away(4);
  // The first resume uses up the absence and the host's later one finds nothing left to add.
  // Counting both would give clock + 8 instead of clock + 4.
  rt.Pause(false);
  Command("appOnResume");
  rt.RunFrames(1);
  EXPECT_EQ(Timer()->currentTime, clock + 4);
}

TEST_F(HoopMatch, LongAbsenceEndsTheMatchOnceAndLaterResumesChangeNothing) {
  StartChallenge(27);
  ASSERT_TRUE(RunUntilClock(20, 30));
  Command("appInBackground");
  rt.RunFrames(1);
  Away(100);
  Command("appOnResume");
  rt.RunFrames(1);
  // 20 s played plus 100 s away would be 120, but the clock stops at the match length of 90.
  EXPECT_EQ(Timer()->currentTime, 90);
  EXPECT_EQ(Game()->gameState, GameState::GAMEOVER);
  ASSERT_TRUE(RunUntilEvent("ghostEnd", 4));
  EXPECT_EQ(EndTexts().size(), 1u);
  Command("appInBackground");
  rt.RunFrames(1);
  Away(30);
  Command("appOnResume");
  rt.RunSeconds(4);
  EXPECT_EQ(Timer()->currentTime, 90);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_EQ(Count("ghostEnd"), 1);
}

// A long absence before play (even while the scene loads, before it starts) ends the match there: one end text,
// and neither the scene's start, the countdown, a later "challenge" nor a second pause puts it back in play.
TEST_F(HoopMatch, LongAbsenceBeforePlayEndsTheMatchOnce) {
  enum class When { Loading, BeforeChallenge, Tutorial, Countdown };
  enum class How { Host, Engine };
  struct Row {
    const char* name;
    When when;
    How how;
  };
  for (const Row row : {Row{"while the scene loads, host", When::Loading, How::Host},
                        Row{"while the scene loads, engine", When::Loading, How::Engine},
                        Row{"before the challenge, host", When::BeforeChallenge, How::Host},
                        Row{"before the challenge, engine", When::BeforeChallenge, How::Engine},
                        Row{"tutorial, host", When::Tutorial, How::Host},
                        Row{"countdown, host", When::Countdown, How::Host},
                        Row{"countdown, engine", When::Countdown, How::Engine}}) {
    SCOPED_TRACE(row.name);
    // Each row gets its own runtime and scene, since a finished match cannot be put back in play.
    // The controller instance is global, so it is fetched again after this launch.
    MatchHarness match({HoopGameEntry()});
    match.Command("launch|kelp_hoop|debug");
    if (row.when == When::Loading) {
      // Awake, not yet started.
      ASSERT_TRUE(match.RunUntil([] { return GenericGameController::Instance() != nullptr; }, 10));
      // The controller already exists but "gameReady" has not gone out, which proves the absence
      // falls between the scene's awake and its start.
      ASSERT_EQ(match.Count("gameReady"), 0);
    } else {
      ASSERT_TRUE(match.RunUntilEvent("gameReady", 10));
    }
    auto* game = GenericGameController::Instance();
    const bool beforePlay = row.when == When::Loading || row.when == When::BeforeChallenge;
    if (!beforePlay) {
      match.Command("challenge|c1|27");
      AttachHoopAutoplay(match.rt.scenes.GetActiveScene(), AutoplayMode::Play);
      const GameState at = row.when == When::Tutorial ? GameState::TUTO : GameState::DECOUNT;
      ASSERT_TRUE(match.RunUntil([&] { return game->gameState == at; }, 30));
    }
    if (row.how == How::Host) {
      match.Command("appInBackground");
      match.rt.RunFrames(1);
      match.rt.AdvanceWallClock(100);
      match.Command("appOnResume");
      match.rt.RunFrames(1);
    } else {
      match.rt.Pause(true);
      match.rt.AdvanceWallClock(100);
      match.rt.Pause(false);
    }
    EXPECT_EQ(game->gameState, GameState::GAMEOVER);
    ASSERT_TRUE(match.RunUntilEvent("ghostEnd", 4));
    // A pause with no time away, sent after the match has been reported, must not produce a second
    // end text.
    match.rt.Pause(true);
    match.rt.Pause(false);
    if (beforePlay) {
      match.Command("challenge|c1|27");
      AttachHoopAutoplay(match.rt.scenes.GetActiveScene(), AutoplayMode::Play);
    }
    match.rt.RunSeconds(20);
    EXPECT_EQ(game->gameState, GameState::GAMEOVER);
    EXPECT_EQ(match.EndTexts(), std::vector<std::string>{"end|0|0"});
    EXPECT_EQ(match.Count("ghostEnd"), 1);
    // "start" goes out with the countdown, so it appears only in the rows that were interrupted
    // there. A challenge sent after the match is over must not trigger it.
    EXPECT_EQ(match.Count("start"), row.when == When::Countdown ? 1 : 0);
    auto* ui = engine::FindObjectOfType<HoopUIController>();
    EXPECT_EQ(ui->timeText->text(), "0:00");
    EXPECT_TRUE(ui->panelEnd->ActiveSelf());
    EXPECT_FALSE(ui->panelDecountTimer->ActiveSelf());
    EXPECT_FALSE(ui->panelTuto->ActiveSelf());
  }
}

TEST_F(HoopMatch, AnAimWithoutRealSpeedSkipsTheThrow) {
  StartChallenge(27);
  auto* ball = Opponent()->IABall.Get();
  // The direct Launch below needs a ball at rest and an opponent between shots; otherwise it would
  // act on a throw already under way.
  ASSERT_TRUE(RunUntil([&] { return ball->bTargetReady && Opponent()->iaState == HoopIA::WAITING_TO_PLAY; }, 10));
  // The ballistic speed exists only if distance times tan(angle) exceeds the rise. At 4 m, tan(1°)
  // gives about 0.07 m against a rim 1.6 m up, so the speed would be the root of a negative
  // number. A NaN velocity must not reach the rigidbody.
  ball->LaunchAngle = 1;  // far too flat to rise to the rim
  EXPECT_FALSE(ball->Launch());
  EXPECT_TRUE(ball->bTargetReady);
  const auto v = ball->rigid->Velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  // The opponent carries on with its plan instead of waiting for a ball that never flew.
  const int index = Opponent()->currentIndex;
  // Two steps past the current index, so the plan is shown to keep moving and not merely to drop a
  // single shot.
  ASSERT_TRUE(RunUntil([&] { return Opponent()->currentIndex > index + 1; }, 15));
  EXPECT_TRUE(ball->bTargetReady);
  EXPECT_EQ(Opponent()->iaState, HoopIA::WAITING_TO_PLAY);
}

TEST_F(HoopMatch, ShortAndDownwardSwipesThrowNothing) {
  Launch();
  Command("training");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  rt.RunFrames(30);
  auto* ball = Game()->mBallPlayer.Get();
  auto& input = engine::Input::Current();
  const float x = ball->currentPosition.x;
  input.InjectSwipe({540, 300}, {540 + x, 399}, 4);  // 99 px
  rt.RunFrames(8);
  EXPECT_TRUE(ball->bTargetReady);
  // 800 px is long enough to throw, so it is the downward direction that stops this one. The 1000
  // px upward swipe after it does throw, which shows that injected swipes reach the ball.
  input.InjectSwipe({540, 1200}, {540, 400}, 4);
  rt.RunFrames(8);
  EXPECT_TRUE(ball->bTargetReady);
  input.InjectSwipe({540, 300}, {540 + x, 1300}, 4);
  rt.RunFrames(8);
  EXPECT_FALSE(ball->bTargetReady);
  // The tutorial throw lands and the countdown begins.
  ASSERT_TRUE(RunUntilState(GameState::DECOUNT, 10));
  EXPECT_EQ(Scores()->score, 0);
}

// The throw's feel: how long a straight swipe from the tutorial spot must be to reach the rim, through the real
// scene's swipe reading, curves and physics.
TEST_F(HoopMatch, SwipeLengthDecidesWhereTheThrowGoes) {
  enum class Outcome { FallsShort, Basket, OffTheRim, GoesOver };
  // Throw speed runs linearly from 2 m/s at 100 px to 18 m/s at 1700 px, which is 1 + length /
  // 100. At 500 px that is 6 m/s; leaving at 60 degrees under 9.81 m/s² gravity it peaks near 1.38
  // m, below the rim at 1.6 m. At 680 px it is 7.8 m/s, close to the 7.7 m/s that passes through
  // the rim's centre 4 m away. Changing the curve, the ball's pitch or the hoop's position moves
  // these limits.
  struct Row {
    float length;  // px, straight up
    Outcome outcome;
  } rows[] = {{350, Outcome::FallsShort}, {500, Outcome::FallsShort}, {680, Outcome::Basket},
              {720, Outcome::Basket},     {950, Outcome::GoesOver},   {1300, Outcome::GoesOver},
              {1700, Outcome::GoesOver}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.length);
    MatchHarness match({HoopGameEntry()});
    ASSERT_TRUE(match.LaunchDebug("kelp_hoop"));
    match.Command("training");
    auto* game = dynamic_cast<HoopGameController*>(GenericGameController::Instance());
    ASSERT_TRUE(match.RunUntil([&] { return game->gameState == GameState::TUTO; }, 5));
    match.rt.RunFrames(10);
    BallPlayer* ball = game->mBallPlayer.Get();
    const engine::Vector3 rim = engine::FindObjectOfType<HoopHoopController>()->tHoop->Position();
    // The ball must stand straight in front of the hoop, or a vertical swipe would miss sideways
    // and its length would no longer decide the outcome.
    ASSERT_EQ(ball->transform.Position().x, 0);
    engine::Input::Current().InjectSwipe({540, 600}, {540, 600 + r.length}, 6);
    float highest = -1e9f;
    bool basket = false;
    // The peak and the basket are gathered during the flight, because neither can be read from the
    // ball once it has landed.
    ASSERT_TRUE(match.RunUntil([&] {
      highest = std::max(highest, ball->transform.Position().y);
      basket = basket || ball->secondTrigger;
      return ball->isCollided;
    }, 8)) << "the throw lands";
    const float landedAt = ball->transform.Position().z;
    // The order matters: a basket wins over the other tests, and the landing spot counts only for
    // throws that rose to the rim. One metre past the rim's centre is the back face of the
    // backboard (0.95 plus half of 0.1), so landing beyond it means the ball went over.
    const Outcome outcome = basket                  ? Outcome::Basket
                            : highest < rim.y         ? Outcome::FallsShort
                            : landedAt > rim.z + 1.0f ? Outcome::GoesOver
                                                      : Outcome::OffTheRim;
    EXPECT_EQ(outcome, r.outcome) << "highest " << highest << ", landed at z " << landedAt;
  }
}

TEST_F(HoopMatch, APoorSwipeMissesAndTheBallComesBack) {
  Launch();
  Command("training");
  auto& autoplay = Autoplay(AutoplayMode::Play);
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 30));
  // The aim is spoiled only once play has begun, so the tutorial is passed with the normal aim.
  autoplay.aim = HoopAutoplay::Aim::Bad;
  const int swipes = autoplay.swipes;
  ASSERT_TRUE(RunUntil([&] { return autoplay.swipes >= swipes + 6; }, 40));
  // Waits for the last swipe's ball to return, so that its flight is finished before the score is
  // read.
  ASSERT_TRUE(RunUntil([&] { return Game()->mBallPlayer->bTargetReady; }, 5));
  EXPECT_EQ(Scores()->score, 0);
}

}  // namespace
