/*
 * Draws the fault onto the page already visible, since drawing may have been aimed at the hidden
 * one.
 */
#include "machine/error_report.h"

namespace purnakka {

void ShowErrorReport(PcDisplay& display, std::string_view fault) {
  const int shown = display.shownPage();
  display.SelectPage(shown, shown);
  display.Clear();
  display.Print(fault);
  display.EndLine();
  display.EndLine();
  display.Print("Hit any key to return to system");
}

}  // namespace purnakka
