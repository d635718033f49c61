#include "app/record_location.h"

#include <unistd.h>

#include <system_error>

namespace purnakka {

namespace fs = std::filesystem;

namespace {

// An XDG base folder's purnakka folder: the variable when it holds an absolute path (as the XDG
// rules say), else the default under the home folder.
fs::path XdgFolder(const char* variable, const char* home, const fs::path& underHome) {
  if (variable && fs::path(variable).is_absolute()) return fs::path(variable) / "purnakka";
  if (home && *home) return fs::path(home) / underHome / "purnakka";
  return {};
}

}  // namespace

fs::path UserRecordFolder(const char* xdgDataHome, const char* home) {
  return XdgFolder(xdgDataHome, home, fs::path(".local") / "share");
}

fs::path UserConfigFolder(const char* xdgConfigHome, const char* home) {
  return XdgFolder(xdgConfigHome, home, ".config");
}

fs::path ShippedRecordBeside(const fs::path& program) {
  if (program.empty()) return {};
  return program.parent_path() / PURNAKKA_SHIPPED_RECORD_FROM_PROGRAM;
}

namespace {

// Copies the shipped record into the folder under a temporary name and renames it into place, so
// a run stopped half-way never leaves a short record behind.
std::string PutShippedRecord(const fs::path& shipped, const fs::path& record) {
  std::error_code error;
  fs::create_directories(record.parent_path(), error);
  if (error)
    return "cannot make the folder " + record.parent_path().string() + ": " + error.message();
  const fs::path partial = record.string() + ".new-" + std::to_string(::getpid());
  fs::copy_file(shipped, partial, fs::copy_options::overwrite_existing, error);
  if (!error && !fs::exists(record)) fs::rename(partial, record, error);
  std::error_code ignored;
  fs::remove(partial, ignored);
  if (error) return "cannot put the record in " + record.string() + ": " + error.message();
  return {};
}

}  // namespace

RecordChoice ChooseRecord(const RecordRequest& request) {
  std::error_code error;
  const bool installed = !request.shippedRecord.empty() && fs::exists(request.shippedRecord, error);
  if (request.dataGiven) return {request.dataFile, {}};
  if (!request.userRecord &&
      (request.headless || fs::exists(request.dataFile, error) || !installed)) {
    return {request.dataFile, {}};
  }
  if (request.userFolder.empty()) return {{}, "no home folder for the record (HOME is not set)"};
  const fs::path record = request.userFolder / "Data.dat";
  if (fs::exists(record, error)) return {record.string(), {}};
  if (!installed) {
    return {{},
            "no record in " + request.userFolder.string() + " and no installed one to put there"};
  }
  if (std::string failed = PutShippedRecord(request.shippedRecord, record); !failed.empty()) {
    return {{}, failed};
  }
  return {record.string(), {}};
}

}  // namespace purnakka
