// purnakka.com, the console starter beside purnakka.exe. cmd does not wait for a window program:
// typed there, purnakka.exe --help would print after the next prompt, among what is typed next.
// cmd takes purnakka.com before purnakka.exe for a plain `purnakka`; this console program runs
// the game beside it with the same command line and the console's own streams, waits for it,
// and ends with its status. A double-click opens purnakka.exe, and no console.
#include <windows.h>

#include <cstdio>
#include <string>

// Nothing of the game is linked in, so that the starter stays small.
namespace {

// This program's path, in a buffer as long as the longest path Windows has; empty if unknown.
std::wstring ThisProgram() {
  std::wstring name(32768, L'\0');
  const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
  name.resize(length < name.size() ? length : 0);
  return name;
}

// The command line as typed, less its first word (this program's name, quoted or not).
const wchar_t* Arguments(const wchar_t* line) {
  bool quoted = false;
  for (; *line; ++line) {
    if (*line == L'"') quoted = !quoted;
    if (!quoted && (*line == L' ' || *line == L'\t')) break;
  }
  return line;
}

// A standard stream handed on to the game: a console or a file, either way the game's own.
HANDLE HandedOn(DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
    ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return handle;
}

}  // namespace

int main() {
  std::wstring game = ThisProgram();
  const std::size_t dot = game.find_last_of(L'.');
  if (dot == std::wstring::npos) {
    std::fputs("purnakka: cannot find purnakka.exe beside this program\n", stderr);
    return 1;
  }
  game.replace(dot, std::wstring::npos, L".exe");
  std::wstring command = L"\"" + game + L"\"" + Arguments(::GetCommandLineW());

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = HandedOn(STD_INPUT_HANDLE);
  startup.hStdOutput = HandedOn(STD_OUTPUT_HANDLE);
  startup.hStdError = HandedOn(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(game.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
    std::fprintf(stderr, "purnakka: cannot start purnakka.exe beside this program (error %lu)\n",
                 ::GetLastError());
    return 1;
  }
  // Ctrl+C reaches the game, which shares this console; the starter waits for its end.
  ::SetConsoleCtrlHandler(nullptr, TRUE);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  ::GetExitCodeProcess(process.hProcess, &status);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
