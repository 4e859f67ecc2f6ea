#pragma once
// GameObject is part of the engine, which owns and updates the objects.
#include "engine/GameObject.h"
