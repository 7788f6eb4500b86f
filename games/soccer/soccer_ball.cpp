/*
 * Carries one kick from launch to hand-over. Launch frees the kinematic body, pushes it and
 * numbers the kick; the contact callbacks then decide it. A goal or target starts a timed reset, a
 * net, post or wall starts a wait that Update turns into a miss unless a goal comes first, and a
 * keeper or defender resets the ball when its fall ends. These paths meet in ResetKick, which
 * restores the pose recorded by Start and, outside the tutorial, passes the result to the
 * controller. The pair kick_ and kickOpen_ keeps a kick from being handed over twice.
 */
#include "games/soccer/soccer_ball.h"

#include "bridge/generic_game_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "games/soccer/defenseur.h"
#include "games/soccer/scene_names.h"
#include "games/soccer/soccer_ball_reset_after_seconds.h"
#include "games/soccer/soccer_ball_rotate.h"
#include "games/soccer/soccer_color_controller.h"
#include "games/soccer/soccer_defenseur.h"
#include "games/soccer/soccer_game_controller.h"
#include "games/soccer/soccer_goal.h"
#include "games/soccer/soccer_sound_controller.h"
#include "games/soccer/soccer_status.h"
#include "games/soccer/soccer_ui_controller.h"

namespace {

namespace names = soccer_names;
constexpr float kTrailAlpha = 50.0f / 255.0f;

// Without a controller the state reads as HOME, which lets Launch kick and lets the result texts
// show.
GameState State() {
  auto* controller = GenericGameController::Instance();
  return controller ? controller->gameState : GameState::HOME;
}
void Comment(const char* text) {
  if (auto* ui = SoccerUIController::Instance()) ui->RenderComment(text);
}
SoccerSoundController* Sounds() { return SoccerSoundController::Instance(); }

}  // namespace

// Records the pose that ResetKick restores. It is local to the parent, so the ball returns to its
// place under the camera rig wherever the rig has moved since.
void SoccerBall::Start() {
  line_.reserve(64);
  rb = GetComponent<engine::Rigidbody>();
  startPosition_ = transform.LocalPosition();
  startRotation_ = transform.LocalRotation();
  initialRotation = transform.Rotation();
  currentPosition = transform.Position();
  spin_ = GetComponentInChildren<engine::Transform>();
  if (trail) trail->material().SetMainColor(engine::Color(1, 1, 1, kTrailAlpha));
}

void SoccerBall::Launch(float forceWithSwipe, float rotate, float forceRotate) {
  const GameState state = State();
  if (state == GameState::DECOUNT || state == GameState::GAMEOVER) return;
  if (trail) trail->emitting = true;
  // Must come before the force is added: a kinematic body ignores forces.
  if (rb) rb->SetIsKinematic(false);
  transform.Rotate({0, 0, rotate});
  if (rb) {
    // The body takes the turn at once, so that the kick leaves along the turned axis.
    rb->SetRotation(transform.Rotation());
    rb->AddRelativeForce({1, forceWithSwipe, 0}, engine::ForceMode::Force);
  }
  if (auto* curl = GetComponent<SoccerBallRotate>()) curl->SetForceFromLaunch(forceRotate);
  bTargetReady = false;
  isInAir = true;
  // The new number makes resets still pending from an earlier kick fall through in ResetKick.
  ++kick_;
  kickOpen_ = true;
  StartCoroutine(InAirAgain());
  if (auto* ui = SoccerUIController::Instance()) {
    ui->HideDist();
    ui->HideTuto();
  }
  if (auto* sounds = Sounds()) sounds->PlayBallShoot();
}

engine::Routine SoccerBall::InAirAgain() {
  // The kick may graze the floor it lay on as it leaves.
  co_await engine::WaitForSeconds(0.05f);
  // That graze clears isInAir in OnCollisionEnter; without setting it again, the still-ball timer
  // would run during the flight.
  isInAir = true;
}

void SoccerBall::Update() {
  if (isWaiting) {
    waitTime_ += engine::Rt().time.DeltaTime();
    if (waitTime_ >= maxWait) {
      isWaiting = false;
      waitTime_ = 0;
      // A ball that came off a post and went in during the wait has isGoal_ set, so it is not
      // called a miss.
      if (!isGoal_) touchedWall();
    }
  }
  if (trail && trail->emitting && spin_) spin_->Rotate({0, 200 * engine::Rt().time.DeltaTime(), 0});
}

void SoccerBall::Decided() {
  isInAir = false;
  isTriggered_ = true;
  if (rb) rb->SetVelocity(rb->Velocity() * (1.0f / 3.0f));
}

void SoccerBall::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag(names::kGoalTag) && !isGoal_) {
    engine::Debug::Log("Goal");
    isGoal_ = true;
    Decided();
    Comment("Goal!");
    StartCoroutine(WaitBeforeReset(0.55f));
    if (auto* sounds = Sounds()) sounds->PlayPeopleYeah();
  }
  if (other.CompareTag(names::kTargetTag) && !isGoal_) {
    engine::Debug::Log("Target");
    // A target is also a goal, so bonus_ is never true without isGoal_. Setting both here makes
    // the goal trigger behind it ignore the ball, and the bonus stands.
    bonus_ = isGoal_ = true;
    Decided();
    if (auto* sounds = Sounds()) {
      sounds->PlayScorePoint();
      sounds->PlayPeopleYeah();
    }
    Comment("Goal! +10");
    if (engine::Transform* holder = other.transform.Parent())
      if (auto* burst = holder->gameObject.GetComponent<engine::Animator>()) burst->SetTrigger("explose");
    StartCoroutine(WaitBeforeReset(1));
  }
}

void SoccerBall::OnCollisionEnter(engine::Collision& collision) {
  engine::GameObject& other = collision.collider.gameObject;
  if (other.CompareTag(names::kFloorTag)) isInAir = false;
  // The first deciding contact settles the collision side, so later bounces add no sound or second
  // wait. Triggers do not check this flag, which is how a rebound can still score.
  if (isTriggered_) return;
  auto waitThenMiss = [this] {
    isInAir = false;
    isTriggered_ = true;
    isWaiting = true;
  };
  SoccerSoundController* sounds = Sounds();
  if (other.CompareTag(names::kNetTag)) {
    waitThenMiss();
    if (sounds) sounds->PlaySwissh();
  } else if (other.CompareTag(names::kPostTag)) {
    waitThenMiss();
    if (sounds) sounds->PlayPipe();
  } else if (other.CompareTag(names::kWallTag)) {
    line_.assign("Waaall => ");
    line_ += other.name;
    engine::Debug::Log(line_);
    waitThenMiss();
    if (sounds) sounds->PlayWall();
  } else if (other.CompareTag(names::kObstacleTag)) {
    isInAir = false;
    isTriggered_ = isStopped_ = true;
    if (sounds) sounds->PlayWall();
    if (rb) {
      engine::Vector3 v = rb->Velocity();
      // A v.z of 3 becomes -2, while a ball already rebounding at -4 keeps its speed.
      if (v.z >= 0) {
        // Back towards the camera.
        v.z = -2;
        rb->SetVelocity(v);
      }
    }
    auto* obstacle = other.GetComponent<Defenseur>();
    // Without a Defenseur no fall will end the kick, so it is left to SoccerBallResetAfterSeconds,
    // which acts once the ball has spent maxTime out of the air.
    if (!obstacle) return;
    engine::FormatInto(line_, "Obstacle / gardien => {0}", obstacle->isGardien);
    engine::Debug::Log(line_);
    if (auto* keeper = dynamic_cast<SoccerGoal*>(obstacle)) {
      keeper->StopMoving();
    } else {
      if (auto* status = other.GetComponent<SoccerStatus>()) status->isTouched = true;
      if (auto* mover = other.GetComponent<SoccerDefenseur>()) mover->StopMoving();
      obstacle->StopMoving();
    }
    if (State() != GameState::TUTO) Comment("Stopped!");
    // The callback captures the kick's number and not the ball itself, so it touches no ball that
    // may be gone by the time the fall ends.
    obstacle->Rotate({1, 0, 0}, 90, 0.2f, [kick = kick_] { ResetKickOfTheBall(kick); }, bTargetReady);
  }
}

// With the default maxWait, a post hit at 0 s is called a miss at 0.45 s and the ball is reset at
// about 0.75 s.
void SoccerBall::touchedWall() {
  engine::Debug::Log("Waaaaaall");
  if (State() != GameState::TUTO) Comment("Missed!");
  StartCoroutine(WaitBeforeReset(0.3f));
}

engine::Routine SoccerBall::WaitBeforeReset(float time) { return WaitBeforeResetOf(time, kick_); }

engine::Routine SoccerBall::WaitBeforeResetOf(float time, int64_t kick) {
  co_await engine::WaitForSeconds(time);
  ResetKick(kick);
}

void SoccerBall::ResetKickOfTheBall(int64_t kick) {
  if (auto* game = dynamic_cast<SoccerGameController*>(GenericGameController::Instance()))
    if (SoccerBall* ball = game->Ball.Get()) ball->ResetKick(kick);
}

void SoccerBall::ResetToInitialState() { ResetKick(kick_); }

void SoccerBall::ResetKick(int64_t kick) {
  if (kick != kick_ || !kickOpen_) return;
  // Closed before anything else, so a reset called again from the steps below returns at once.
  kickOpen_ = false;
  bTargetReady = true;
  if (trail) trail->emitting = false;
  isWaiting = false;
  waitTime_ = 0;
  isCollided = false;
  if (rb) {
    // The velocity is cleared while the body is still dynamic, since a kinematic one does not take
    // a velocity.
    rb->SetVelocity({});
    rb->SetConstraints(engine::kConstraintsNone);
    rb->SetIsKinematic(true);
  }
  transform.SetLocalPosition(startPosition_);
  transform.SetLocalRotation(startRotation_);
  auto* controller = GenericGameController::Instance();
  if (!bonus_ && controller) controller->HideTargets();
  if (!isGoal_)
    if (auto* sounds = Sounds()) sounds->PlayPeopleOhhhh();
  isTriggered_ = isStopped_ = false;
  auto* ui = SoccerUIController::Instance();
  if (ui) ui->ShowDist();
  if (auto* still = GetComponent<SoccerBallResetAfterSeconds>()) still->timeElapsed = 0;
  const bool goal = isGoal_, bonus = bonus_;
  if (State() == GameState::TUTO) {
    if (ui) ui->SetDecount();
  } else {
    engine::FormatInto(line_, "RECEIVE:{0} {1}", goal, bonus);
    engine::Debug::Log(line_);
    // Drops pending waits, such as InAirAgain, before ResetShoot runs, so that a routine started
    // on the ball by ResetShoot would not be cancelled.
    StopAllCoroutines();
    // A plain goal passes (true, false), a target (true, true), a miss or a stopped ball (false,
    // false).
    if (controller) controller->ResetShoot(goal, bonus);
  }
  // Cleared last, so IsGoal() and Bonus() still describe this kick while the controller handles
  // it.
  bonus_ = isGoal_ = false;
}

void SoccerBall::ChangeColor(engine::Color color) {
  if (auto* colours = SoccerColorController::Instance(); colours && colours->mtl) colours->mtl->SetMainColor(color);
  if (!trail) return;
  const engine::Color black = engine::Color::black();
  const float dr = color.r - black.r, dg = color.g - black.g, db = color.b - black.b, da = color.a - black.a;
  // Compares squared RGBA distance, so only colours within about 0.00001 of opaque black match.
  // Black (0, 0, 0, 1) gives a white trail, while the ball's material still gets black;
  // transparent black differs by 1 in alpha and is kept.
  const bool opaqueBlack = dr * dr + dg * dg + db * db + da * da < 1e-10f;
  engine::Color look = opaqueBlack ? engine::Color::white() : color;
  look.a = kTrailAlpha;
  trail->material().SetMainColor(look);
}
