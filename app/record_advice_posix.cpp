/*
 * Builds one line of advice around the shipped record's path, worded by whether --data named the
 * record.
 */
#include "app/record_advice.h"

#include "files/utf8_path.h"

namespace purnakka {

std::string InstalledRecordAdvice(const RecordRequest& request) {
  // Shortens /usr/games/../share/games/purnakka to /usr/share/games/purnakka by its text alone,
  // without asking the disk.
  const std::string shipped = Utf8FromPath(request.shippedRecord.lexically_normal());
  if (request.dataGiven) {
    return "a copy of " + shipped +
           " there starts a record of its own; without --data, purnakka --user-record plays on "
           "your own record, as the menu does";
  }
  return "purnakka --user-record plays on your own record, as the menu does; a copy of " + shipped +
         " here starts a record in this folder; --data FILE names another";
}

}  // namespace purnakka
