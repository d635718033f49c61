/*
 * Checks the record file for a windowed run, stopping with status 1 when it yields no bytes.
 */
#include "app/start_check.h"

#include <cstdio>

#include "frontend/record_file.h"

namespace purnakka {

// A headless run skips the record check, shows its notices and returns 0.
int CheckTheStart(bool window, const PlatformSettings& settings, PlayerNotices& notices) {
  if (window) {
    const RecordCheck record = CheckRecordFile(settings);
    if (!record.notice.empty()) notices.Tell(record.notice);
    if (!record.bytes) {
      // As the game's fatal error says it.
      std::fprintf(stderr, "purnakka: %s: %s\n", record.fault.c_str(), record.detail.c_str());
      notices.Show(record.fault + "\n\n" + record.detail);
      return 1;
    }
  }
  notices.Show();
  return 0;
}

}  // namespace purnakka
