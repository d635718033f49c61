/*
 * Passes the default picture request, with its result and messages, to picture_folder.
 */
#include "platform/backend.h"

#include "outputs/picture_folder.h"

namespace purnakka {

bool Backend::KeepPicture(const Page& page, std::string& where, std::string& error) {
  return SavePictureInPicturesFolder(page, where, error);
}

}  // namespace purnakka
