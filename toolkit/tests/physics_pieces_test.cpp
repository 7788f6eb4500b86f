/*
 * Covers the 3D physics components: a trigger that reacts to tagged colliders, a ragdoll and its
 * reaction to death, a push on nearby bodies, global gravity and a shooter driven by a held key.
 * Local helper types play the game's part, such as a trigger that counts its calls and a component
 * that can die. The trigger tests call OnTriggerEnter directly and need no physics step, whereas
 * the throw and shooter tests count frames, because their effect arrives after the event that
 * causes it.
 */
#include <gtest/gtest.h>

#include "toolkit/gravity_controller.h"
#include "toolkit/interactible_trigger.h"
#include "toolkit/ragdoll_body.h"
#include "toolkit/ragdoll_on_death.h"
#include "toolkit/simple_ball_shooter.h"
#include "toolkit/throw_on_death.h"
#include "engine/input/input.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/sphere_collider.h"

using namespace engine;

namespace {
struct CountingTrigger : InteractibleTrigger {
  int interactions = 0;
  int snapshots = 0;
  bool stayArmed = false;
  void Interact(Collider&) override {
    ++interactions;
    // The subclass decides here whether the trigger stays armed; leaving interactable true lets
    // the next tagged collider fire as well. Listeners of OnInteracted are reached through the
    // call below, once for each interaction.
    interactable = stayArmed;
    CallOnInteractedEvent();
  }
  void InitInternal() override { ++snapshots; }
};

// Each call creates a new object, so two calls with one tag give two different colliders.
Collider& Tagged(const char* tag) {
  auto& obj = GameObject::Create(tag);
  obj.tag = tag;
  return obj.AddComponent<BoxCollider>();
}

struct Deadable : Behaviour, IDeadable {
  bool dead = false;
  Event<> death;
  bool IsDead() const override { return dead; }
  Event<>& OnDeath() override { return death; }
  void Die() override {
    // Set before the event is raised, so that a listener asking IsDead() already gets true.
    dead = true;
    death.Invoke();
  }
};

Rigidbody& LooseBody(Vector3 at, const char* tag = "Untagged") {
  auto& obj = GameObject::Create("loose");
  obj.tag = tag;
  obj.transform.SetPosition(at);
  obj.AddComponent<SphereCollider>();
  auto& body = obj.AddComponent<Rigidbody>();
  // Without gravity, the velocity a test reads comes from pushes and not from falling.
  body.SetUseGravity(false);
  return body;
}
}  // namespace

TEST(InteractibleTrigger, FiresOnceForATaggedColliderAndRearmsWhenEnabledAgain) {
  Runtime rt;
  auto& trigger = GameObject::Create("trigger").AddComponent<CountingTrigger>();
  trigger.interactWithTags = {"Player"};
  int heard = 0;
  trigger.OnInteracted.Add([&heard] { ++heard; });
  // No frame has run yet, so InitInternal was reached while the component was being added.
  EXPECT_EQ(trigger.snapshots, 1);

  trigger.OnTriggerEnter(Tagged("Enemy"));
  EXPECT_EQ(trigger.interactions, 0);
  // Two tagged colliders in one step: only the first fires.
  trigger.OnTriggerEnter(Tagged("Player"));
  trigger.OnTriggerEnter(Tagged("Player"));
  EXPECT_EQ(trigger.interactions, 1);
  EXPECT_FALSE(trigger.interactable);

  // Switching the object off and on re-arms the trigger but does not call InitInternal again, as
  // the last check confirms.
  trigger.gameObject.SetActive(false);
  trigger.gameObject.SetActive(true);
  EXPECT_TRUE(trigger.interactable);
  trigger.OnTriggerEnter(Tagged("Player"));
  EXPECT_EQ(trigger.interactions, 2);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(trigger.snapshots, 1) << "the snapshot is taken once, at creation";
}

TEST(InteractibleTrigger, EmptyTagListNeverFiresAndASubclassMayStayArmed) {
  Runtime rt;
  auto& none = GameObject::Create("none").AddComponent<CountingTrigger>();
  none.OnTriggerEnter(Tagged("Player"));
  // An empty list does not stand for every tag: even the tag of an untagged object is refused.
  none.OnTriggerEnter(Tagged("Untagged"));
  EXPECT_EQ(none.interactions, 0);

  auto& armed = GameObject::Create("armed").AddComponent<CountingTrigger>();
  armed.interactWithTags = {"Player", "Ball"};
  armed.stayArmed = true;
  armed.OnTriggerEnter(Tagged("Ball"));
  armed.OnTriggerEnter(Tagged("Player"));
  EXPECT_EQ(armed.interactions, 2);
}

namespace {
// Used both as the bone's layer and as bit 9 of the ragdoll mask, so the mask selects the bone and
// leaves the prop out.
constexpr int kBoneLayer = 9;

// Builds holder > character > model, with bone and prop side by side under the model. The runtime
// has to stay the first member: members are initialized in declaration order, and the object
// references below call GameObject::Create, which needs a live runtime.
struct RagdollRig {
  Runtime rt;
  GameObject& holder = GameObject::Create("holder");
  GameObject& character = GameObject::Create("character");
  GameObject& model = GameObject::Create("model");
  GameObject& bone = GameObject::Create("bone");
  GameObject& prop = GameObject::Create("prop");
  BoxCollider* own = nullptr;
  Animator* animator = nullptr;
  BoxCollider* boneCollider = nullptr;
  Rigidbody* boneBody = nullptr;
  BoxCollider* propCollider = nullptr;
  RagdollBody* ragdoll = nullptr;

  RagdollRig() {
    character.transform.SetParent(&holder.transform);
    model.transform.SetParent(&character.transform);
    bone.transform.SetParent(&model.transform);
    prop.transform.SetParent(&model.transform);
    bone.layer = kBoneLayer;
    // A local position other than zero, so the test can tell that initPosition was really
    // recorded.
    bone.transform.SetLocalPosition({0, 1, 0});
    own = &character.AddComponent<BoxCollider>();
    animator = &model.AddComponent<Animator>();
    boneCollider = &bone.AddComponent<BoxCollider>();
    boneBody = &bone.AddComponent<Rigidbody>();
    boneBody->SetUseGravity(false);
    propCollider = &prop.AddComponent<BoxCollider>();  // not on a ragdoll layer
    ragdoll = &character.AddComponent<RagdollBody>();
    // The mask must be set before the Tick below, because the parts are collected when the
    // component starts.
    ragdoll->ragdollMask = 1 << kBoneLayer;
    rt.Tick();
  }
};
}  // namespace

TEST(RagdollBody, StartCollectsTheLayerPartsAsKinematicTriggers) {
  RagdollRig rig;
  ASSERT_EQ(rig.ragdoll->ragdollParts.size(), 1u);
  EXPECT_EQ(rig.ragdoll->ragdollParts[0].collider.Get(), rig.boneCollider);
  EXPECT_EQ(rig.ragdoll->ragdollParts[0].initPosition, Vector3(0, 1, 0));
  EXPECT_TRUE(rig.boneCollider->IsTrigger());
  EXPECT_TRUE(rig.boneBody->IsKinematic());
  EXPECT_EQ(rig.boneBody->GetCollisionDetectionMode(), CollisionDetectionMode::ContinuousSpeculative);
  EXPECT_FALSE(rig.propCollider->IsTrigger());
  EXPECT_FALSE(rig.own->IsTrigger());
}

TEST(RagdollBody, TurningOnAndOffSwitchesPartsAnimatorAndParent) {
  RagdollRig rig;
  rig.ragdoll->TurnOnRagdoll();
  EXPECT_FALSE(rig.own->Enabled());
  EXPECT_FALSE(rig.animator->Enabled());
  EXPECT_FALSE(rig.boneCollider->IsTrigger());
  EXPECT_FALSE(rig.boneBody->IsKinematic());
  // While the ragdoll is on, the model hangs at the scene root and no longer follows the
  // character.
  EXPECT_EQ(rig.model.transform.Parent(), nullptr);

  rig.ragdoll->Push({0, 0, 4});
  // A push of 4 shows up as a velocity of 4 at once, with no frame run in between.
  EXPECT_NEAR(rig.boneBody->Velocity().z, 4, 1e-4);

  rig.ragdoll->TurnOffRagdoll();
  EXPECT_TRUE(rig.own->Enabled());
  EXPECT_TRUE(rig.animator->Enabled());
  EXPECT_TRUE(rig.boneCollider->IsTrigger());
  EXPECT_TRUE(rig.boneBody->IsKinematic());
  // The expected parent is the character's own parent, not the character that held the model at
  // the start.
  EXPECT_EQ(rig.model.transform.Parent(), &rig.holder.transform);
}

TEST(RagdollOnDeath, DeathTurnsOnTheRagdollAndPushesItInLocalTerms) {
  RagdollRig rig;
  auto& deadable = rig.character.AddComponent<Deadable>();
  auto& reaction = rig.character.AddComponent<RagdollOnDeath>();
  reaction.pushDirectionRelative = {0, 0, 1};
  reaction.pushForce = 10;
  // The quarter turn makes the character's axes differ from the world's, so a push applied without
  // conversion would give another velocity.
  rig.character.transform.SetEulerAngles({0, 90, 0});
  // The rig ran its frame before these components were added; this one lets them start before Die
  // raises the event.
  rig.rt.Tick();
  deadable.Die();
  EXPECT_FALSE(rig.boneBody->IsKinematic());
  const Vector3 expected = rig.character.transform.InverseTransformDirection({0, 0, 1}) * 10;
  EXPECT_NEAR((rig.boneBody->Velocity() - expected).magnitude(), 0, 1e-3);
}

TEST(ThrowOnDeath, PushesNearbyLooseBodiesOneFrameAfterTheDeath) {
  Runtime rt;
  auto& obj = GameObject::Create("barrel");
  auto& deadable = obj.AddComponent<Deadable>();
  auto& thrower = obj.AddComponent<ThrowOnDeath>();
  thrower.detectRadius = 2;
  thrower.ignoreTags = {"Player"};
  // The first two bodies are equally far from the barrel and differ in side and tag, so the tag
  // explains why one stays still. The third, at distance 10, lies outside the radius of 2.
  Rigidbody& near = LooseBody({1, 0, 0});
  Rigidbody& ignored = LooseBody({-1, 0, 0}, "Player");
  Rigidbody& far = LooseBody({10, 0, 0});
  rt.Tick();
  deadable.Die();
  EXPECT_EQ(near.Velocity(), Vector3::zero()) << "not in the frame of the death";
  rt.Tick();
  EXPECT_GT(near.Velocity().x, 0);
  // The body is level with the barrel, so a push straight away from the centre would have no
  // upward part.
  EXPECT_GT(near.Velocity().y, 0) << "the upward modifier lifts the push";
  EXPECT_EQ(ignored.Velocity(), Vector3::zero());
  EXPECT_EQ(far.Velocity(), Vector3::zero());
}

TEST(GravityController, SetsTheGlobalGravityWhenItStarts) {
  Runtime rt;
  // The field is filled before the Tick, as the component hands it to the global setting when it
  // starts.
  GameObject::Create("gravity").AddComponent<GravityController>().gravity = {0, -20, 0};
  rt.Tick();
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -20, 0));
}

TEST(SimpleBallShooter, HoldingSpaceForThreeStepsGivesThreeImpulses) {
  Runtime rt;
  // Matches the fixed step to a 60 Hz frame, so that one frame can be counted as one step.
  rt.time.SetFixedDeltaTime(1.0f / 60.0f);
  auto& input = rt.System<Input>();
  Rigidbody& body = LooseBody({0, 0, 0});
  body.gameObject.AddComponent<SimpleBallShooter>();
  rt.Tick();
  input.InjectKeyDown(KeyCode::Space);
  rt.Tick();  // the key goes down in Update, after this frame's step
  // These two frames give the first two impulses; the frame after them gives the third, as its
  // step runs before Update sees the key come up.
  rt.RunFrames(2);
  input.InjectKeyUp(KeyCode::Space);
  rt.Tick();  // a third step, then the key comes up
  // Three idle frames follow: if the release were missed, the velocity would climb past 3.
  rt.RunFrames(3);
  EXPECT_NEAR(body.Velocity().y, 3, 1e-3);
}
