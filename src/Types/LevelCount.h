#pragma once

/// How many levels the game has, numbered from 1.
inline constexpr int LEVEL_COUNT = 20;
