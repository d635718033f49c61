#include "options/settings_file.h"

#include <cerrno>
#include <filesystem>

#include "files/record_lock.h"
#include "files/text_files.h"
#include "files/utf8_path.h"

namespace purnakka {

std::string SettingsFileFor(const Options& o, const std::filesystem::path& folder) {
  if (o.noConfig) return {};
  if (!o.configFile.empty()) return o.configFile;
  if (o.headless || !o.inputFile.empty() || !o.recordFile.empty() || !o.traceFile.empty() ||
      !o.frameHashFile.empty() || !o.screenshots.empty() || folder.empty()) {
    return {};
  }
  return Utf8FromPath(folder / "purnakka.conf");
}

namespace {

// Why the settings file there cannot be read; empty when it is simply not there.
std::string Unreadable(const std::string& path, const Failure& failure) {
  if (failure.cause == ENOENT) return {};
  if (failure.cause == EISDIR) return path + " is a folder, not a settings file";
  return "cannot read the settings file " + path + ": " + failure.reason;
}

}  // namespace

std::vector<std::string> LoadSettings(const std::string& path, Options& into) {
  namespace fs = std::filesystem;
  std::vector<std::string> messages;
  const Result<std::string> text = ReadWholeFile(path);
  std::error_code error;
  if (std::string unreadable = text ? std::string() : Unreadable(path, text.failure());
      !unreadable.empty()) {
    messages.push_back(std::move(unreadable) + "; the game plays with the default settings");
  } else if (!text) {
    // The first time: the file with every setting, for the player to find and change.
    const fs::path folder = PathFromUtf8(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    if (const Result<> written = ReplaceFileAtomically(path, DefaultSettingsText()); !written) {
      messages.push_back("cannot write the settings file " + path + ": " +
                         written.failure().reason);
    }
  } else {
    for (const SettingsProblem& problem : ReadSettings(*text, into)) {
      messages.push_back(path + ":" + std::to_string(problem.line) + ": " + problem.reason +
                         "; the line is ignored");
    }
  }
  return messages;
}

Result<> RememberSettings(const std::string& path,
                          const std::vector<std::pair<std::string, std::string>>& settings) {
  if (settings.empty()) return {};
  // Another copy of the game may be writing it too: read it again, and write, under one hold.
  const Result<std::unique_ptr<RecordLock>> hold = RecordLock::Take(path);
  if (!hold) return hold.failure();
  Result<std::string> read = ReadWholeFile(path);
  std::string text;
  if (read) {
    text = std::move(*read);
  } else if (std::string unreadable = Unreadable(path, read.failure()); !unreadable.empty()) {
    return Failure{read.failure().cause, std::move(unreadable)};
  } else {
    text = DefaultSettingsText();  // taken away meanwhile: made afresh
  }
  const std::string changed = WithSettings(text, settings);
  if (changed == text) return {};
  if (const Result<> written = ReplaceFileAtomically(path, changed); !written)
    return Failure{written.failure().cause,
                   "cannot write " + path + ": " + written.failure().reason};
  return {};
}

}  // namespace purnakka
