#pragma once

#include <string>
#include <string_view>

#include "machine/result.h"

namespace purnakka {

// The whole content of a file, or why it cannot be opened as one: ENOENT when no file is there,
// EISDIR when a folder is in its place, else the system's cause in its words (permission denied,
// say).
Result<std::string> ReadWholeFile(const std::string& path);

// Replaces a file so that it is never seen half-written: the content goes to a new file beside
// it, is flushed to the disk and put in place of the old one, keeping its mode (on Windows its
// attributes). A symbolic link is followed: the file it names is replaced and the link stays. A
// file without its owner's write permission (on Windows, one marked read-only) is not replaced
// (EACCES). A file that another program holds open for a moment (a virus scanner, say) is waited
// for a little. On any failure the old file stays as it was, and the cause is an errno value
// (ENOSPC, EACCES, ENOENT, EISDIR, EBUSY, EIO and the like, whatever the platform) with the
// system's words for it.
Result<> ReplaceFileAtomically(const std::string& path, std::string_view content);

}  // namespace purnakka
