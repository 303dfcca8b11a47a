// Writes images as PNG files: 8-bit RGB, each row filtered against the one above and
// compressed at zlib's fastest level in bands on a few threads, which keeps a screenshot's
// encoding to a few milliseconds at a file size close to the default level's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Gives row y (top first) as width pixels of 0xAARRGGBB; the alpha byte is not written. It is
// called from several threads at once, so it must only read.
using PngRowSource = std::function<const uint32_t*(int y)>;

// False, with the reason in error, when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const PngRowSource& rows,
              std::string* error);

}  // namespace engine
