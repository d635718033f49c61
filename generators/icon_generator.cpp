// Build step: draws the desktop icon at every size into FOLDER/SIZExSIZE/apps/purnakka.png and
// as a scalable picture into FOLDER/scalable/apps/purnakka.svg, the layout of an icon theme;
// with --ico, into one Windows icon file of PNG pictures; with
// --flat, at the sizes named into FOLDER/icon-SIZE.png (the web page's icons).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/app_icon.h"
#include "outputs/png_writer.h"

namespace {

bool DrawIcon(int size, const std::string& file) {
  if (purnakka::WriteIndexedPngWithClear(file, purnakka::DrawAppIcon(size).data(), size, size))
    return true;
  std::fprintf(stderr, "icon_generator: cannot write %s\n", file.c_str());
  return false;
}

void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// An .ico file: a header, one entry per size, and each picture as a PNG (as Windows takes them
// since Vista).
int WriteIco(const std::string& file) {
  std::vector<std::string> pictures;
  for (int size : purnakka::kAppIconSizes) {
    const std::string part = file + "." + std::to_string(size) + ".png";
    if (!DrawIcon(size, part)) return 1;
    {
      std::ifstream in(part, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      pictures.push_back(bytes.str());
    }
    std::filesystem::remove(part);
  }
  std::string ico;
  Put(ico, 0, 2);
  Put(ico, 1, 2);  // an icon
  Put(ico, static_cast<std::uint32_t>(pictures.size()), 2);
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int size = purnakka::kAppIconSizes[i];
    Put(ico, size >= 256 ? 0 : size, 1);  // 0 stands for 256
    Put(ico, size >= 256 ? 0 : size, 1);
    Put(ico, 0, 2);   // no palette, reserved
    Put(ico, 1, 2);   // planes
    Put(ico, 32, 2);  // bits per pixel
    Put(ico, static_cast<std::uint32_t>(pictures[i].size()), 4);
    Put(ico, offset, 4);
    offset += static_cast<std::uint32_t>(pictures[i].size());
  }
  for (const std::string& picture : pictures)
    ico += picture;
  std::ofstream out(file, std::ios::binary);
  out << ico;
  if (!out.flush()) {
    std::fprintf(stderr, "icon_generator: cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--ico") return WriteIco(argv[2]);
  if (argc >= 4 && std::string(argv[1]) == "--flat") {
    std::error_code error;
    std::filesystem::create_directories(argv[2], error);
    for (int i = 3; i < argc; ++i) {
      const std::string file =
          (std::filesystem::path(argv[2]) / ("icon-" + std::string(argv[i]) + ".png")).string();
      if (!DrawIcon(std::stoi(argv[i]), file)) return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: icon_generator FOLDER | --ico FILE | --flat FOLDER SIZE...\n");
    return 2;
  }
  for (int size : purnakka::kAppIconSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!DrawIcon(size, (folder / "purnakka.png").string())) return 1;
  }
  const std::filesystem::path scalable = std::filesystem::path(argv[1]) / "scalable" / "apps";
  std::error_code error;
  std::filesystem::create_directories(scalable, error);
  std::ofstream svg(scalable / "purnakka.svg", std::ios::binary);
  svg << purnakka::DrawAppIconSvg();
  if (!svg.flush()) {
    std::fprintf(stderr, "icon_generator: cannot write %s/scalable/apps/purnakka.svg\n", argv[1]);
    return 1;
  }
  return 0;
}
