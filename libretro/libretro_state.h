#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "libretro/libretro_session.h"

namespace purnakka {

// A saved state of the core. The game is deterministic, so a state is what it takes to come
// back to its frame: the run's journal (its own recording, the record's bytes as it read them,
// the keys of a line being typed), where it stood (the frontend's calls, the frames presented,
// the wait and its time), where its clock started, its language and how far its content had
// been played. Loading plays that back in a fresh run, headless and without the record file, up
// to the frame, and goes on live from there.
//
// Nothing to save (an empty string) once the program has ended.
std::string SaveState(LibretroSession& session);
// Nothing, with the reason in `error`, when the bytes are no state of this core and content, or
// do not play back to their frame.
std::unique_ptr<LibretroSession> LoadState(std::string_view bytes, const LibretroSetup& setup,
                                           std::string& error);

}  // namespace purnakka
