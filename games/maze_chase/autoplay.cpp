/*
 * Plays the maze game by itself, reading the scene's objects and steering only through injected
 * swipes and taps. Each update first finds the scene's objects, then waits until no injected input
 * is pending; after that it either leaves the match, once enough pickups are taken, or every few
 * frames recounts the pickups and decides. A decision turns the visible pickups and enemies into
 * goal and blocked cells, searches the grid for the shortest route, and swipes for the route's
 * first step or its next turn. Cells are single indices, row times width plus column, and
 * directions are the indices 0 to 3 throughout.
 */
#include "games/maze_chase/autoplay.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "games/maze_chase/maze_layout.h"
#include "games/maze_chase/scene_names.h"
#include "games/maze_chase/wux_p_animator_controller.h"

namespace {
namespace v = maze_scene;
namespace n = maze_names;

constexpr int kWidth = v::kWidth;
constexpr int kHeight = v::kHeight;
// Swipes as a person makes them: a tenth of a second, well past the swipe threshold.
constexpr float kSwipePixels = 160;
constexpr float kSwipeSeconds = 0.1f;
// A swipe waits for the last one to have been seen through (and one like it is not repeated) for this long.
constexpr int kSwipeGapFrames = 12;
// How far ahead a turn may be swiped: the mover keeps a swipe for 2.5 cells of travel.
constexpr float kTurnAhead = 2.0f;
// Below this speed (cells per second) the hero counts as standing.
constexpr float kStandingSpeed = 1.0f;

int CellIndex(int x, int y) { return y * kWidth + x; }
bool Free(int x, int y) { return !maze_layout::IsWall(x, y); }

// The step from a cell in direction k (0 up, 1 down, 2 left, 3 right); the tunnel mouths lead to the other side.
bool Step(int from, int k, int& to) {
  // Rows grow upward, so up adds 1 to y. The order must match kDx and kDy below, because
  // Direction, Decide and Swipe share these indices.
  static constexpr int dx[4] = {0, 0, -1, 1};
  static constexpr int dy[4] = {1, -1, 0, 0};
  const int x = from % kWidth, y = from / kWidth;
  const char here = maze_layout::Cell(x, y);
  if (here == 'L' && k == 2) {
    // The search stays in the mouth's own row and lands one cell inside the opposite mouth, so a
    // route jumps over the far mouth itself. A row without a partner falls through to the ordinary
    // step.
    for (int cx = kWidth - 1; cx >= 0; --cx)
      if (maze_layout::Cell(cx, y) == 'R') return to = CellIndex(cx - 1, y), true;
  }
  if (here == 'R' && k == 3) {
    for (int cx = 0; cx < kWidth; ++cx)
      if (maze_layout::Cell(cx, y) == 'L') return to = CellIndex(cx + 1, y), true;
  }
  const int nx = x + dx[k], ny = y + dy[k];
  if (!Free(nx, ny)) return false;
  to = CellIndex(nx, ny);
  return true;
}

// The direction index of a step between two cells of a route.
int Direction(int a, int b) {
  const int ax = a % kWidth, ay = a / kWidth, bx = b % kWidth, by = b / kWidth;
  if (ay == by) {
    // Neighbouring route cells differ by one column at most, so a larger jump within a row can
    // only be the tunnel. There the plain comparison would give the wrong way: leaving by the left
    // mouth raises x, yet the swipe must go left.
    if (std::abs(bx - ax) > 1) return maze_layout::Cell(ax, ay) == 'L' ? 2 : 3;
    return bx < ax ? 2 : 3;
  }
  return by > ay ? 0 : 1;
}

constexpr int kDx[4] = {0, 0, -1, 1};
constexpr int kDy[4] = {1, -1, 0, 0};
// Flipping the lowest bit swaps 0 with 1 and 2 with 3, which holds only while opposite directions
// stay paired in the numbering.
int Opposite(int k) { return k ^ 1; }

int CellOf(engine::Vector3 p) {
  // Floor rather than a plain cast: -0.5 becomes -1 and is rejected, where truncation would put it
  // in column 0. Callers must check for the -1 that stands for a place off the grid.
  const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return -1;
  return CellIndex(x, y);
}

}  // namespace

void AttachMazeChaseAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  engine::GameObject::Create(scene, "MazeChaseAutoplay").AddComponent<MazeChaseAutoplay>().mode = mode;
}

bool MazeChaseAutoplay::Resolve() {
  if (resolved_) return true;
  engine::GameObject* hero = engine::GameObject::Find(n::kHero);
  engine::GameObject* pickups = engine::GameObject::Find(n::kPickups);
  engine::GameObject* canvas = engine::GameObject::Find(n::kCanvas);
  // Nothing has been stored yet at this point, so a failed attempt can be repeated on the next
  // update without listing a pickup or an enemy twice.
  if (!hero || !pickups || !canvas) return false;
  hero_ = &hero->transform;
  for (engine::Transform* p : pickups->transform.Children()) {
    engine::Transform* visual = p->Find(n::kPickupVisual);
    if (!visual) continue;
    // The visual's state at this moment seeds the seen flag, so a pickup that starts hidden is not
    // counted as taken. The cell is worked out once and kept.
    pickups_.push_back({visual, visual->Find(n::kPowerLook), CellOf(p->Position()), visual->gameObject.ActiveSelf()});
  }
  for (engine::GameObject* look : engine::GameObject::FindGameObjectsWithTag(n::kEnemyLookTag))
    enemies_.push_back({&look->transform, look->GetComponent<engine::Animator>(), look->transform.Find(n::kScared)});
  auto find = [&](const char* name) { return canvas->transform.FindDeep(name); };
  if (engine::Transform* t = find(n::kRageTimer)) rageTimer_ = t->GetComponent<engine::CanvasGroup>();
  if (engine::Transform* t = find(n::kRageTimerText)) rageText_ = t->GetComponent<engine::Text>();
  exitButton_ = find(n::kExitButton);
  if (engine::Transform* t = find(n::kExitOffer)) exitOffer_ = t->GetComponent<engine::CanvasGroup>();
  exitYes_ = find(n::kExitYes);
  // A route holds a cell at most once, so this capacity spares later decisions from reallocating.
  route_.reserve(kCells);
  resolved_ = true;
  return true;
}

void MazeChaseAutoplay::CountPickups() {
  for (Pickup& p : pickups_) {
    const bool shown = p.visual && p.visual->gameObject.ActiveSelf();
    // Only the change from shown to hidden counts. A pickup that is shown again later can
    // therefore be counted a second time.
    if (p.seen && !shown) ++taken_;
    p.seen = shown;
  }
}

bool MazeChaseAutoplay::InRage() const {
  const engine::CanvasGroup* group = rageTimer_.Get();
  const engine::Text* text = rageText_.Get();
  if (!group || !text || group->alpha < 0.5f) return false;
  // "minutes:seconds" as the timer shows them; the last second is not worth the risk.
  const std::string& shown = text->text();
  const size_t colon = shown.find(':');
  if (colon == std::string::npos) return false;
  float minutes = 0, seconds = 0;
  std::from_chars(shown.data(), shown.data() + colon, minutes);
  std::from_chars(shown.data() + colon + 1, shown.data() + shown.size(), seconds);
  // "0:02" gives 2 and counts as rage, "0:01" gives 1 and does not. A part that fails to parse
  // stays 0.
  return minutes * 60 + seconds > 1;
}

bool MazeChaseAutoplay::Dangerous(const Enemy& e) const {
  const engine::Transform* look = e.look.Get();
  if (!look) return false;
  const int cell = CellOf(look->Position());
  if (cell < 0 || maze_layout::IsWall(cell % kWidth, cell / kWidth)) return false;  // still in the pen
  if (const engine::Animator* a = e.animator.Get(); a && a->GetBool(WUX_P_AnimatorController::IS_GHOSTED)) return false;
  if (const engine::Transform* s = e.scared.Get(); s && s->gameObject.ActiveSelf()) return false;
  return true;
}

// Breadth-first search, so the route found has the fewest steps. In the parent table -2 marks a
// cell not yet reached and -1 the start. The start is never accepted as a goal, so a successful
// route has at least two cells, from the hero's cell to the goal. On failure the route is left
// empty.
bool MazeChaseAutoplay::Plan(int from, const std::array<uint8_t, kCells>& goal,
                             const std::array<uint8_t, kCells>& blocked) {
  route_.clear();
  parent_.fill(-2);
  size_t head = 0, tail = 0;
  queue_[tail++] = from;
  parent_[static_cast<size_t>(from)] = -1;
  int found = -1;
  while (head < tail) {
    const int at = queue_[head++];
    if (goal[static_cast<size_t>(at)] && at != from) {
      found = at;
      break;
    }
    for (int k = 0; k < 4; ++k) {
      int to = 0;
      // Marking a cell as it is queued, not as it is taken out, lets each cell enter the queue
      // only once. A goal inside a blocked cell is unreachable, but a blocked start can still be
      // left.
      if (!Step(at, k, to) || parent_[static_cast<size_t>(to)] != -2 || blocked[static_cast<size_t>(to)]) continue;
      parent_[static_cast<size_t>(to)] = at;
      queue_[tail++] = to;
    }
  }
  if (found < 0) return false;
  for (int at = found; at >= 0; at = parent_[static_cast<size_t>(at)]) route_.push_back(at);
  std::reverse(route_.begin(), route_.end());
  return true;
}

void MazeChaseAutoplay::Swipe(int dx, int dy) {
  engine::Runtime& rt = engine::Rt();
  const engine::Vector2 from{rt.screen.width * 0.5f, rt.screen.height * 0.4f};
  engine::Input::Current().InjectSwipeSeconds(from, {from.x + dx * kSwipePixels, from.y + dy * kSwipePixels},
                                              kSwipeSeconds);
  lastSwipeX_ = dx;
  lastSwipeY_ = dy;
  framesSinceSwipe_ = 0;
  ++swipes_;
}

void MazeChaseAutoplay::Tap(engine::Transform& target) {
  // Overlay canvas: an element's world position is its screen point.
  const engine::Vector3 at = target.Position();
  engine::Input::Current().InjectTap({at.x, at.y});
}

// Called on update after update once the match should end: the first call taps the exit button,
// later ones wait for the offer to fade in fully and then tap yes once.
void MazeChaseAutoplay::LeaveMatch() {
  if (!exitTapped_) {
    if (engine::Transform* button = exitButton_.Get()) Tap(*button);
    exitTapped_ = true;
    return;
  }
  const engine::CanvasGroup* offer = exitOffer_.Get();
  if (!yesTapped_ && offer && offer->alpha >= 0.99f)
    if (engine::Transform* yes = exitYes_.Get()) {
      Tap(*yes);
      yesTapped_ = true;
    }
}

void MazeChaseAutoplay::Update() {
  // Counted before the early returns, so frames spent waiting for input to play out also count
  // towards the gap between swipes.
  ++framesSinceSwipe_;
  if (mode == AutoplayMode::Off || !Resolve() || !hero_) return;
  engine::Input& input = engine::Input::Current();
  if (input.HasPendingInput() || input.GetMouseButton(0)) return;
  if (stopAfterPickups >= 0 && taken_ >= stopAfterPickups) {
    LeaveMatch();
    return;
  }
  // The countdown starts again from framesPerDecision, so with a value of 6 every sixth update
  // that gets this far decides.
  if (--framesToDecision_ > 0) return;
  framesToDecision_ = framesPerDecision;
  CountPickups();
  Decide();
}

void MazeChaseAutoplay::Decide() {
  const engine::Vector3 h3 = hero_->Position();
  const engine::Vector2 h{h3.x, h3.y};
  const float dt = engine::Rt().time.DeltaTime() * static_cast<float>(framesPerDecision);
  // The speed is estimated from the distance covered since the last decision; the first decision
  // has no earlier position and takes it as zero.
  const engine::Vector2 velocity = havePosition_ && dt > 0 ? (h - lastPosition_) * (1 / dt) : engine::Vector2{};
  lastPosition_ = h;
  havePosition_ = true;
  if (dt <= 0) return;  // frozen (the exit overlay)
  const int from = CellOf(h3);
  if (from < 0 || maze_layout::IsWall(from % kWidth, from / kWidth)) return;

  // What the screen shows: the pickups left, and the enemies to keep away from.
  std::array<uint8_t, kCells> goal{};
  std::array<uint8_t, kCells> blocked{};
  bool anyGoal = false;
  auto aim = [&](int cell) {
    goal[static_cast<size_t>(cell)] = 1;
    anyGoal = true;
  };
  // Power pickups are the sole pickup goals while one is still shown; with none left, the fallback
  // below aims at every remaining pickup.
  if (mode == AutoplayMode::Power)
    for (const Pickup& p : pickups_)
      if (p.seen && p.powerLook && p.powerLook->gameObject.ActiveSelf() && p.cell >= 0) aim(p.cell);
  const bool rage = InRage();
  std::array<int, 4> threats{};
  int threatCount = 0;
  for (const Enemy& e : enemies_)
    if (Dangerous(e) && threatCount < 4) threats[static_cast<size_t>(threatCount++)] = CellOf(e.look->Position());
  if (style == Style::WalkIntoEnemies) {
    for (int i = 0; i < threatCount; ++i) aim(threats[static_cast<size_t>(i)]);
  }
  if (!anyGoal)
    for (const Pickup& p : pickups_)
      if (p.seen && p.cell >= 0) aim(p.cell);
  if (!anyGoal) return;

  bool planned = false;
  const bool avoid = style == Style::PlayWell && !rage && threatCount > 0;
  // Tries to keep two steps away from each threat, then one, then only off its own cell, and at
  // radius -1 ignores threats so that some move is still made. When there is nothing to avoid, it
  // starts at -1 and plans once.
  for (int radius = avoid ? 2 : -1; !planned; --radius) {
    blocked.fill(0);
    for (int i = 0; i < threatCount && radius >= 0; ++i) {
      const int t = threats[static_cast<size_t>(i)];
      for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x) {
          const int cx = t % kWidth + x, cy = t / kWidth + y;
          // Distance is counted in grid steps, so the zone is a diamond: 13 cells at radius 2, 5
          // at radius 1.
          if (std::abs(x) + std::abs(y) <= radius && cx >= 0 && cy >= 0 && cx < kWidth && cy < kHeight)
            blocked[static_cast<size_t>(CellIndex(cx, cy))] = 1;
        }
    }
    planned = Plan(from, goal, blocked);
    if (radius < 0) break;
  }
  if (!planned || route_.size() < 2) return;

  // Where the hero runs now, if it runs.
  int heading = -1;
  if (velocity.magnitude() >= kStandingSpeed)
    heading = std::fabs(velocity.x) > std::fabs(velocity.y) ? (velocity.x < 0 ? 2 : 3) : (velocity.y > 0 ? 0 : 1);
  const int first = Direction(route_[0], route_[1]);
  int want = -1;
  if (heading < 0 || first != heading) {
    want = first;
  } else {
    // On course: swipe the route's next turn once it is close and no opening that way comes before it.
    for (size_t k = 1; k + 1 < route_.size(); ++k) {
      const int turn = Direction(route_[k], route_[k + 1]);
      if (turn == heading) continue;
      const int cell = route_[k];
      // Distance still to run, along the heading, to the centre of the turn's cell. Running right
      // at x 5.2 towards column 7 gives 7.5 - 5.2 = 2.3, too early to swipe; at x 5.6 it is 1.9
      // and the turn may be swiped.
      const float along = (static_cast<float>(cell % kWidth) + 0.5f - h.x) * static_cast<float>(kDx[heading]) +
                          (static_cast<float>(cell / kWidth) + 0.5f - h.y) * static_cast<float>(kDy[heading]);
      if (along > kTurnAhead) break;
      bool earlier = false;
      for (size_t j = 0; j < k && !earlier; ++j) {
        int side = 0;
        // A swipe made now would be taken at the first opening on that side, so an opening in an
        // earlier route cell means waiting until the hero has passed it.
        earlier = turn != Opposite(heading) && Step(route_[j], turn, side);
      }
      if (!earlier) want = turn;
      break;
    }
  }
  if (want < 0) return;
  const bool repeat = kDx[want] == lastSwipeX_ && kDy[want] == lastSwipeY_;
  // A swipe in a new direction may follow after 6 frames, the same one again only after 12. Eight
  // frames after a swipe right, up goes through but right still waits.
  if (framesSinceSwipe_ < kSwipeGapFrames && (repeat || framesSinceSwipe_ < kSwipeGapFrames / 2)) return;
  if (repeat && heading == want) return;
  Swipe(kDx[want], kDy[want]);
}
