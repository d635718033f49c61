/*
 * Picks the settings file of a run and carries its text between the disk and the reader and
 * writer, which do the work on the text itself. LoadSettings fills the Options from the file or
 * makes the file; RememberSettings reads it once more before changing it. Both take a missing file
 * as a reason to start from the default text, but leave alone one that is there and cannot be
 * read.
 */
#include "options/settings_file.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include "files/record_lock.h"
#include "files/text_files.h"
#include "files/utf8_path.h"

namespace purnakka {

std::string SettingsFileFor(const Options& o, const std::filesystem::path& folder) {
  // The order decides: noConfig wins over a named file, and a named file is used even by a
  // headless or replaying run, which would get none otherwise. An empty result means no file.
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
std::string Unreadable(const std::string& path) {
  const ReadFailure failure = WhyUnreadable(path);
  switch (failure.kind) {
    case ReadFailure::Kind::kMissing:
      return {};
    case ReadFailure::Kind::kFolder:
      return path + " is a folder, not a settings file";
    case ReadFailure::Kind::kOther:
      break;
  }
  return "cannot read the settings file " + path + ": " + failure.reason;
}

}  // namespace

std::vector<std::string> LoadSettings(const std::string& path, Options& into) {
  namespace fs = std::filesystem;
  std::vector<std::string> messages;
  const std::optional<std::string> text = ReadWholeFile(path);
  std::error_code error;
  // Three cases: there but unreadable, not there, and read. Text that was read, even an empty one,
  // goes to the reader and is not replaced by the defaults.
  if (std::string unreadable = text ? std::string() : Unreadable(path); !unreadable.empty()) {
    messages.push_back(std::move(unreadable) + "; the game plays with the default settings");
  } else if (!text) {
    // The first time: the file with every setting, for the player to find and change.
    const fs::path folder = PathFromUtf8(path).parent_path();
    // The error is not looked at here: when the folder could not be made, the write that follows
    // fails and gives the reason.
    if (!folder.empty()) fs::create_directories(folder, error);
    if (const int failed = ReplaceFileAtomically(path, DefaultSettingsText()); failed != 0) {
      messages.push_back("cannot write the settings file " + path + ": " + std::strerror(failed));
    }
  } else {
    for (const SettingsProblem& problem : ReadSettings(*text, into)) {
      messages.push_back(path + ":" + std::to_string(problem.line) + ": " + problem.reason +
                         "; the line is ignored");
    }
  }
  return messages;
}

std::string RememberSettings(const std::string& path,
                             const std::vector<std::pair<std::string, std::string>>& settings) {
  if (settings.empty()) return {};
  std::string error;
  // Another copy of the game may be writing it too: read it again, and write, under one hold.
  const std::unique_ptr<RecordLock> hold = RecordLock::Take(path, error);
  if (!hold) return error;
  std::optional<std::string> text = ReadWholeFile(path);
  if (std::string unreadable = text ? std::string() : Unreadable(path); !unreadable.empty())
    return unreadable;
  if (!text) text = DefaultSettingsText();  // taken away meanwhile: made afresh
  const std::string changed = WithSettings(*text, settings);
  // Values the file holds already leave it untouched on the disk.
  if (changed == *text) return {};
  if (const int failed = ReplaceFileAtomically(path, changed); failed != 0)
    return "cannot write " + path + ": " + std::strerror(failed);
  return {};
}

}  // namespace purnakka
