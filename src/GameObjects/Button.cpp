/*
 * Passes a ready-made body to the physics base and stores the starting state.
 */
#include "GameObjects/Button.h"

Button::Button(Level& level, display::ClipPtr clip, b2Body* body, bool state)
  : GamePhysicsObject(level, std::move(clip), body), state(state)
{
}
