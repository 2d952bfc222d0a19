#pragma once

#include <filesystem>

#include "engine/graphics/Bitmap.h"

// All three throw std::runtime_error, and may run on any thread.
namespace engine::png {

/// A picture's size in points, from its header alone.
Size measure(const std::filesystem::path& file);
Bitmap read(const std::filesystem::path& file);
/// For pictures with nothing transparent, such as a shot of the screen.
void write(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace engine::png
