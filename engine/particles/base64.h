#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Standard base64 (A-Z a-z 0-9 + /, '=' padding); whitespace is skipped.
// False, with the reason in `error`, on a foreign character or a cut-off end.
bool decodeBase64(std::string_view text, std::vector<unsigned char>& out, std::string& error);

}  // namespace eng
