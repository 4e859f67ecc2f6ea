/*
 * Stores the clip and a non-owning pointer to the level.
 */
#include "engine/GameObject.h"

GameObject::GameObject(Level& level, display::ClipPtr clip) : clip(std::move(clip)), levelIn(&level) {}

GameObject::~GameObject() = default;
