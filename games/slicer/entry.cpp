/*
 * Fills in the catalog entry with function pointers, so nothing is built until they are called;
 * one id serves as scene name too.
 */
#include "games/slicer/entry.h"

#include "games/slicer/autoplay.h"
#include "games/slicer/scene.h"

GameEntry SlicerGameEntry() {
  return {.id = kSlicerGameId,
          .sceneName = kSlicerGameId,
          .build = &BuildSlicerScene,
          .attachAutoplay = &AttachSlicerAutoplay,
          .sendsGhostEnd = true};
}
