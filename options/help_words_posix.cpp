/*
 * Gives the help its words for a host with XDG directories; the option table copies these views
 * into its rows, which works without owning them because they point at string literals.
 */
#include "options/help_words.h"

namespace purnakka {

constinit const HelpWords kHelpWords = {
    .config =
        "the settings file (default $XDG_CONFIG_HOME/purnakka/purnakka.conf); the game "
        "writes it with every setting the first time",
    .data = "the record file (default Data.dat in the working directory)",
    .userRecord =
        "the record in $XDG_DATA_HOME/purnakka/Data.dat, the installed copy put there "
        "the first time (the menu's way)",
    .settings =
        "The settings file keeps the window, the language, the speed and the keys; see "
        "purnakka(6).",
};

}  // namespace purnakka
