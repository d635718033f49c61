#include "app/record_location.h"

#include <unistd.h>

#include <system_error>

namespace purnakka {

namespace fs = std::filesystem;

fs::path UserRecordFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "purnakka";
  if (home && *home) return fs::path(home) / ".local" / "share" / "purnakka";
  return {};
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

namespace {

bool IsInstalled(const RecordRequest& request) {
  std::error_code error;
  return !request.shippedRecord.empty() && fs::exists(request.shippedRecord, error);
}

}  // namespace

RecordChoice ChooseRecord(const RecordRequest& request) {
  std::error_code error;
  const bool installed = IsInstalled(request);
  const std::string shipped =
      installed ? request.shippedRecord.lexically_normal().string() : std::string();
  if (request.dataGiven) return {request.dataFile, {}, false, shipped};
  if (!request.userRecord &&
      (request.headless || fs::exists(request.dataFile, error) || !installed)) {
    return {request.dataFile, {}, false, shipped};
  }
  const auto refused = [](std::string why) { return RecordChoice{{}, std::move(why), false, {}}; };
  if (request.userFolder.empty()) return refused("no home folder for the record (HOME is not set)");
  const fs::path record = request.userFolder / "Data.dat";
  if (fs::exists(record, error)) return {record.string(), {}, true, shipped};
  if (!installed) {
    return refused("no record in " + request.userFolder.string() +
                   " and no installed one to put there");
  }
  if (std::string failed = PutShippedRecord(request.shippedRecord, record); !failed.empty()) {
    return refused(std::move(failed));
  }
  return {record.string(), {}, true, shipped};
}

std::string RecordAdvice(const RecordRequest& request) {
  if (!IsInstalled(request)) {
    return "tools/play.sh puts the shipped one in place; --data FILE names another";
  }
  return "purnakka --user-record plays on your own record, as the menu does; a copy of " +
         request.shippedRecord.lexically_normal().string() +
         " here starts a record in this folder; --data FILE names another";
}

}  // namespace purnakka
