#pragma once
// GamePhysicsObject is part of the engine, which owns and updates the objects.
#include "engine/GamePhysicsObject.h"
