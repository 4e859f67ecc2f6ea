#pragma once
#include <string>

struct SDL_Renderer;

namespace render {

/// Saves what the renderer has drawn this frame (call before presenting) as a PNG.
/// Returns false, with a log line, when the pixels cannot be read or the file written.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

} // namespace render
