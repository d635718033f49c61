/*
 * Builds one line of advice from the paths of the shipped record and the player's own, worded by
 * whether --data named the record.
 */
#include "app/record_advice.h"

#include "files/utf8_path.h"

namespace purnakka {

std::string InstalledRecordAdvice(const RecordRequest& request) {
  const std::string shipped = Utf8FromPath(request.shippedRecord.lexically_normal());
  // An empty folder would give a bare Data.dat, which reads as the working directory's, so the
  // %APPDATA% form stands in.
  const std::string yours =
      request.userFolder.empty()
          ? std::string("%APPDATA%\\purnakka\\Data.dat")
          : Utf8FromPath((request.userFolder / "Data.dat").lexically_normal());
  if (request.dataGiven) {
    return "a copy of " + shipped + " there starts a record of its own; without --data, " +
           "the game plays on your own record, " + yours + ", as a double-click does";
  }
  return "--user-record plays on your own record, " + yours + ", as a double-click does; a copy " +
         "of " + shipped + " here starts a record in this folder; --data FILE names another";
}

}  // namespace purnakka
