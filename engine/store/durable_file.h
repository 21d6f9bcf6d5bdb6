#pragma once
#include <string>

namespace eng {

// Replaces `path` with `contents` so that a crash at any moment leaves either
// the old or the new file: a temporary file in the same folder, fsync,
// rename over the old one, fsync of the folder. False with the reason on error.
bool replaceFileDurably(const std::string& path, const std::string& contents, std::string& error);

// Prefix of the temporary files replaceFileDurably leaves behind when killed.
std::string temporaryPrefix(const std::string& path);

}  // namespace eng
