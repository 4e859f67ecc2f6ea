/*
 * Looks a material id up in the Materials table; where NDEBUG removes the assert, the test after
 * it still keeps the index in range.
 */
#include "Types/Material.h"

#include "Types/Materials.h"

#include <cassert>

Material::Material(int id)
{
  assert(id >= 0 && id < static_cast<int>(Materials::params.size()) && "unknown material id");
  if (id < 0 || id >= static_cast<int>(Materials::params.size()))
    id = Materials::NONE;
  density = Materials::params[id][0];
  friction = Materials::params[id][1];
  restitution = Materials::params[id][2];
}
