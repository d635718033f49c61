#include "platform/backend.h"

#include "outputs/picture_folder.h"

namespace purnakka {

Result<std::string> Backend::KeepPicture(const Page& page) {
  return SavePictureInPicturesFolder(page);
}

}  // namespace purnakka
