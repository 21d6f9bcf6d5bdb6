#pragma once
#include <string>

namespace eng {

// Replaces `path` with `contents` so that a crash at any moment leaves either
// the old or the new file: a temporary file in the same folder, fsync,
// rename over the old one, fsync of the folder. False with the reason on error
// (the reason starts with the step that failed, e.g. "rename: ...").
bool replaceFileDurably(const std::string& path, const std::string& contents, std::string& error);

// The same, and the file being replaced becomes `previousPath` in the same
// durable way, so that a crash at any moment leaves a sound file at `path`
// and the one before it (or an older one) at `previousPath`. Nothing is kept
// when `path` does not exist.
bool replaceFileKeepingPrevious(const std::string& path, const std::string& previousPath,
                                const std::string& contents, std::string& error);

// Prefix of the temporary files these leave behind when killed.
std::string temporaryPrefix(const std::string& path);

}  // namespace eng
