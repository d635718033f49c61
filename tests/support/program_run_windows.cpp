/*
 * Runs the program under test as a child process and collects its exit status and what it wrote.
 * RunProgramIn builds one quoted command line and one environment block, starts the child in the
 * given directory with its input on NUL and its outputs in two files there, waits for it to end,
 * then reads the files back. Text arrives as UTF-8 and passes through Wide, because the Windows
 * calls used here take UTF-16.
 */
#include <windows.h>

#include <cstdlib>
#include <map>

#include "support/program_run.h"

namespace purnakka::testing {
namespace {

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

// One argument as CommandLineToArgvW takes it apart again.
std::wstring Quoted(const std::wstring& argument) {
  // An empty argument must be quoted too, or it would vanish from the command line.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only before a quote: two of them and a quote become five and a
    // quote, while before any other character the run is copied unchanged.
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  // A trailing run stands before the closing quote, so it is doubled to keep that quote a
  // delimiter.
  out.append(2 * backslashes, L'\\');
  return out + L"\"";
}

HANDLE Inheritable(const std::filesystem::path& file, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return ::CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// This process's environment, changed as env(1)'s arguments say, as CreateProcessW takes it.
std::wstring Environment(const std::string& changes) {
  std::map<std::wstring, std::wstring> variables;
  wchar_t* block = ::GetEnvironmentStringsW();
  for (const wchar_t* at = block; *at; at += std::wcslen(at) + 1) {
    const std::wstring entry = at;
    // The search starts at index 1 because Windows keeps entries such as "=C:=C:\dir", whose name
    // itself begins with an equals sign.
    const std::size_t equals = entry.find(L'=', 1);
    if (equals != std::wstring::npos) variables[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  ::FreeEnvironmentStringsW(block);
  const std::vector<std::string> words = ShellWords(changes);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A "-u" with no word after it falls through to the abort below.
    if (words[i] == "-u" && i + 1 < words.size()) {
      variables.erase(Wide(words[++i]));
    } else if (const std::size_t equals = words[i].find('='); equals != std::string::npos) {
      variables[Wide(words[i].substr(0, equals))] = Wide(words[i].substr(equals + 1));
    } else {
      std::abort();  // a command in front of the program: a test for POSIX hosts only
    }
  }
  std::wstring out;
  for (const auto& [name, value] : variables)
    out += name + L"=" + value + L'\0';
  // Each entry already ends in a null; this extra one ends the block.
  return out + L'\0';
}

}  // namespace

ProgramRun RunProgramIn(const std::filesystem::path& directory, const std::string& arguments,
                        const std::string& environment) {
  ProgramRun run;
  std::wstring commandLine = Quoted(std::filesystem::path(PURNAKKA_BINARY).wstring());
  for (const std::string& word : ShellWords(arguments))
    commandLine += L" " + Quoted(Wide(word));
  std::wstring variables = Environment(environment);

  const HANDLE in = Inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE out = Inheritable(directory / "stdout.txt", GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE err = Inheritable(directory / "stderr.txt", GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write to the command line, hence the mutable buffer; TRUE lets the child
  // inherit the three handles. If it fails, run.status keeps its initial value.
  if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, variables.data(),
                       directory.c_str(), &startup, &process)) {
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    if (::GetExitCodeProcess(process.hProcess, &status)) run.status = static_cast<int>(status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  for (const HANDLE handle : {in, out, err})
    ::CloseHandle(handle);
  run.errors = ReadFileText(directory / "stderr.txt");
  run.output = ReadFileText(directory / "stdout.txt");
  return run;
}

}  // namespace purnakka::testing
