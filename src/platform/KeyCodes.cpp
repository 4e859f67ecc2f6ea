/*
 * Translates SDL's key symbols and scancodes into the game's own key numbers. Runs that are
 * consecutive on both sides are moved by an offset, the rest go through a switch, and a key
 * without an entry gives KEY_NONE. The scancode route handles character keys itself and passes
 * other keys on to the symbol route, so those are listed once.
 */
#include "platform/KeyCodes.h"

#include <SDL_keycode.h>
#include <SDL_scancode.h>

namespace platform {

int KeyCodeFromSDL(std::int32_t key)
{
  // SDL's letter symbols are the lower-case characters, the game's codes the capitals: 'd' is 100,
  // three after 'a', and gives 65 + 3 = 68.
  if (key >= SDLK_a && key <= SDLK_z)
    return KEY_A + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9)
    return KEY_0 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return KEY_F1 + (key - SDLK_F1);
  // SDL numbers F13 onwards apart from F1 to F12, so they need their own range; F13 gives 112 + 12
  // = 124.
  if (key >= SDLK_F13 && key <= SDLK_F15)
    return KEY_F1 + 12 + (key - SDLK_F13);
  // SDL places keypad 0 after keypad 9, so the run starts at 1 and the switch below handles 0.
  // Keypad 5 gives 96 + 1 + 4 = 101.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return KEY_NUMPAD_0 + 1 + (key - SDLK_KP_1);

  switch (key) {
  case SDLK_LEFT: return KEY_LEFT;
  case SDLK_UP: return KEY_UP;
  case SDLK_RIGHT: return KEY_RIGHT;
  case SDLK_DOWN: return KEY_DOWN;
  case SDLK_SPACE: return KEY_SPACE;
  case SDLK_RETURN: return KEY_ENTER;
  case SDLK_RETURN2: return KEY_ENTER;
  case SDLK_ESCAPE: return KEY_ESCAPE;
  case SDLK_BACKSPACE: return KEY_BACKSPACE;
  case SDLK_TAB: return KEY_TAB;
  // Left and right modifiers share one code, so the game cannot tell them apart.
  case SDLK_LSHIFT: case SDLK_RSHIFT: return KEY_SHIFT;
  case SDLK_LCTRL: case SDLK_RCTRL: return KEY_CONTROL;
  case SDLK_LALT: case SDLK_RALT: return KEY_ALT;
  case SDLK_PAUSE: return KEY_PAUSE;
  case SDLK_CAPSLOCK: return KEY_CAPS_LOCK;
  case SDLK_PAGEUP: return KEY_PAGE_UP;
  case SDLK_PAGEDOWN: return KEY_PAGE_DOWN;
  case SDLK_END: return KEY_END;
  case SDLK_HOME: return KEY_HOME;
  case SDLK_INSERT: return KEY_INSERT;
  case SDLK_DELETE: return KEY_DELETE;
  case SDLK_KP_0: return KEY_NUMPAD_0;
  case SDLK_KP_MULTIPLY: return KEY_NUMPAD_MULTIPLY;
  case SDLK_KP_PLUS: return KEY_NUMPAD_ADD;
  case SDLK_KP_ENTER: return KEY_NUMPAD_ENTER;
  case SDLK_KP_MINUS: return KEY_NUMPAD_SUBTRACT;
  case SDLK_KP_PERIOD: return KEY_NUMPAD_DECIMAL;
  case SDLK_KP_DIVIDE: return KEY_NUMPAD_DIVIDE;
  case SDLK_SEMICOLON: return KEY_SEMICOLON;
  case SDLK_EQUALS: return KEY_EQUAL;
  case SDLK_COMMA: return KEY_COMMA;
  case SDLK_MINUS: return KEY_MINUS;
  case SDLK_PERIOD: return KEY_PERIOD;
  case SDLK_SLASH: return KEY_SLASH;
  case SDLK_BACKQUOTE: return KEY_BACKQUOTE;
  case SDLK_LEFTBRACKET: return KEY_LEFT_BRACKET;
  case SDLK_BACKSLASH: return KEY_BACKSLASH;
  case SDLK_RIGHTBRACKET: return KEY_RIGHT_BRACKET;
  case SDLK_QUOTE: return KEY_QUOTE;
  case SDLK_AC_BACK: return KEY_BACK;
  case SDLK_MENU: return KEY_MENU;
  case SDLK_AC_SEARCH: return KEY_SEARCH;
  default: return KEY_NONE;
  }
}

int KeyCodeFromScancode(int scancode)
{
  // Scancodes name keys by their place on a US keyboard.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return KEY_A + (scancode - SDL_SCANCODE_A);
  // Scancodes follow the key row, where 0 comes after 9, so 0 has its own case below.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return KEY_1 + (scancode - SDL_SCANCODE_1);
  switch (scancode) {
  case SDL_SCANCODE_0: return KEY_0;
  case SDL_SCANCODE_RETURN: return KEY_ENTER;
  case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
  case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
  case SDL_SCANCODE_TAB: return KEY_TAB;
  case SDL_SCANCODE_SPACE: return KEY_SPACE;
  case SDL_SCANCODE_MINUS: return KEY_MINUS;
  case SDL_SCANCODE_EQUALS: return KEY_EQUAL;
  case SDL_SCANCODE_LEFTBRACKET: return KEY_LEFT_BRACKET;
  case SDL_SCANCODE_RIGHTBRACKET: return KEY_RIGHT_BRACKET;
  case SDL_SCANCODE_BACKSLASH: return KEY_BACKSLASH;
  case SDL_SCANCODE_SEMICOLON: return KEY_SEMICOLON;
  case SDL_SCANCODE_APOSTROPHE: return KEY_QUOTE;
  case SDL_SCANCODE_GRAVE: return KEY_BACKQUOTE;
  case SDL_SCANCODE_COMMA: return KEY_COMMA;
  case SDL_SCANCODE_PERIOD: return KEY_PERIOD;
  case SDL_SCANCODE_SLASH: return KEY_SLASH;
  default: break;
  }
  // Bounds the value before the cast to SDL's enum. After it, the left arrow's scancode becomes
  // SDLK_LEFT and so gives KEY_LEFT, 37.
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES)
    return KEY_NONE;
  // Keys without a character (arrows, F keys, keypad, back) have keycodes made from the scancode.
  return KeyCodeFromSDL(SDL_SCANCODE_TO_KEYCODE(static_cast<SDL_Scancode>(scancode)));
}

} // namespace platform
