/*
 * Covers a game at rest with a shadow, the title or the scores, and the bottom buttons. Both views
 * start with showOnlyShadow, which hides the parts and shows the overlay itself, and then switch
 * on what they need, so nothing of the previous view stays. The constructor looks up the texts and
 * links by the game's store prefix.
 */
#include "screens/frame/GameOverlay.h"

#include "Publisher.h"

namespace {

constexpr double overlayAlpha = 0.98;

}  // namespace

GameOverlay::GameOverlay(engine::Sprite& container, std::string_view storePrefix)
    : _bgShadow(add<BackgroundShadow>(Main::_shapeColor)),
      _gameTitle(add<GameTitleLabel>(Main::text(TransLang::game(storePrefix).title), Main::_gameTitleColor)),
      _overScoreHeader(add<OverScoreHeader>()),
      _bottomHeader(add<BottomHeader>(container, TransLang::game(storePrefix).title[Main::_lang],
                                      TransLang::game(storePrefix).instr[Main::_lang],
                                      Publisher::game(storePrefix).leaderBoardID,
                                      Publisher::game(storePrefix).youtubeURL)) {}

void GameOverlay::showTitle(bool hasSavedGame) {
  showOnlyShadow(overlayAlpha);
  _gameTitle.show();
  _bottomHeader.show(hasSavedGame);
}

void GameOverlay::showEnd(const std::string& score, const std::string& bestScore, bool hasSavedGame) {
  showOnlyShadow(overlayAlpha);
  _overScoreHeader.show(score, bestScore);
  _bottomHeader.show(hasSavedGame);
}

// Must run before a view shows its parts, since it hides them.
void GameOverlay::showOnlyShadow(double shadowAlpha) {
  _bgShadow.alpha = shadowAlpha;
  _gameTitle.hide();
  _overScoreHeader.hide();
  _bottomHeader.hide();
  show();
}
