#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace purnakka {

// The whole content of a file, or nothing when it cannot be opened as one (a folder, say).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Why ReadWholeFile gave nothing: no file there, a folder in its place, or another reason in the
// system's words (permission denied, say).
struct ReadFailure {
  enum class Kind { kMissing, kFolder, kOther };
  Kind kind = Kind::kOther;
  std::string reason;
};
ReadFailure WhyUnreadable(const std::string& path);

// Replaces a file so that it is never seen half-written: the content goes to a new file beside
// it, is flushed to the disk and put in place of the old one, keeping its mode (on Windows its
// attributes). A symbolic link is followed: the file it names is replaced and the link stays. A
// file without its owner's write permission (on Windows, one marked read-only) is not replaced
// (EACCES). A file that another program holds open for a moment (a virus scanner, say) is waited
// for a little. On any failure the old file stays as it was and an errno value is returned
// (ENOSPC, EACCES, ENOENT, EISDIR, EBUSY, EIO and the like, whatever the platform); 0 means
// success.
int ReplaceFileAtomically(const std::string& path, std::string_view content);

}  // namespace purnakka
