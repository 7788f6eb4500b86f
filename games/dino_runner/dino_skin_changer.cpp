/*
 * Hides every skin before showing a random one, so no look from the previous placement stays
 * visible.
 */
#include "games/dino_runner/dino_skin_changer.h"

#include "toolkit/extensions.h"

void DINO_SkinChanger::Reuse() {
  for (auto& skin : skins)
    if (engine::Transform* s = skin.Get()) s->gameObject.SetActive(false);
  if (engine::Transform* chosen = Core::Extensions::GetRandom(skins).Get()) chosen->gameObject.SetActive(true);
}
