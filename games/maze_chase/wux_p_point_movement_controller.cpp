/*
 * Turns a swipe into a target cell, the target into a path and the path into forces on the body.
 * CalculateInput casts rays to find the wall, GetTargetPosition picks the cell before it, and
 * SetTargetPoint asks the seeker for a route. OnPathComplete stores the answer, which
 * DoFixedUpdate then follows step by step. The old path stays in force until a new one arrives, so
 * a rejected swipe does not stop the hero.
 */
#include "games/maze_chase/wux_p_point_movement_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/physics_2d.h"
#include "games/maze_chase/wux_p_game_controller.h"
#include "games/maze_chase/wux_p_grid.h"

namespace {
// Compared with squared lengths, so it stands for a distance of about 0.00001.
constexpr float kEpsilon = 9.9999994e-11f;
constexpr float kRayLength = 1000;

bool IsZero(engine::Vector2 v) { return v.x == 0 && v.y == 0; }
bool Same(engine::Vector2 a, engine::Vector2 b) { return (a - b).sqrMagnitude() < kEpsilon; }
// With a tolerance of 0.001, 2.9996 becomes 3 while 2.98 stays as it is.
float Snap(float v) {
  const float r = std::round(v);
  return std::fabs(v - r) < WUX_P_PointMovementController::kHitSnap ? r : v;
}
}  // namespace

float WUX_P_PointMovementController::MoveMagn() const {
  const engine::Rigidbody2D* body = rb.Get();
  return body ? body->Velocity().magnitude() : 0;
}

void WUX_P_PointMovementController::Init() {
  // Starts as true so that no path end is reported before a path has been followed.
  ReachEndOfPath = true;
  SpeedMod = 1;
  hitPoints.reserve(static_cast<size_t>(std::max(stepCount, 1)));
  // A path never crosses more nodes than the graph has: room for the longest one now keeps later paths from
  // allocating.
  if (engine::Seeker* s = seeker.Get())
    if (engine::GridGraph* graph = s->graph.Get()) {
      const size_t nodes = static_cast<size_t>(graph->Width()) * static_cast<size_t>(graph->Height());
      path.nodes.reserve(nodes);
      path.vectorPath.reserve(nodes + 1);
    }
}

WUX_P_Grid* WUX_P_PointMovementController::Grid() const {
  if (WUX_P_Grid* g = grid.Get()) return g;
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  return hub ? hub->Grid() : nullptr;
}

// A miss returns (0, 0), which the callers read as no wall found. Other points are also kept in
// hitPoints.
engine::Vector2 WUX_P_PointMovementController::Cast(engine::Vector2 from, engine::Vector2 d) {
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, d, kRayLength, obstaclesLayer);
  const engine::Vector2 h = hit ? hit.point : engine::Vector2{};
  if (engine::Vector3(h.x, h.y, 0).sqrMagnitude() >= kEpsilon) hitPoints.push_back({h.x, h.y, 0});
  return h;
}

void WUX_P_PointMovementController::CalculateInput(engine::Vector2 d) {
  hitPoints.clear();
  const engine::Vector3 p = transform.Position();
  const engine::Vector2 p2{p.x, p.y};
  const engine::Vector3 c = currentMoveDirection_;
  engine::Vector3 target;
  const engine::Vector2 h = Cast(p2, d);
  // The distance is squared, so 0.55 means about 0.74 units. A wall 0.5 away gives 0.25 and counts
  // as closed; one 1.5 away gives 2.25 and counts as open.
  if ((h - p2).sqrMagnitude() > minDistanceToCell && !IsZero(h)) {
    target = GetTargetPosition(h, d);
  } else {
    // The wall that way is right beside: keep the swipe for the next openings ahead.
    const engine::Vector3 dn = engine::Vector3(d.x, d.y, 0).normalized();
    // A swipe along the present direction changes nothing, so the running path is kept.
    if ((dn - c).sqrMagnitude() < kEpsilon) return;
    if (c.magnitude() > 0) {
      const float lengths = d.magnitude() * c.magnitude();
      float angle = 0;
      // The clamp keeps rounding errors out of acos, and the factor turns radians into degrees. A
      // right-angle turn gives 90 and passes the default minimum of 30.
      if (lengths >= 1e-15f)
        angle = std::acos(std::clamp((d.x * c.x + d.y * c.y) / lengths, -1.0f, 1.0f)) * 57.29578f;
      if (angle < minRotatedAngle) return;
    }
    bool found = false;
    // With the defaults, the probes lie 0.5, 1, 1.5, 2 and 2.5 units ahead, and the first opening
    // wins. At rest c is zero, so the probes do not leave the hero's place.
    for (int32_t i = 1; i < stepCount; ++i) {
      const engine::Vector3 q = p + c * (stepLength * static_cast<float>(i));
      const engine::Vector2 hq = Cast({q.x, q.y}, d);
      if ((engine::Vector3(hq.x, hq.y, 0) - q).sqrMagnitude() > minDistanceToCell && !IsZero(hq)) {
        target = GetTargetPosition(hq, d);
        found = true;
        break;
      }
    }
    if (!found) return;
  }
  // GetTargetPosition returns zero when there is no grid; no path is requested then.
  if (target.sqrMagnitude() < kEpsilon) return;
  SetTargetPoint({target.x, target.y, 0});
}

engine::Vector3 WUX_P_PointMovementController::GetTargetPosition(engine::Vector2 hit, engine::Vector2 d) const {
  WUX_P_Grid* g = Grid();
  if (!g) return {};
  // A face hit may land a float step short of or past the cell boundary it lies on.
  if (std::fabs(d.x) > std::fabs(d.y))
    hit.x = Snap(hit.x);
  else
    hit.y = Snap(hit.y);
  // On unit cells starting at the origin, a swipe right that hits x = 5 finds cell 5, the wall,
  // and steps back to 4, giving the centre 4.5. A swipe left that hits x = 2 finds cell 2, already
  // the free side, and gives 2.5. That is why just the positive directions subtract one.
  engine::Vector3 cell = g->GetCellIndex(hit);
  if (Same(d, {1, 0}))
    cell.x -= 1;
  else if (Same(d, {0, 1}))
    cell.y -= 1;
  cell = g->GetCellIndex({cell.x, cell.y});
  return {std::clamp(std::floor(cell.x + 0.5f) + 0.5f, clampXPostions.x, clampXPostions.y),
          std::clamp(std::floor(cell.y + 0.5f) + 0.5f, clampYPostions.x, clampYPostions.y), 0};
}

void WUX_P_PointMovementController::SetTargetPoint(engine::Vector3 target) {
  engine::Seeker* s = seeker.Get();
  engine::Rigidbody2D* body = rb.Get();
  if (!s || !body) return;
  const engine::Vector2 from = body->Position();
  // The route starts at the body's position, and the body goes on along its old path until the
  // result is stored.
  s->StartPath({from.x, from.y, 0}, target, [this](const engine::Path& result) { OnPathComplete(result); });
}

void WUX_P_PointMovementController::OnPathComplete(const engine::Path& result) {
  // A failed search keeps the previous path and its progress.
  if (result.error) return;
  path.nodes.assign(result.nodes.begin(), result.nodes.end());
  path.vectorPath.assign(result.vectorPath.begin(), result.vectorPath.end());
  hasPath = true;
  // Waypoint 0 is where the route begins, so following starts at 1 when the path has nodes.
  currentWaypoint = result.nodes.empty() ? 0 : 1;
}

void WUX_P_PointMovementController::DoFixedUpdate() {
  engine::Rigidbody2D* body = rb.Get();
  if (!hasPath || !body) return;
  const engine::Vector2 position = body->Position();
  if (currentWaypoint >= static_cast<int32_t>(path.vectorPath.size())) {
    if (!ReachEndOfPath) {
      // Set before the event, so handlers see the path as ended and the following steps do not
      // report it again.
      ReachEndOfPath = true;
      OnEndPath.Invoke();
    }
    return;
  }
  ReachEndOfPath = false;
  const engine::Vector3 waypoint = path.vectorPath[static_cast<size_t>(currentWaypoint)];
  const engine::Vector2 toWaypoint{waypoint.x - position.x, waypoint.y - position.y};
  const float distance = toWaypoint.magnitude();
  // Below this distance the direction becomes zero, which avoids dividing by zero.
  currentMoveDirection_ = distance < 1e-5f ? engine::Vector3{} : engine::Vector3(toWaypoint.x, toWaypoint.y, 0) * (1 / distance);
  body->AddForce(engine::Vector2{currentMoveDirection_.x, currentMoveDirection_.y} * (speed * SpeedMod));
  // A waypoint counts as reached within this radius, the last one included, so a path can end
  // before the body is exactly on its target. At most one waypoint is passed per step.
  if (distance < nextWayPointDistance) ++currentWaypoint;
}
