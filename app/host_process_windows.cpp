#include "app/host_process.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
//
#include <shellapi.h>

#include <cstdio>

namespace purnakka {
namespace {

std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.pop_back();  // the terminating zero
  return out;
}

// A stream with no handle of its own (the window program started from a console without a
// redirection) writes to the console it was started from.
void ToConsole(DWORD which, std::FILE* stream, const char* mode) {
  const HANDLE handle = ::GetStdHandle(which);
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) return;
  std::freopen(which == STD_INPUT_HANDLE ? "CONIN$" : "CONOUT$", mode, stream);
}

}  // namespace

std::vector<std::string> StartHostProcess(int, char**) {
  // The program is a window program, so that a double-click opens no console; run from one it
  // still writes there.
  if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
    ToConsole(STD_INPUT_HANDLE, stdin, "r");
    ToConsole(STD_OUTPUT_HANDLE, stdout, "w");
    ToConsole(STD_ERROR_HANDLE, stderr, "w");
    ::SetConsoleOutputCP(CP_UTF8);
  }
  // Bytes as they are: `--frame-hashes -` is the same file as on Linux.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);

  // The arguments as typed, whatever the code page: every path may hold any character.
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  for (int i = 1; wide && i < count; ++i)
    arguments.push_back(Utf8(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

bool StartedFromATerminal() {
  // A console taken from the parent, or a stream given by whoever started the program (a file,
  // a pipe), has a reader; a double-click gives neither.
  if (::GetConsoleWindow() != nullptr) return true;
  const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
  return error != nullptr && error != INVALID_HANDLE_VALUE &&
         ::GetFileType(error) != FILE_TYPE_UNKNOWN;
}

}  // namespace purnakka
