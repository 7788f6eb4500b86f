/*
 * Sets a cell's occupant, place and landmark; passing a null unit frees the cell and turns its
 * collider back on.
 */
#include "games/squad_tactics/wux_cell.h"

#include "engine/core/transform.h"
#include "games/squad_tactics/wux_landmark.h"
#include "games/squad_tactics/wux_unit.h"

void WUX_Cell::SetupUnit(WUX_Unit* unit) {
  currentUnit = unit;
  if (engine::Collider2D* collider = gridCollider.Get()) collider->SetEnabled(unit == nullptr);
}

void WUX_Cell::SetupPosition(int x, int y) {
  transform.SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
}

void WUX_Cell::SetupLandmark(WUX_Landmark* value) { landmark = value; }
