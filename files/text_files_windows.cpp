#include "files/text_files.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "files/utf8_path.h"

namespace purnakka {
namespace {

// The errno value the game's messages know for a Windows error.
int ErrnoFor(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD:
      return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
      return ENOENT;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
      return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    default:
      return EIO;
  }
}

// Another program holding the file open (an indexer or a virus scanner looking at the new
// record) lets go within moments; until then Windows refuses to replace it.
bool Passing(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED ||
         error == ERROR_UNABLE_TO_MOVE_REPLACEMENT || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2;
}

// Whether another program holds the file open without letting it be deleted (as replacing it
// would). Asked before each try: ReplaceFileW refused for that leaves files of its own behind
// under wine.
bool Held(const std::wstring& file) {
  const HANDLE handle =
      ::CreateFileW(file.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_SHARING_VIOLATION;
  ::CloseHandle(handle);
  return false;
}

constexpr int kTries = 40;
constexpr DWORD kWaitMilliseconds = 50;  // two seconds in all

// Puts the written file in place of the target: ReplaceFileW keeps the old file's attributes and
// security; a file system without it (or a target not yet there) takes a plain move that
// replaces and reaches the disk before it returns. 0 or the Windows error.
DWORD PutInPlace(const std::wstring& temporary, const std::wstring& target, bool exists) {
  DWORD error = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (attempt > 0) ::Sleep(kWaitMilliseconds);
    if (exists && Held(target)) {
      error = ERROR_SHARING_VIOLATION;
      continue;
    }
    if (exists && ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                 REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
      return 0;
    }
    if (exists) {
      error = ::GetLastError();
      if (Passing(error)) continue;
    }
    if (::MoveFileExW(temporary.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return 0;
    }
    error = ::GetLastError();
    if (!Passing(error)) return error;
  }
  return error;
}

// Writes the content to a new file of its own, flushed to the disk. 0 or the Windows error.
DWORD WriteNew(const std::wstring& name, std::string_view content) {
  const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ::GetLastError();
  DWORD error = 0;
  std::size_t written = 0;
  while (error == 0 && written < content.size()) {
    const DWORD chunk =
        static_cast<DWORD>(std::min<std::size_t>(content.size() - written, 1 << 30));
    DWORD n = 0;
    if (!::WriteFile(file, content.data() + written, chunk, &n, nullptr)) error = ::GetLastError();
    written += n;
  }
  if (error == 0 && !::FlushFileBuffers(file)) error = ::GetLastError();
  if (!::CloseHandle(file) && error == 0) error = ::GetLastError();
  return error;
}

// The replacement itself: 0, or the errno value the game's messages know.
int Replace(const std::string& path, std::string_view content) {
  const std::wstring target = PathFromUtf8(path).wstring();
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND) return ErrnoFor(::GetLastError());
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
  // The read-only mark is the player's word that the record stays as it is.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return EACCES;

  // A fresh name beside the file, made exclusively: nothing already there is overwritten.
  std::wstring temporary;
  DWORD error = ERROR_FILE_EXISTS;
  for (unsigned n = 0; error == ERROR_FILE_EXISTS && n < 1000; ++n) {
    temporary = target + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(n) + L".new";
    error = WriteNew(temporary, content);
  }
  if (error == ERROR_FILE_EXISTS) return ErrnoFor(error);  // every name taken, none by us
  if (error == 0) error = PutInPlace(temporary, target, exists);
  if (error != 0) {
    ::DeleteFileW(temporary.c_str());
    return ErrnoFor(error);
  }
  return 0;
}

}  // namespace

Result<> ReplaceFileAtomically(const std::string& path, std::string_view content) {
  const int error = Replace(path, content);
  if (error == 0) return {};
  return SystemFailure(error);
}

}  // namespace purnakka
