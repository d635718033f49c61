#include "app/record_location.h"

#include <unistd.h>

#include <system_error>

#include "app/record_advice.h"
#include "files/known_folders.h"
#include "files/utf8_path.h"

namespace purnakka {

namespace fs = std::filesystem;

fs::path ShippedRecordBeside(const fs::path& program) {
  if (program.empty()) return {};
  return program.parent_path() / PURNAKKA_SHIPPED_RECORD_FROM_PROGRAM;
}

namespace {

// Copies the shipped record into the folder under a temporary name and renames it into place, so
// a run stopped half-way never leaves a short record behind.
Result<> PutShippedRecord(const fs::path& shipped, const fs::path& record) {
  std::error_code error;
  fs::create_directories(record.parent_path(), error);
  if (error) {
    return Failure{error.value(), "cannot make the folder " + Utf8FromPath(record.parent_path()) +
                                      ": " + error.message()};
  }
  fs::path partial = record;
  partial += ".new-" + std::to_string(::getpid());
  fs::copy_file(shipped, partial, fs::copy_options::overwrite_existing, error);
  if (!error && !fs::exists(record)) fs::rename(partial, record, error);
  std::error_code ignored;
  fs::remove(partial, ignored);
  if (error) {
    return Failure{error.value(),
                   "cannot put the record in " + Utf8FromPath(record) + ": " + error.message()};
  }
  return {};
}

}  // namespace

namespace {

bool IsInstalled(const RecordRequest& request) {
  std::error_code error;
  return !request.shippedRecord.empty() && fs::exists(request.shippedRecord, error);
}

}  // namespace

Result<RecordChoice> ChooseRecord(const RecordRequest& request) {
  std::error_code error;
  const bool installed = IsInstalled(request);
  const std::string shipped =
      installed ? Utf8FromPath(request.shippedRecord.lexically_normal()) : std::string();
  if (request.dataGiven) return RecordChoice{request.dataFile, false, shipped};
  // The installed copy itself is nobody's record: a window started in the program's own folder
  // (as a double-click on Windows does) keeps the player's record in the user's folder.
  const fs::path here = PathFromUtf8(request.dataFile);
  const bool hereIsShipped = installed && fs::equivalent(here, request.shippedRecord, error);
  if (!request.userRecord &&
      (request.headless || !installed || (fs::exists(here, error) && !hereIsShipped))) {
    return RecordChoice{request.dataFile, false, shipped};
  }
  const auto refused = [](std::string why) {
    return Result<RecordChoice>(Failure{0, std::move(why)});
  };
  if (request.userFolder.empty()) return refused("no home folder for the record (HOME is not set)");
  const fs::path record = request.userFolder / "Data.dat";
  if (fs::exists(record, error)) return RecordChoice{Utf8FromPath(record), true, shipped};
  if (!installed) {
    return refused("no record in " + Utf8FromPath(request.userFolder) +
                   " and no shipped one to put there");
  }
  if (Result<> put = PutShippedRecord(request.shippedRecord, record); !put) return put.failure();
  return RecordChoice{Utf8FromPath(record), true, shipped};
}

std::string RecordAdvice(const RecordRequest& request) {
  if (!IsInstalled(request)) return MissingRecordHint();
  return InstalledRecordAdvice(request);
}

}  // namespace purnakka
