// The 3D world's sync and step: shapes and bodies built from the components, transforms moved by code synced in,
// the library stepped and dynamic bodies written back.
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "engine/physics3d/physics_world_3d_impl.h"

namespace engine {

using namespace bullet_convert;

namespace {

// Exact comparison with no tolerance: the smallest change counts as a move, and a quaternion
// differs from its negation although both mean the same rotation.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// The centre is scaled first, then rotated, then added to the position. With position (5,0,0), no
// rotation, centre (1,0,0) and scale (2,1,1), the pose lies at (7,0,0).
btTransform ColliderPose(Vector3 p, Quaternion q, Vector3 centre, Vector3 scale) {
  return Pose(p + q * Vector3::Scale(centre, scale), q);
}

btTransform ColliderPose(const Collider& c, Vector3 centre, Vector3 scale) {
  return ColliderPose(c.transform.Position(), c.transform.Rotation(), centre, scale);
}

}  // namespace

// Brings the library's world up to date with settings, components and transforms. The tick is
// taken before any transform is read, and everything read in this pass is stamped with it. Without
// a current Runtime the last known settings stay in force.
void PhysicsWorld3D::Sync() {
  Impl& im = *impl_;
  im.syncTick = Transform::TakeChangeTick();
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    im.matrix = &rt->Statics<LayerCollisionMatrices>().physics;
    const auto& settings = rt->Statics<PhysicsSettings>();
    if (!Same(settings.gravity, im.gravity)) {
      im.gravity = settings.gravity;
      im.world.setGravity(B(im.gravity));
      for (Rigidbody* b : bodies_)
        if (b->inWorld_ && b->useGravity_ && !b->kinematic_) b->body_->activate(true);
    }
    if (settings.bounceThreshold != im.bounceThreshold) {
      im.bounceThreshold = settings.bounceThreshold;
      im.world.getSolverInfo().m_restitutionVelocityThreshold = im.bounceThreshold;
    }
  }
  // ReadPoses walks all colliders and bodies, so it is skipped when no transform has been stamped
  // since its last run and both queues are empty.
  const bool moved = Transform::StampCount() != im.syncedStamps || !im.dirtyColliders.empty() || !im.dirtyBodies.empty();
  if (moved) ReadPoses();
  // Triggers riding on bodies follow them; one whose pose is the same keeps its broadphase box as it is.
  for (Collider* c : im.companions) {
    // The companions are handled even when nothing was moved by code, because a step moves bodies
    // too. Until the body has been built, the pose of its transform stands in.
    const btTransform& bodyXf = c->attached_->body_ ? c->attached_->body_->getWorldTransform()
                                                   : Pose(c->attached_->transform.Position(), c->attached_->transform.Rotation());
    const btTransform pose = bodyXf * Pose(c->relPosition_, c->relRotation_);
    if (pose == c->object_->getWorldTransform()) continue;
    c->object_->setWorldTransform(pose);
    // The broadphase box must follow at once, or a query made before the next step would look for
    // the trigger at its old place.
    im.world.updateSingleAabb(c->object_.get());
  }
}

// The order matters: find colliders that need a new shape, rebuild those, rebuild the bodies made
// from them, and only then apply plain moves, which need the objects to exist.
void PhysicsWorld3D::ReadPoses() {
  Impl& im = *impl_;
  // Scale, layer-independent shape changes and child colliders moved on their body.
  for (Collider* c : colliders_) {
    if (c->shapeDirty_ || !c->transform.ChangedSince(c->syncedAt_)) continue;
    Vector3 s = c->transform.LossyScale();
    // Scale is built into the shape itself, so a new scale calls for a new shape and not just a
    // new pose.
    if (!Same(s, c->builtScale_)) {
      ShapeChanged(*c);
      continue;
    }
    // Local poses are compared so that the movement of the body alone does not force a rebuild. If
    // a body goes from x = 0 to x = 3, a child at local (0,1,0) still has the same local pose and
    // is only stamped.
    if (c->attached_ && &c->attached_->gameObject != &c->gameObject &&
        (!Same(c->transform.LocalPosition(), c->syncedPosition_) ||
         !Same(c->transform.LocalRotation(), c->syncedRotation_)))
      ShapeChanged(*c);
    // A static collider's pose is synced further down.
    else if (!c->object_ || c->attached_)
      c->syncedAt_ = im.syncTick;
  }

  // Colliders first: bodies are built from their shapes.
  for (size_t i = 0; i < im.dirtyColliders.size(); ++i) {
    Collider& c = *im.dirtyColliders[i];
    c.queued_ = false;
    // An entry may have left this world or been rebuilt already. Since shapeDirty_ is cleared on
    // the first visit, a second entry for the same collider does nothing.
    if (c.world_ != this || !c.shapeDirty_) continue;
    c.shapeDirty_ = false;
    // The object points at the shape replaced below, so it leaves the world first. It must leave
    // the companions as well, because Sync dereferences object_ for each of them.
    if (c.object_) {
      im.world.removeCollisionObject(c.object_.get());
      c.object_.reset();
      std::erase(im.companions, &c);
    }
    // The body's shape is, or contains, this collider's old shape. The body is therefore taken out
    // of the world before that shape is freed, and is rebuilt in the second loop.
    if (Rigidbody* old = c.attached_; old && std::find(old->parts_.begin(), old->parts_.end(), &c) != old->parts_.end()) {
      if (old->inWorld_) im.world.removeRigidBody(old->body_.get());
      old->inWorld_ = false;
      std::erase(old->parts_, &c);
      BodyChanged(*old);
    }
    Vector3 scale = c.transform.LossyScale();
    c.builtScale_ = scale;
    c.shape_ = c.BuildShape(scale);
    Rigidbody* rb = c.gameObject.GetComponentInParent<Rigidbody>();
    // A body in another world does not count, so the collider is then treated as static here.
    if (rb && rb->world_ != this) rb = nullptr;
    c.attached_ = rb;
    btTransform pose = ColliderPose(c, c.ShapeCentre(), scale);
    c.syncedAt_ = im.syncTick;
    if (rb) {
      // Pose relative to the body: with the body at (2,0,0), the collider at (5,0,0) and no
      // rotation, the offset is (3,0,0). Scale is left out, as it is already in the shape.
      btTransform rel = Pose(rb->transform.Position(), rb->transform.Rotation()).inverse() * pose;
      c.relPosition_ = V(rel.getOrigin());
      c.relRotation_ = Q(rel.getRotation());
      // These two fields hold the local pose for an attached collider but the world pose for a
      // static one. The checks at the start and end of ReadPoses rely on that difference.
      c.syncedPosition_ = c.transform.LocalPosition();
      c.syncedRotation_ = c.transform.LocalRotation();
    } else {
      c.syncedPosition_ = c.transform.Position();
      c.syncedRotation_ = c.transform.Rotation();
    }
    // A solid collider on a body gets no collision object of its own; its shape goes into the
    // body's shape.
    if (rb && !c.isTrigger_) {
      BodyChanged(*rb);  // becomes one of its parts
      continue;
    }
    c.object_ = std::make_unique<btCollisionObject>();
    c.object_->setCollisionShape(c.shape_.get());
    c.object_->setUserPointer(&c);
    // The index tells what the user pointer refers to: a Collider here, a Rigidbody for the
    // objects made in the second loop.
    c.object_->setUserIndex(Impl::kColliderObject);
    // Without contact response the trigger's contacts are still found, but they push nothing.
    int flags = c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (rb) {
      // A trigger riding on a body: moved with it before each step.
      c.object_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      c.object_->setActivationState(DISABLE_DEACTIVATION);
      // Composed just as Sync composes it, so that rounding in the relative pose does not make an
      // unmoved trigger look moved there.
      pose = Pose(rb->transform.Position(), rb->transform.Rotation()) * Pose(c.relPosition_, c.relRotation_);
      im.companions.push_back(&c);
    } else {
      c.object_->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
      c.object_->setActivationState(ISLAND_SLEEPING);
    }
    c.object_->setWorldTransform(pose);
    c.object_->setFriction(c.material_.dynamicFriction);
    c.object_->setRestitution(c.material_.bounciness);
    im.world.addCollisionObject(c.object_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!rb) im.WakeAround(*c.object_);
  }
  im.dirtyColliders.clear();

  for (size_t i = 0; i < im.dirtyBodies.size(); ++i) {
    Rigidbody& rb = *im.dirtyBodies[i];
    rb.queued_ = false;
    if (rb.world_ != this || !rb.shapeDirty_) continue;
    rb.shapeDirty_ = false;
    // Mass, flags and shape are changed only while the body is outside the world, because Bullet
    // reads them when a body is added.
    if (rb.inWorld_) im.world.removeRigidBody(rb.body_.get());
    rb.inWorld_ = false;
    // Colliders that are no longer parts must not keep an old child number; those that remain get
    // a new one below.
    for (Collider* c : rb.parts_) c->childIndex_ = -1;
    rb.parts_.clear();
    for (Collider* c : colliders_)
      if (c->attached_ == &rb && !c->isTrigger_ && !c->shapeDirty_ && c->shape_) rb.parts_.push_back(c);
    // A fixed order makes the child numbers independent of the order of colliders_.
    std::sort(rb.parts_.begin(), rb.parts_.end(),
              [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    btCollisionShape* shape = nullptr;
    // The body still points at its old compound, which is kept alive until the new shape has been
    // set.
    std::unique_ptr<btCollisionShape> previous = std::move(rb.ownedShape_);
    // A lone collider on the body's own object with no offset lends its shape directly, without a
    // compound. This also lets the body pass the isConvex test in Simulate, which a compound would
    // fail.
    if (rb.parts_.size() == 1 && &rb.parts_[0]->gameObject == &rb.gameObject && 
        Same(rb.parts_[0]->relPosition_, Vector3()) && rb.parts_[0]->relRotation_ == Quaternion::identity()) {
      shape = rb.parts_[0]->shape_.get();
      rb.parts_[0]->childIndex_ = 0;
    } else if (rb.parts_.empty()) {
      rb.ownedShape_ = std::make_unique<btEmptyShape>();
      shape = rb.ownedShape_.get();
    } else {
      // The compound only borrows the child shapes; the colliders own them. The position in parts_
      // and the child number are the same, which is how a hit on a child leads back to its
      // collider.
      auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(rb.parts_.size()));
      for (size_t k = 0; k < rb.parts_.size(); ++k) {
        compound->addChildShape(Pose(rb.parts_[k]->relPosition_, rb.parts_[k]->relRotation_),
                                rb.parts_[k]->shape_.get());
        rb.parts_[k]->childIndex_ = static_cast<int>(k);
      }
      shape = compound.get();
      rb.ownedShape_ = std::move(compound);
    }
    // Bullet takes zero mass as immovable, so a dynamic body gets at least 0.0001.
    float mass = rb.kinematic_ ? 0.0f : std::max(rb.mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!rb.kinematic_) {
      if (!rb.parts_.empty()) shape->calculateLocalInertia(mass, inertia);
      // Covers bodies without parts and shapes that yield no inertia. A mass of 2 gives 0.2 on
      // each axis; left at zero, Bullet would not let the body turn at all.
      if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
    }
    // The body is created once and keeps its pose and velocity through later rebuilds. It has no
    // motion state, since poses are exchanged by hand in ReadPoses and Simulate.
    if (!rb.body_) {
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
      rb.body_ = std::make_unique<btRigidBody>(info);
      rb.body_->setUserPointer(&rb);
      rb.body_->setUserIndex(Impl::kBodyObject);
      rb.body_->setWorldTransform(Pose(rb.transform.Position(), rb.transform.Rotation()));
      rb.body_->setInterpolationWorldTransform(rb.body_->getWorldTransform());
      rb.syncedPosition_ = rb.transform.Position();
      rb.syncedRotation_ = rb.transform.Rotation();
      rb.syncedAt_ = im.syncTick;
      rb.body_->setLinearVelocity(B(rb.velocity_));
      rb.body_->setAngularVelocity(B(rb.angularVelocity_));
    } else {
      rb.body_->setCollisionShape(shape);
    }
    previous.reset();
    rb.body_->setMassProps(mass, inertia);
    rb.body_->updateInertiaTensor();
    // Must come after setMassProps, which marks a body of zero mass as static; a kinematic body
    // should carry only the kinematic flag.
    int flags = rb.body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.kinematic_) {
      rb.body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      rb.body_->setActivationState(DISABLE_DEACTIVATION);
      rb.body_->setLinearVelocity(btVector3(0, 0, 0));
      rb.body_->setAngularVelocity(btVector3(0, 0, 0));
    } else {
      rb.body_->setCollisionFlags(flags);
      // The forced variant is needed because setActivationState cannot leave DISABLE_DEACTIVATION,
      // which a formerly kinematic body has. A threshold of 0 means that the body never falls
      // asleep.
      rb.body_->forceActivationState(rb.sleepThreshold_ > 0 ? ACTIVE_TAG : DISABLE_DEACTIVATION);
      rb.body_->setDeactivationTime(0);
      rb.body_->setSleepingThresholds(rb.sleepThreshold_, rb.sleepThreshold_ * 1.25f);
    }
    // Bullet's damping stays off because Simulate applies drag itself.
    rb.body_->setDamping(0, 0);
    uint8_t k = rb.constraints_;
    // A factor of 0 blocks an axis: with only Y frozen, the linear factor is (1,0,1).
    rb.body_->setLinearFactor(btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1, k & kFreezePositionZ ? 0 : 1));
    rb.body_->setAngularFactor(btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1, k & kFreezeRotationZ ? 0 : 1));
    // Set before addRigidBody, which gives world gravity to a dynamic body unless this flag is
    // present. Gravity received earlier is cleared separately on the next line.
    rb.body_->setFlags(rb.useGravity_ ? (rb.body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                                      : (rb.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY));
    if (!rb.useGravity_) rb.body_->setGravity(btVector3(0, 0, 0));
    // A bounding radius of 0.5 gives a motion threshold of 0.25 and a swept sphere of 0.2, so
    // continuous detection starts once a step moves the body more than 0.25. A threshold of 0
    // turns it off.
    if (rb.detection_ != CollisionDetectionMode::Discrete && !rb.parts_.empty()) {
      btVector3 centre;
      btScalar radius;
      shape->getBoundingSphere(centre, radius);
      rb.body_->setCcdMotionThreshold(radius * 0.5f);
      rb.body_->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
      rb.body_->setCcdMotionThreshold(0);
    }
    // With mask 0 a body without parts collides with nothing but still moves under gravity and
    // forces.
    im.world.addRigidBody(rb.body_.get(), btBroadphaseProxy::DefaultFilter,
                          rb.parts_.empty() ? 0 : btBroadphaseProxy::AllFilter);
    rb.inWorld_ = true;
    // The stored forces are handed over once and then zeroed, so a later rebuild does not apply
    // them again.
    if (rb.pendingForce_.sqrMagnitude() > 0) rb.body_->applyCentralForce(B(rb.pendingForce_));
    if (rb.pendingTorque_.sqrMagnitude() > 0) rb.body_->applyTorque(B(rb.pendingTorque_));
    rb.pendingForce_ = rb.pendingTorque_ = Vector3();
  }
  im.dirtyBodies.clear();

  // Transforms moved by code since the last step.
  for (Rigidbody* b : bodies_) {
    if (!b->inWorld_ || !b->transform.ChangedSince(b->syncedAt_)) continue;
    b->syncedAt_ = im.syncTick;
    Vector3 p = b->transform.Position();
    Quaternion q = b->transform.Rotation();
    // A transform can be stamped without a change of pose, for instance after being set to the
    // same values. Such a body is not woken.
    if (Same(p, b->syncedPosition_) && Same(q, b->syncedRotation_)) continue;
    btTransform xf = Pose(p, q);
    b->body_->setWorldTransform(xf);
    // Both poses are set so that a jump leaves no gap between them that could be read as motion.
    // The velocity is kept.
    b->body_->setInterpolationWorldTransform(xf);
    b->body_->activate(true);
    im.world.updateSingleAabb(b->body_.get());
    b->syncedPosition_ = p;
    b->syncedRotation_ = q;
  }
  for (Collider* c : colliders_) {
    if (!c->object_ || c->attached_ || !c->transform.ChangedSince(c->syncedAt_)) continue;
    c->syncedAt_ = im.syncTick;
    Vector3 p = c->transform.Position();
    Quaternion q = c->transform.Rotation();
    if (Same(p, c->syncedPosition_) && Same(q, c->syncedRotation_)) continue;
    // builtScale_ is current here, because a changed scale has already led to a rebuild above.
    c->object_->setWorldTransform(ColliderPose(p, q, c->ShapeCentre(), c->builtScale_));
    im.world.updateSingleAabb(c->object_.get());
    im.WakeAround(*c->object_);
    c->syncedPosition_ = p;
    c->syncedRotation_ = q;
  }
  im.syncedStamps = Transform::StampCount();
}

// Syncs, prepares velocities, steps the library, writes the poses back and builds the events last.
// A zero, negative or NaN dt only syncs.
void PhysicsWorld3D::Simulate(float dt) {
  Impl& im = *impl_;
  Sync();
  if (!(dt > 0)) return;
  for (Rigidbody* rb : bodies_) {
    if (!rb->inWorld_) continue;
    btRigidBody& b = *rb->body_;
    if (rb->kinematic_) {
      // Kinematic bodies move by their transforms between steps; a pending move gives them the velocity it takes.
      btVector3 v(0, 0, 0), w(0, 0, 0);
      // Going from x = 1 to x = 2 with dt 0.02 gives a velocity of 50. The body itself is placed
      // at the target only after the step.
      if (rb->hasMovePosition_) v = (B(rb->movePosition_) - b.getWorldTransform().getOrigin()) / dt;
      if (rb->hasMoveRotation_) {
        btVector3 axis;
        btScalar angle;
        btTransformUtil::calculateDiffAxisAngleQuaternion(b.getWorldTransform().getRotation(), B(rb->moveRotation_), axis, angle);
        w = axis * angle / dt;
      }
      b.setLinearVelocity(v);
      b.setAngularVelocity(w);
      continue;
    }
    // Dividing keeps drag stable: drag 1 at dt 0.02 scales the velocity by 1/1.02, about 0.98, and
    // even a huge drag only brings it towards zero, never past it.
    if (rb->drag_ > 0) b.setLinearVelocity(b.getLinearVelocity() * (1.0f / (1.0f + dt * rb->drag_)));
    if (rb->angularDrag_ > 0) b.setAngularVelocity(b.getAngularVelocity() * (1.0f / (1.0f + dt * rb->angularDrag_)));
  }
  im.dt = dt;
  // The start poses of these bodies must be saved now, because the step overwrites them.
  im.swept.clear();
  for (Rigidbody* rb : bodies_)
    if (rb->inWorld_ && !rb->kinematic_ && rb->detection_ != CollisionDetectionMode::Discrete && rb->parts_.size() == 1 &&
        rb->body_->getCollisionShape()->isConvex())
      im.swept.push_back({rb, rb->body_->getWorldTransform()});
  // With 0 substeps Bullet advances by exactly dt in one step and carries no time over.
  im.world.stepSimulation(dt, 0);
  im.SweepTriggers();
  for (Rigidbody* rb : bodies_) {
    if (!rb->inWorld_) continue;
    btRigidBody& b = *rb->body_;
    if (rb->kinematic_) {
      if (!rb->hasMovePosition_ && !rb->hasMoveRotation_) continue;
      Vector3 p = rb->hasMovePosition_ ? rb->movePosition_ : V(b.getWorldTransform().getOrigin());
      Quaternion q = rb->hasMoveRotation_ ? rb->moveRotation_ : Q(b.getWorldTransform().getRotation());
      // A requested move is used up by one step. The part that was not requested keeps the body's
      // present value.
      rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
      b.setWorldTransform(Pose(p, q));
      rb->transform.SetPositionAndRotation(p, q);
    } else {
      // A sleeping body has not moved, so its transform is left unstamped.
      if (!b.isActive()) continue;
      const btTransform& xf = b.getWorldTransform();
      rb->transform.SetPositionAndRotation(V(xf.getOrigin()), Q(xf.getRotation()));
    }
    // Read back from the transform instead of reusing the values just set, since conversion
    // through a parent can round them. ReadPoses compares exactly and would otherwise take the
    // step's own write for a move by code.
    rb->syncedPosition_ = rb->transform.Position();
    rb->syncedRotation_ = rb->transform.Rotation();
    rb->syncedAt_ = Transform::ChangeTick();
  }
  Transform::TakeChangeTick();
  im.BuildEvents();
}

}  // namespace engine
