#pragma once

/// The game's design size in pixels: the view every level is seen through (Program::WIDTH,
/// Program::HEIGHT). The window scales it.
constexpr int VIEW_WIDTH = 630;
constexpr int VIEW_HEIGHT = 420;
