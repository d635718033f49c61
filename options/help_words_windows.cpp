/*
 * Gives the help its words for a host with %APPDATA%. The variable is printed as it stands for the
 * player to read, nothing here expands it, and each doubled backslash in the source shows as a
 * single one.
 */
#include "options/help_words.h"

namespace purnakka {

constinit const HelpWords kHelpWords = {
    .config =
        "the settings file (default %APPDATA%\\purnakka\\purnakka.conf, beside your "
        "record); the game writes it with every setting the first time",
    .data =
        "the record file (default Data.dat in the working folder; a window run where there "
        "is none, or in the game's own folder, plays on your record in "
        "%APPDATA%\\purnakka\\Data.dat)",
    .userRecord =
        "the record in %APPDATA%\\purnakka\\Data.dat, the Data.dat beside purnakka.exe "
        "put there the first time (a double-click's way)",
    .settings =
        "The settings file keeps the window, the language, the speed and the keys; see "
        "README.txt beside purnakka.exe.",
};

}  // namespace purnakka
