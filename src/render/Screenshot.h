#pragma once
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace render {

/// Saves what the renderer has drawn this frame (call before presenting) as a PNG.
/// Returns false, with a log line, when the pixels cannot be read or the file written.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);
/// The same for a window surface that the game draws into directly.
bool SaveScreenshot(SDL_Surface* surface, const std::string& path);

} // namespace render
