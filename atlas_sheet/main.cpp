// Draws every picture of the game enlarged into one PNG, for review after a change to a picture.
// Usage: atlas_sheet FILE
#include <cstdio>

#include "atlas_sheet/atlas_sheet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: atlas_sheet FILE\n");
    return 2;
  }
  if (!purnakka::WriteAtlasSheet(argv[1])) {
    std::fprintf(stderr, "atlas_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
