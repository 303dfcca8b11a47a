// Bytes as base64 text (the standard alphabet, padded), for binary files inside JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace twofold {

std::string EncodeBase64(std::string_view bytes);
// Nothing when the text is not padded base64 of the standard alphabet.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace twofold
