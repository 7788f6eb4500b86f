/*
 * Subscribes to the swipe system at Start and logs from the event; if no system exists then, it
 * stays silent.
 */
#include "toolkit/swipe_logger.h"

#include "engine/core/log.h"
#include "toolkit/swipe_system.h"

void SwipeLogger::Start() {
  if (SwipeSystem* swipes = SwipeSystem::Instance()) {
    swipes->OnEightSwipe.Add<&SwipeLogger::OnSwipe>(this);
    // Remembered so that OnDestroy unsubscribes from the very system it subscribed to.
    source = swipes;
  }
}

void SwipeLogger::OnDestroy() {
  // The swipe system may already be gone with the scene.
  if (SwipeSystem* swipes = source.Get()) swipes->OnEightSwipe.Remove<&SwipeLogger::OnSwipe>(this);
}

void SwipeLogger::OnSwipe(SwipeData data) {
  engine::Debug::Log(std::string("Swipe in Direction: ") + SwipeDirectionName(data.Direction));
}
