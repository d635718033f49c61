#include "frontend/prompts.h"

#include "game/game.h"
#include "game/number_format.h"
#include "machine/palette.h"

namespace purnakka {
namespace {

// The prompts leave the two-page scheme: they draw on page 0 and show it, so typing is seen as
// it happens. The next presented frame brings the scheme back.
PcDisplay& PlainTextScreen(Game& game) {
  game.platform.SelectPage(0, 0);
  PcDisplay& screen = game.platform.display();
  screen.Clear();
  return screen;
}

}  // namespace

Task<> AskPassword(Game& game) {
  PcDisplay& screen = PlainTextScreen(game);
  screen.SetColour(colour::kWhite);
  PrintPlaced(screen, Text(game.language, TextId::kPasswordPrompt));
  screen.EndLine();
  screen.SetColour(colour::kLightRed);
  screen.Locate(8, 1);
  game.state.passwordText = co_await game.platform.LineInput();
}

Task<> AskName(Game& game) {
  PcDisplay& screen = PlainTextScreen(game);
  screen.SetColour(colour::kWhite);
  PrintPlaced(screen, Text(game.language, TextId::kNameScore));
  screen.Print(FormatNumber(game.state.score));
  screen.Print(" ");
  screen.EndLine();
  PrintPlaced(screen, Text(game.language, TextId::kNamePrompt));
  screen.EndLine();
  screen.SetColour(colour::kLightRed);
  screen.Locate(11, 1);
  game.state.bestName = co_await game.platform.LineInput();
}

}  // namespace purnakka
