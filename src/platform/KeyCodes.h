#pragma once
#include <cstdint>

// The game's key codes: one number per key, the same with or without shift (arrows 37-40,
// a letter key the code of its capital 65-90, digits 48-57), plus the Android back key. Keyboard, touch buttons,
// gamepads and replays all speak these numbers; 0 means a key the game does not know.
// Kept free of SDL so game code can include it.

namespace platform {

constexpr int KEY_NONE = 0;
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_SHIFT = 16;
constexpr int KEY_CONTROL = 17;
constexpr int KEY_ALT = 18;
constexpr int KEY_PAUSE = 19;
constexpr int KEY_CAPS_LOCK = 20;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;
constexpr int KEY_PAGE_UP = 33;
constexpr int KEY_PAGE_DOWN = 34;
constexpr int KEY_END = 35;
constexpr int KEY_HOME = 36;
constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;
constexpr int KEY_INSERT = 45;
constexpr int KEY_DELETE = 46;

constexpr int KEY_0 = 48;
constexpr int KEY_1 = 49;
constexpr int KEY_2 = 50;
constexpr int KEY_3 = 51;
constexpr int KEY_4 = 52;
constexpr int KEY_5 = 53;
constexpr int KEY_6 = 54;
constexpr int KEY_7 = 55;
constexpr int KEY_8 = 56;
constexpr int KEY_9 = 57;

constexpr int KEY_A = 65;
constexpr int KEY_B = 66;
constexpr int KEY_C = 67;
constexpr int KEY_D = 68;
constexpr int KEY_E = 69;
constexpr int KEY_F = 70;
constexpr int KEY_G = 71;
constexpr int KEY_H = 72;
constexpr int KEY_I = 73;
constexpr int KEY_J = 74;
constexpr int KEY_K = 75;
constexpr int KEY_L = 76;
constexpr int KEY_M = 77;
constexpr int KEY_N = 78;
constexpr int KEY_O = 79;
constexpr int KEY_P = 80;
constexpr int KEY_Q = 81;
constexpr int KEY_R = 82;
constexpr int KEY_S = 83;
constexpr int KEY_T = 84;
constexpr int KEY_U = 85;
constexpr int KEY_V = 86;
constexpr int KEY_W = 87;
constexpr int KEY_X = 88;
constexpr int KEY_Y = 89;
constexpr int KEY_Z = 90;

constexpr int KEY_NUMPAD_0 = 96; // to KEY_NUMPAD_0 + 9
constexpr int KEY_NUMPAD_MULTIPLY = 106;
constexpr int KEY_NUMPAD_ADD = 107;
constexpr int KEY_NUMPAD_ENTER = 108;
constexpr int KEY_NUMPAD_SUBTRACT = 109;
constexpr int KEY_NUMPAD_DECIMAL = 110;
constexpr int KEY_NUMPAD_DIVIDE = 111;
constexpr int KEY_F1 = 112; // to KEY_F1 + 14 (F15)
constexpr int KEY_F11 = 122;
constexpr int KEY_F12 = 123;

constexpr int KEY_SEMICOLON = 186;
constexpr int KEY_EQUAL = 187;
constexpr int KEY_COMMA = 188;
constexpr int KEY_MINUS = 189;
constexpr int KEY_PERIOD = 190;
constexpr int KEY_SLASH = 191;
constexpr int KEY_BACKQUOTE = 192;
constexpr int KEY_LEFT_BRACKET = 219;
constexpr int KEY_BACKSLASH = 220;
constexpr int KEY_RIGHT_BRACKET = 221;
constexpr int KEY_QUOTE = 222;

/// Android's hardware back key.
constexpr int KEY_BACK = 16777238;
constexpr int KEY_MENU = 16777234;
constexpr int KEY_SEARCH = 16777247;

/// The game's code for an SDL key symbol (SDL_Keycode), 0 when the game has none.
int KeyCodeFromSDL(std::int32_t sdlKeycode);
/// The same for a physical key (SDL_Scancode): the fallback for layouts whose symbols are not
/// Latin letters, so the key where A is on a US keyboard still steers.
int KeyCodeFromScancode(int sdlScancode);

} // namespace platform
