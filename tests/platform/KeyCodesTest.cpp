/*
 * Checks the two translations from SDL to the game's key codes, one from keycodes, which follow
 * the layout, and one from scancodes, which follow the key's place. Both give 0 for a key without
 * a game code, and both turn the back key into KEY_BACK.
 */
#include "platform/KeyCodes.h"

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <gtest/gtest.h>

namespace {

// The sdl field holds a keycode in the first test and a scancode in the second; SDL numbers the
// two differently, so a case cannot move between the tables.
struct KeyCase {
  std::int32_t sdl;
  int game;
};

TEST(KeyCodesTest, SdlKeysMapToTheGameTable)
{
  // SDL's letter keycodes are lowercase ASCII, so SDLK_a is 97 and must come out as 65. F13 does
  // not follow F12 in SDL's numbering, yet its code must go on from 123 to 124.
  const KeyCase cases[] = {
    {SDLK_LEFT, 37}, {SDLK_UP, 38}, {SDLK_RIGHT, 39}, {SDLK_DOWN, 40},
    {SDLK_a, 65}, {SDLK_d, 68}, {SDLK_m, 77}, {SDLK_p, 80}, {SDLK_r, 82}, {SDLK_s, 83},
    {SDLK_w, 87}, {SDLK_z, 90}, {SDLK_0, 48}, {SDLK_5, 53}, {SDLK_9, 57},
    {SDLK_SPACE, 32}, {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
    {SDLK_LSHIFT, 16}, {SDLK_RCTRL, 17}, {SDLK_LALT, 18},
    {SDLK_F1, 112}, {SDLK_F11, 122}, {SDLK_F12, 123}, {SDLK_F13, 124},
    {SDLK_KP_0, 96}, {SDLK_KP_1, 97}, {SDLK_KP_9, 105}, {SDLK_KP_ENTER, 108},
    {SDLK_SEMICOLON, 186}, {SDLK_COMMA, 188}, {SDLK_SLASH, 191}, {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
    {SDLK_AC_BACK, platform::KEY_BACK},
    // Keys the game has no code for.
    {SDLK_UNKNOWN, 0}, {SDLK_VOLUMEUP, 0}, {SDLK_PRINTSCREEN, 0}, {0x444 /* Cyrillic ef */, 0},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(platform::KeyCodeFromSDL(c.sdl), c.game) << "SDL key " << c.sdl;
  EXPECT_EQ(platform::KEY_BACK, 16777238);
}

TEST(KeyCodesTest, ScancodesMapByTheirPlaceOnAUsKeyboard)
{
  // SDL orders the digit scancodes 1 to 9 and then 0, while the game codes put 0 first, hence the
  // cases at both ends. SDL_NUM_SCANCODES and -5 are out of range and must give 0.
  const KeyCase cases[] = {
    {SDL_SCANCODE_A, 65}, {SDL_SCANCODE_W, 87}, {SDL_SCANCODE_Z, 90},
    {SDL_SCANCODE_1, 49}, {SDL_SCANCODE_9, 57}, {SDL_SCANCODE_0, 48},
    {SDL_SCANCODE_SPACE, 32}, {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_F11, 122},
    {SDL_SCANCODE_KP_ENTER, 108}, {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_AC_BACK, platform::KEY_BACK},
    {SDL_SCANCODE_UNKNOWN, 0}, {SDL_SCANCODE_MUTE, 0}, {SDL_NUM_SCANCODES, 0}, {-5, 0},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(platform::KeyCodeFromScancode(c.sdl), c.game) << "scancode " << c.sdl;
}

} // namespace
