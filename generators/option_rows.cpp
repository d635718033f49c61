// Prints the option table, one option a line, for generators of the manual page and the like:
// name, alias, placeholder, section and description, separated by tabs (empty fields stay empty).
#include <cstdio>
#include <string>

#include "options/option_table.h"

int main() {
  for (const purnakka::OptionRow& row : purnakka::OptionRows()) {
    if (row.name.empty()) continue;  // a setting of the settings file alone
    const std::string line = std::string(row.name) + "\t" + std::string(row.alias) + "\t" +
                             std::string(row.placeholder) + "\t" + std::string(row.section) + "\t" +
                             std::string(row.description) + "\n";
    std::fputs(line.c_str(), stdout);
  }
  return 0;
}
