/*
 * Builds the soccer scene in code: the pitch, the goal with its keeper, the camera rig with the
 * ball, the controllers and finally the screens. The order matters, because the controllers
 * receive references to objects made before them. Positions are mostly local to a parent, so
 * moving the camera rig carries the camera and the waiting ball together. The numbers of the
 * design reach the scripts as curves, which Polyline or a straight line makes from a few values.
 * Most panels start hidden and are handed to the UI controller, which holds them for later.
 */
#include "games/soccer/scene.h"

#include <memory>
#include <string>
#include <vector>

#include "bridge/powers_controller.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/layers/layer_mask.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/soccer/defenseur.h"
#include "games/soccer/scene_names.h"
#include "games/soccer/scene_values.h"
#include "games/soccer/soccer_ball.h"
#include "games/soccer/soccer_ball_reset_after_seconds.h"
#include "games/soccer/soccer_ball_rotate.h"
#include "games/soccer/soccer_color_controller.h"
#include "games/soccer/soccer_defenseur.h"
#include "games/soccer/soccer_game_controller.h"
#include "games/soccer/soccer_ghost_controller.h"
#include "games/soccer/soccer_goal.h"
#include "games/soccer/soccer_magnus_effect.h"
#include "games/soccer/soccer_score_controller.h"
#include "games/soccer/soccer_simulate_ghost.h"
#include "games/soccer/soccer_sound_controller.h"
#include "games/soccer/soccer_status.h"
#include "games/soccer/soccer_swipe_controller.h"
#include "games/soccer/soccer_swipe_tuto.h"
#include "games/soccer/soccer_ui_controller.h"
#include "games/soccer/soccer_visual_controller.h"
#include "games/soccer/socer_trail_behaviour.h"
#include "games/soccer/target_script.h"
#include "games/soccer/text_fader.h"
#include "toolkit/scene_parts.h"
#include "toolkit/sound_parts.h"
#include "toolkit/ui_parts.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace v = soccer_scene;
namespace names = soccer_names;

using scene_parts::Box;
using scene_parts::Child;
using scene_parts::OneShotSound;
using scene_parts::UiChild;

// A solid part of the pitch or the goal whose tag tells the ball what touching it means.
GameObject& Solid(GameObject& parent, std::string name, const char* tag, Vector3 local, Vector3 size) {
  GameObject& go = Child(parent, std::move(name), local);
  go.tag = tag;
  Box(go, size, false);
  return go;
}

// Triggers never take taps: they sit on the layer the pointer's ray ignores.
GameObject& Trigger(GameObject& parent, std::string name, const char* tag, Vector3 local, Vector3 size) {
  GameObject& go = Child(parent, std::move(name), local);
  go.tag = tag;
  go.layer = engine::kIgnoreRaycastLayer;
  Box(go, size, true);
  return go;
}

engine::SpriteRenderer& Sprite(GameObject& go, const std::string& picture, float width, float height) {
  return scene_parts::AddSprite(go, picture, {width, height});
}

// A curve through the points, straight between them.
engine::AnimationCurve Polyline(std::vector<Vector2> points) {
  // Each key's tangents are the slopes of its neighbouring segments, which makes the cubic between
  // two keys a straight line. The points must be in rising x without duplicates, since the slope
  // divides by the x difference.
  std::vector<engine::Keyframe> keys;
  for (size_t i = 0; i < points.size(); ++i) {
    auto slope = [&](size_t a, size_t b) { return (points[b].y - points[a].y) / (points[b].x - points[a].x); };
    // For (0, 1), (10, 6), (50, 6) the middle key gets 0.5 on the way in and 0 on the way out. The
    // first key has no segment before it and borrows the one after; a lone point is flat.
    const float in = i > 0 ? slope(i - 1, i) : (points.size() > 1 ? slope(0, 1) : 0);
    // The last key has no segment after it and repeats its incoming slope.
    const float out = i + 1 < points.size() ? slope(i, i + 1) : in;
    keys.emplace_back(points[i].x, points[i].y, in, out);
  }
  return engine::AnimationCurve(std::move(keys));
}

// A cardboard figure: a collider tagged "Obstacle" with its shadow and its picture (the second sprite).
void Figure(GameObject& body, Vector3 size, const engine::SpriteRef& shadow, const engine::SpriteRef& picture) {
  body.tag = names::kObstacleTag;
  // Raised by half its height so that the body's origin is at its feet, and a fall turns about the
  // ground, not about the middle.
  Box(body, size, false, {0, size.y * 0.5f, 0});
  Child(body, "Shadow").AddComponent<engine::SpriteRenderer>().sprite = shadow;
  Child(body, "Cutout", {0, size.y * 0.5f, 0}).AddComponent<engine::SpriteRenderer>().sprite = picture;
}

// Sprites are sized at 100 to the world unit, so a body 0.6 wide gets a picture 60 wide that
// matches its collider.
engine::SpriteRef ShadowSprite(Vector3 size) { return engine::MakeSprite("DefenseurShadow", size.x * 100, 10); }
engine::SpriteRef CutoutSprite(const char* name, Vector3 size) {
  return engine::MakeSprite(name, size.x * 100, size.y * 100);
}

engine::Prefab DefenderTemplate() {
  // The pictures are shared by every copy.
  return engine::MakePrefab(names::kDefender, [shadow = ShadowSprite(v::kDefenderSize),
                                               picture = CutoutSprite("Defenseur", v::kDefenderSize)](GameObject& root) {
    // One level below the root, because Defenseur removes a field defender by destroying its
    // parent, which takes the sway marks along.
    GameObject& body = Child(root, names::kDefenderBody);
    Figure(body, v::kDefenderSize, shadow, picture);
    body.AddComponent<SoccerStatus>();
    body.AddComponent<Defenseur>();
    auto& mover = body.AddComponent<SoccerDefenseur>();
    // Off in the template, so a new copy stands still until something enables it.
    mover.SetEnabled(false);
    // The two marks hang from the root and not from the body, so they stay put while the body
    // moves between them.
    mover.LeftPos = &Child(root, "LeftPos", {-v::kDefenderSway, 0, 0}).transform;
    mover.RightPos = &Child(root, "RightPos", {v::kDefenderSway, 0, 0}).transform;
  });
}

// --- Screens ---

GameObject& Panel(GameObject& canvas, std::string name, bool shown) {
  GameObject& go = scene_parts::Panel(canvas, std::move(name));
  // Hidden only as an object: the parts added to it afterwards are still built and can be referred
  // to.
  go.SetActive(shown);
  return go;
}

engine::Text& Label(GameObject& parent, std::string name, Vector2 anchor, std::string text, float fontSize = 64) {
  auto& label = UiChild(parent, std::move(name), anchor, {500, 140}).AddComponent<engine::Text>();
  // Text must not catch touches, or a swipe that starts on a label would not reach what lies
  // beneath.
  label.raycastTarget = false;
  label.fontSize = fontSize;
  label.SetText(text);
  return label;
}

engine::Image& Picture(GameObject& parent, std::string name, Vector2 anchor, Vector2 size) {
  return scene_parts::Picture(parent, std::move(name), anchor, size, size);
}

}  // namespace

void BuildSoccerScene(engine::Scene& scene) {
  const float goalWidth = 2 * v::kGoalHalfWidth;
  // The post's centre lies half a thickness outside the mouth, so the opening keeps its full
  // width. If the half width were 1.5 and the post 0.1 thick, the centre would be at 1.55 and the
  // inner face at 1.5.
  const float postX = v::kGoalHalfWidth + v::kPostThickness * 0.5f;

  // --- The pitch: floor, walls all round, a roof. ---
  GameObject& pitch = GameObject::Create(scene, "Pitch");
  // The front is the larger z, on the side where the net is; the goal line is at z = 0.
  const float pitchDepth = v::kPitchFront - v::kPitchBack;
  const float pitchMidZ = 0.5f * (v::kPitchFront + v::kPitchBack);
  // The slab is 1 thick and its centre lies 0.5 below kFloorY, which puts its top face exactly
  // there. The extra 2 in width and depth carries it under the walls, leaving no gap at the edges.
  GameObject& floor = Solid(pitch, "Floor", names::kFloorTag, {0, v::kFloorY - 0.5f, pitchMidZ},
                            {2 * v::kPitchHalfWidth + 2, 1, pitchDepth + 2});
  auto& fieldLook = floor.AddComponent<engine::MeshRenderer>();
  fieldLook.SetSharedMaterial(engine::MakeMaterial("FieldDay"));
  const float wallY = v::kFloorY + v::kPitchHeight * 0.5f;
  // Each wall is 1 thick and pushed out by 0.5, so its inner face lies on the pitch's limit. The
  // extra 2 in depth closes the corners with the front and back walls.
  for (float side : {-1.0f, 1.0f})
    Solid(pitch, side < 0 ? "WallLeft" : "WallRight", names::kWallTag, {side * (v::kPitchHalfWidth + 0.5f), wallY, pitchMidZ},
          {1, v::kPitchHeight, pitchDepth + 2});
  Solid(pitch, "WallBack", names::kWallTag, {0, wallY, v::kPitchBack - 0.5f}, {2 * v::kPitchHalfWidth + 2, v::kPitchHeight, 1});
  Solid(pitch, "WallFront", names::kWallTag, {0, wallY, v::kPitchFront + 0.5f},
        {2 * v::kPitchHalfWidth + 2, v::kPitchHeight, 1});
  // Its lower face is at the top of the walls, which closes the box so that a high ball cannot
  // leave it.
  Solid(pitch, "Roof", names::kWallTag, {0, v::kFloorY + v::kPitchHeight + 0.5f, pitchMidZ},
        {2 * v::kPitchHalfWidth + 2, 1, pitchDepth + 2});
  // An empty holder at the outer face of the front wall; the stands of the first theme are put
  // under it further down.
  GameObject& tribunes = Child(pitch, "Tribunes", {0, v::kFloorY, v::kPitchFront + 1});

  // --- The goal: posts and bar, the net, the goal trigger, the corner targets and the keeper. ---
  GameObject& goal = GameObject::Create(scene, names::kGoal);
  // The root lies on the floor, so heights in the goal count from the ground. The autoplay relies
  // on this when it takes the floor's height from the posts' parent.
  goal.transform.SetPosition({0, v::kFloorY, 0});
  const Vector3 postSize{v::kPostThickness, v::kGoalHeight, v::kPostThickness};
  Solid(goal, names::kPostLeft, names::kPostTag, {-postX, v::kGoalHeight * 0.5f, 0}, postSize);
  Solid(goal, names::kPostRight, names::kPostTag, {postX, v::kGoalHeight * 0.5f, 0}, postSize);
  // Rests on the posts: its lower face is at the goal's height and its length covers both of them.
  GameObject& bar = Solid(goal, "Crossbar", names::kPostTag, {0, v::kGoalHeight + v::kPostThickness * 0.5f, 0},
                          {goalWidth + 2 * v::kPostThickness, v::kPostThickness, v::kPostThickness});
  auto& goalLook = bar.AddComponent<engine::MeshRenderer>();
  goalLook.SetSharedMaterial(engine::MakeMaterial("GoalDay"));
  // The side and top nets run from the rear face of the posts to the back net. With posts 0.1
  // thick and a depth of 1 they would span 0.05 to 1, so the middle is 0.525 and the length 0.95.
  const float netMidZ = 0.5f * (v::kPostThickness * 0.5f + v::kGoalDepth);
  const float netLength = v::kGoalDepth - v::kPostThickness * 0.5f;
  std::vector<engine::Ref<engine::SpriteRenderer>> nets;
  auto net = [&](const char* name, Vector3 at, Vector3 size) {
    GameObject& part = Solid(goal, name, names::kNetTag, at, size);
    // Collected as they are made, so that the visual controller can later change the sprite of all
    // four parts.
    nets.emplace_back(&Sprite(part, "NetDay", size.x, size.y));
  };
  net("NetBack", {0, v::kGoalHeight * 0.5f, v::kGoalDepth}, {goalWidth + 2 * v::kPostThickness, v::kGoalHeight, v::kNetThickness});
  net("NetLeft", {-postX, v::kGoalHeight * 0.5f, netMidZ}, {v::kNetThickness, v::kGoalHeight, netLength});
  net("NetRight", {postX, v::kGoalHeight * 0.5f, netMidZ}, {v::kNetThickness, v::kGoalHeight, netLength});
  net("NetTop", {0, v::kGoalHeight + v::kPostThickness * 0.5f, netMidZ}, {goalWidth, v::kNetThickness, netLength});
  // Slightly smaller than the mouth, by 0.02 at each side and 0.01 at top and bottom, so the
  // trigger does not reach into the posts, the bar or the floor.
  Trigger(goal, "GoalTrigger", names::kGoalTag,
          {0, v::kGoalHeight * 0.5f, 0.5f * (v::kGoalTriggerFrom + v::kGoalTriggerTo)},
          {goalWidth - 0.04f, v::kGoalHeight - 0.02f, v::kGoalTriggerTo - v::kGoalTriggerFrom});

  std::vector<engine::Ref<GameObject>> targets;
  // The holder carries the animator and the script, the child below it the trigger and the
  // picture. It is switched off as a whole, and goes both into the common list and, through the
  // returned reference, into its own corner's field.
  auto target = [&](const char* name, float x, float y) -> GameObject& {
    GameObject& t = Child(goal, name, {x, y, v::kTargetZ});
    t.AddComponent<engine::Animator>();
    t.AddComponent<TargetScript>();
    GameObject& trigger = Trigger(t, "TargetTrigger", names::kTargetTag, {}, v::kTargetSize);
    Sprite(trigger, "Target", v::kTargetSize.x, v::kTargetSize.y);
    t.SetActive(false);
    targets.emplace_back(&t);
    return t;
  };
  GameObject& bottomLeft = target(names::kTargetBottomLeft, -v::kTargetX, v::kTargetLowY);
  GameObject& topLeft = target(names::kTargetTopLeft, -v::kTargetX, v::kTargetHighY);
  GameObject& bottomRight = target(names::kTargetBottomRight, v::kTargetX, v::kTargetLowY);
  GameObject& topRight = target(names::kTargetTopRight, v::kTargetX, v::kTargetHighY);

  // The keeper's rig: its root walks the line, the figure two levels down falls when hit.
  GameObject& keeperRoot = Child(goal, names::kKeeperRoot, {0, 0, v::kKeeperLineZ});
  // This middle level is needed: Defenseur looks exactly two parents up from the keeper for the
  // root that it turns and hides.
  GameObject& keeperPivot = Child(keeperRoot, "GardienPivot");
  GameObject& keeperObject = Child(keeperPivot, names::kKeeper);
  Figure(keeperObject, v::kKeeperSize, ShadowSprite(v::kKeeperSize), CutoutSprite("Gardien", v::kKeeperSize));
  auto& keeper = keeperObject.AddComponent<SoccerGoal>();
  // Decides how the shared base class behaves: the keeper falls the other way from a field
  // defender and is hidden, not destroyed.
  keeper.isGardien = true;

  // The goal's centre on the line, at the waiting ball's height: the distance label measures from it.
  GameObject& goalCentre = GameObject::Create(scene, names::kGoalCentre);
  goalCentre.transform.SetPosition({0, v::kBallLocal.y, 0});
  // Defender holders sit at the world's origin.
  GameObject& defenderSpawn = GameObject::Create(scene, names::kDefenderSpawn);

  // --- The camera rig, with the ball under it. ---
  GameObject& cameraRoot = GameObject::Create(scene, names::kCameraRoot);
  // The same distance that acAngleForDistance gives at angle 0, so the rig starts as for a spot
  // straight before the goal.
  GameObject& cameraHolder = Child(cameraRoot, names::kCameraHolder, {0, 0, v::kNearestAtCentre});
  // Camera and ball are both children of the holder. The autoplay recognises a waiting ball by
  // this fixed arrangement, so giving either another parent would break that test.
  GameObject& cameraObject = Child(cameraHolder, "Main Camera", v::kCameraLocal);
  cameraObject.transform.SetLocalRotation(engine::Quaternion::Euler(v::kCameraPitch, 0, 0));
  engine::Camera& camera = scene_parts::MainCamera(cameraObject);
  camera.fieldOfView = v::kCameraFieldOfView;

  auto ballMaterial = engine::MakeMaterial("Ball");
  GameObject& ballObject = Child(cameraHolder, names::kBall, v::kBallLocal);
  // The autoplay works out its kicks from this same pitch, so a change belongs in the constant,
  // not here.
  ballObject.transform.SetLocalRotation(engine::Quaternion::Euler(v::kBallPitch, 0, 0));
  auto& body = ballObject.AddComponent<engine::Rigidbody>();
  body.SetMass(v::kBallMass);
  body.SetDrag(v::kBallDrag);
  // A kinematic body ignores gravity and forces, so the ball stays where the rig holds it. It has
  // to be made dynamic before a kick's force can move it.
  body.SetIsKinematic(true);
  // Fast against thin nets and posts: the ball is swept.
  body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  auto& sphere = ballObject.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(v::kBallRadius);
  engine::PhysicMaterial bounce;
  bounce.bounciness = v::kBallBounciness;
  sphere.SetMaterial(bounce);
  auto& ballTrail = ballObject.AddComponent<engine::TrailRenderer>();
  // No trail while the ball waits, or moving the rig to a new spot would draw one.
  ballTrail.emitting = false;
  ballTrail.time = 0.4f;
  ballTrail.SetSharedMaterial(engine::MakeMaterial("BallTrail"));
  auto& ball = ballObject.AddComponent<SoccerBall>();
  ball.trail = &ballTrail;
  auto& curl = ballObject.AddComponent<SoccerBallRotate>();
  curl.mSoccerBall = &ball;
  // Grows in proportion to the angle: 45 gives half of the force at 90, and 0 gives none.
  curl.aCurve = engine::AnimationCurve::Linear(0, 0, 90, v::kCurlForceAtRightAngle);
  auto& magnus = ballObject.AddComponent<SoccerMagnusEffect>();
  magnus.mSoccerBall = &ball;
  ballObject.AddComponent<SoccerBallResetAfterSeconds>();
  // Captures the material by value, so each look made from it refers to the same material. The
  // colour controller gets that one too, and a colour it sets there shows on every ball.
  auto ballLook = [ballMaterial](const char* name) {
    return engine::MakePrefab(name, [ballMaterial](GameObject& root) {
      root.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ballMaterial);
    });
  };
  // A child of the ball, not part of it: the look can be exchanged without touching the physics or
  // the scripts.
  engine::Instantiate(ballLook("BallLook"), &ballObject.transform);

  // --- Match controllers. ---
  GameObject& controllers = GameObject::Create(scene, "SoccerGameController");
  auto& game = controllers.AddComponent<SoccerGameController>();
  game.gameId = kSoccerGameId;
  // A challenge has an opponent; training clears it.
  game.withIA = true;
  // Without it the match never ends: the second miss ends it.
  game.isRemovingLife = true;
  game.Ball = &ball;
  game.CameraHolder = &cameraHolder.transform;
  game.CameraRoot = &cameraRoot.transform;
  // A template, not an object in the scene: copies are made from it during play.
  game.Defenseur = DefenderTemplate();
  game.GardienParent = &keeperRoot;
  game.GardienRef = &keeper;
  game.DefenseurSpawn = &defenderSpawn.transform;
  game.distRef = &goalCentre.transform;
  // The first picture is the keeper's and the others are numbered from 1: with three sprites the
  // names are Gardien, Defenseur1 and Defenseur2.
  for (int i = 0; i < v::kDefenderSprites; ++i)
    game.SpritesDefenseurs.push_back(engine::MakeSprite(i == 0 ? "Gardien" : "Defenseur" + std::to_string(i)));
  // Distance by angle, the same on both sides. Between the points it changes evenly, so at 50 it
  // is midway between the values for 40 and 60, and at 20 midway between those for 0 and 40.
  game.acAngleForDistance = Polyline({{-60, v::kNearestAt60},
                                      {-40, v::kNearestAt40},
                                      {0, v::kNearestAtCentre},
                                      {40, v::kNearestAt40},
                                      {60, v::kNearestAt60}});
  // Only three points: at 30 to either side the spread is halfway between the central value and
  // the one at 60.
  game.acChunk = Polyline({{-60, v::kSpreadAt60}, {0, v::kSpreadAtCentre}, {60, v::kSpreadAt60}});
  game.Targets = targets;
  // The same four objects as in the list above, here by corner; the list alone does not say which
  // is which.
  game.targetBottomLeft = &bottomLeft;
  game.targetTopLeft = &topLeft;
  game.targetBottomRight = &bottomRight;
  game.targetTopRight = &topRight;
  controllers.AddComponent<SoccerScoreController>();
  controllers.AddComponent<SoccerGhostController>();
  auto& ghost = controllers.AddComponent<SoccerSimulateGhost>();
  // Copies the table, so changes made to the list during play leave the constants alone.
  ghost.scoreList.assign(std::begin(v::kGhostScores), std::end(v::kGhostScores));
  // The points lie close together early and far apart later. Between them the value runs straight:
  // at 30 it is midway between the ones for 10 and 50.
  ghost.aScoreByTime = Polyline({{0, v::kGhostSlotsAt0},
                                 {10, v::kGhostSlotsAt10},
                                 {50, v::kGhostSlotsAt50},
                                 {200, v::kGhostSlotsAt200},
                                 {1000, v::kGhostSlotsAt1000}});
  auto& swipe = controllers.AddComponent<SoccerSwipeController>();
  swipe.bPlayer = &ball;
  // A straight line through zero, so equal leans to left and right turn the kick equally. With a
  // factor of 0.5, a lean of 30 would turn it by 15. The autoplay divides by the same factor.
  swipe.curveSwipe = engine::AnimationCurve::Linear(-90, -90 * v::kSwipeTurnPerLean, 90, 90 * v::kSwipeTurnPerLean);
  // The kick's force acts for one physics step: the speed it gives is force x step / mass.
  const float forcePerSpeed = v::kBallMass / engine::Rt().time.FixedDeltaTime();
  // A mass of 0.5 and a step of 0.02 s would need a force of 25 for each unit of speed, so 250 for
  // a speed of 10. The step is read here once: changing it later would change the speed of every
  // kick.
  swipe.curveForce = engine::AnimationCurve::Linear(v::kShortestSwipe, v::kSpeedAtShortestSwipe * forcePerSpeed,
                                                    v::kLongSwipe, v::kSpeedAtLongSwipe * forcePerSpeed);
  auto& colours = controllers.AddComponent<SoccerColorController>();
  colours.Black = Color::black();
  colours.Yellow = Color(1, 0.85f, 0.1f, 1);
  colours.Orange = Color(1, 0.5f, 0.1f, 1);
  colours.Red = Color(0.9f, 0.1f, 0.1f, 1);
  colours.Violet = Color(0.55f, 0.2f, 0.85f, 1);
  // The very material the ball's look uses, not a copy, so recolouring it is visible at once.
  colours.mtl = ballMaterial;
  auto& sounds = controllers.AddComponent<SoccerSoundController>();
  sounds.whistleStart = OneShotSound("WhistleStart", 1.2f);
  sounds.whistleEnd = OneShotSound("WhistleEnd", 1.5f);
  sounds.BallShoot = OneShotSound("BallShoot", 0.4f);
  sounds.Swissh = OneShotSound("Swish", 0.6f);
  sounds.Wall = OneShotSound("Wall", 0.4f);
  sounds.Pipe = OneShotSound("Pipe", 0.6f);
  sounds.scorePoint = OneShotSound("ScorePoint", 0.8f);
  sounds.PeopleYeah = OneShotSound("PeopleYeah", 2.5f);
  sounds.PeopleOhhh = OneShotSound("PeopleOhhh", 2.5f);
  auto& visuals = controllers.AddComponent<Soccer_VisualController>();
  // These are the parts already dressed for the day above; the controller needs them to switch to
  // another theme.
  visuals.netSprites = nets;
  visuals.goal = &goalLook;
  visuals.field = &fieldLook;
  visuals.soccerBallParent = &ballObject.transform;
  visuals.tribunesParent = &tribunes.transform;
  auto settings = std::make_shared<Soccer_VisualSettings>();
  // Each pass adds one entry to each of the six lists, so an index means the same theme in all of
  // them: 0 is day, 1 is night. A new theme must fill them all, or the lists fall out of step.
  for (const char* theme : {"Day", "Night"}) {
    const std::string t = theme;
    // Both themes use the same look, but each needs an entry to keep the indices aligned.
    settings->ballPrefabs.push_back(ballLook("BallLook"));
    settings->backgroundPrefabs.push_back(engine::MakePrefab("Background" + t, [](GameObject&) {}));
    settings->tribunesPrefabs.push_back(engine::MakePrefab("Tribunes" + t, [](GameObject&) {}));
    settings->fieldMaterials.push_back(engine::MakeMaterial("Field" + t));
    settings->goalMaterials.push_back(engine::MakeMaterial("Goal" + t));
    settings->netSprites.push_back(engine::MakeSprite("Net" + t));
  }
  visuals.visualSettings = settings;
  // The first theme's stands go in now, to match the day materials given to the floor, the goal
  // and the nets.
  engine::Instantiate(settings->tribunesPrefabs.front(), &tribunes.transform);

  // The finger's trail, at a fixed depth before the camera.
  GameObject& fingerTrail = GameObject::Create(scene, "FingerTrail");
  fingerTrail.AddComponent<engine::TrailRenderer>().time = 0.2f;
  // Needs the camera to place the trail, so it comes after the rig.
  fingerTrail.AddComponent<SocerTrailBehaviour>().cam = &camera;

  // --- Screens. ---
  GameObject& canvas = GameObject::Create(scene, names::kCanvas);
  canvas.AddComponent<engine::Canvas>();
  auto& ui = canvas.AddComponent<SoccerUIController>();
  GameObject& tuto = Panel(canvas, names::kTutoPanel, false);
  auto& hand = Picture(tuto, "TutoHand", {0.5f, 0.1f}, {160, 160});
  auto& handMotion = hand.gameObject.AddComponent<SoccerSwipeTuto>();
  handMotion.image = &hand;
  handMotion.minY = v::kSwipeHintMinY;
  // Fades in over the first 15 percent, stays fully visible until 80 percent, and is gone again at
  // the end, so a repeat starts without a jump.
  handMotion.fadeCurve = engine::AnimationCurve({{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}});
  ui.TutoPanel = &tuto;
  GameObject& distPanel = Panel(canvas, names::kDistPanel, false);
  ui.distText = &Label(distPanel, names::kDistText, {0.5f, 0.08f}, "0m");
  ui.DistPanel = &distPanel;
  GameObject& scorePanel = Panel(canvas, names::kScorePanel, false);
  // The autoplay reads this label as a number to tell whether a kick scored, so it must begin with
  // the digits.
  ui.scoreText = &Label(scorePanel, names::kScoreText, {0.25f, 0.93f}, "00");
  ui.scoreGhostText = &Label(scorePanel, names::kScoreGhostText, {0.75f, 0.93f}, "00");
  ui.textPlayerName = &Label(scorePanel, names::kPlayerName, {0.25f, 0.97f}, "", 40);
  ui.textEnemyName = &Label(scorePanel, names::kEnemyName, {0.75f, 0.97f}, "", 40);
  // One icon for each life on both sides. The player's start at 0.19 and the ghost's at 0.69, each
  // next one 0.06 further right, so the second pair is at 0.25 and 0.75.
  for (int i = 0; i < v::kLives; ++i) {
    const float step = 0.06f * static_cast<float>(i);
    ui.Lifes.emplace_back(&Picture(scorePanel, names::kLife + std::to_string(i), {0.19f + step, 0.89f}, {60, 60}).gameObject);
    ui.LifesGhost.emplace_back(
        &Picture(scorePanel, names::kGhostLife + std::to_string(i), {0.69f + step, 0.89f}, {60, 60}).gameObject);
  }
  ui.ScorePanel = &scorePanel;
  GameObject& decount = Panel(canvas, names::kDecountPanel, false);
  ui.textTimer = &Label(decount, names::kTimerText, {0.5f, 0.55f}, "3", 160);
  ui.panelDecountTimer = &decount;
  GameObject& referee = Panel(canvas, names::kReferee, false);
  Picture(referee, "RefereeWhistle", {0.5f, 0.35f}, {300, 400});
  ui.referee = &referee;
  // The autoplay will not start without this panel and takes it, when visible, as the end of the
  // match, whatever else shows.
  GameObject& endPanel = Panel(canvas, names::kEndPanel, false);
  Label(endPanel, "EndTitle", {0.5f, 0.6f}, "Game Over", 96);
  ui.endPanel = &endPanel;
  auto& comment = Label(canvas, names::kCommentText, {0.5f, 0.7f}, "", v::kCommentFontSize);
  // Directly on the canvas and left active, unlike the panels: it is hidden by being transparent,
  // so its fader can run at any time.
  comment.SetAlpha(0);
  comment.gameObject.AddComponent<TextFader>();
  ui.commentText = &comment;

  // The removal power's counter: shown once uses are granted.
  GameObject& powerPanel = UiChild(canvas, names::kPowerPanel, {0.85f, 0.1f}, {200, 200});
  powerPanel.AddComponent<engine::Image>().sprite = engine::MakeSprite("PowerDefenseur", 200, 200);
  auto& powerCount = Label(powerPanel, names::kPowerCount, {0.5f, 0.5f}, "0");
  // Hidden after its counter has been added; the autoplay uses the power only while this panel
  // shows.
  powerPanel.SetActive(false);
  // Placed on the controllers' object and not on the panel, which starts inactive. Defenders reach
  // it through PowersController::Instance().
  auto& powers = controllers.AddComponent<PowersController>();
  powers.enabledObjects.emplace_back(&powerPanel.transform);
  powers.leftCountText = &powerCount;
}
