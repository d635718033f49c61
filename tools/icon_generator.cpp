// Build step: draws the desktop icon at every size into FOLDER/SIZExSIZE/apps/purnakka.png,
// the layout of an icon theme.
#include <cstdio>
#include <filesystem>
#include <string>

#include "files/png_writer.h"
#include "graphics/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icon_generator FOLDER\n");
    return 2;
  }
  for (int size : purnakka::kAppIconSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string file = (folder / "purnakka.png").string();
    if (!purnakka::WriteIndexedPngWithClear(file, purnakka::DrawAppIcon(size).data(), size, size)) {
      std::fprintf(stderr, "icon_generator: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
