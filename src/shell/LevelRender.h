#pragma once
#include <string>

/// `--render level:N[@X,Y]`: writes level N's artwork (built, as at the start of play) to a PNG,
/// the whole frame or, with @X,Y, the 630×420 view at that offset over the backdrop.
/// Returns the process exit code; problems are printed.
int RenderLevelCommand(const std::string& what, const std::string& out, int width, int height);
