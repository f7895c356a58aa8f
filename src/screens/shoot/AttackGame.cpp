/*
 * Adds two counters to the shoot cascade and turns them into rewards and attacks. A shot raises
 * the red count as it is fired, a group lowers it by one and raises the green count, and
 * `beforeLevelStep` compares both with their limits. The counts feed the meters directly, so
 * `generateField` has to create the meters before a game starts or resumes. Both counts travel
 * through the save as extra numbers.
 */
#include "screens/shoot/AttackGame.h"

#include "rules/Arithmetic.h"
#include "uiObjects/BonusLabel.h"
#include "uiObjects/TileHexagonAttack.h"

namespace {

constexpr int limitNoMatches = 6;
constexpr int limitSuccessiveMatches = 3;
constexpr double rowTime = 0.2;  // for a row to push in or to fade out
constexpr const char* noMatchesKey = "NoMatches";
constexpr const char* successiveMatchesKey = "SuccessiveMatches";

}  // namespace

// Static, because the constructor needs the result before the object exists. It starts from the
// common Shoot setup and changes only what differs.
ShootGame::Setup AttackGame::attackSetup() {
  Setup setup = shootSetup();
  setup.family.noticeFiresExplosion = false;
  setup.family.deleteMessage = &TransLang::_delete_message_2lines;
  // `resumeGame` reads these two keys with `at`, which throws on a missing one, so this list and
  // `addToSave` must name the same keys.
  setup.family.saveFormat = {.emptyCell = SaveFormat::EmptyCell::flagged,
                             .extraNumbers = {noMatchesKey, successiveMatchesKey}};
  setup.cascade.bonusSound = nullptr;
  setup.cascade.bonusEndsStreak = false;
  setup.placement = {.rowsAbove = 0.25, .rowsKeptFree = 2.5, .spareAbove = 0.3};
  return setup;
}

void AttackGame::generateField() {
  ShootGame::generateField();
  // `tilesIn` is the distance from the board's left edge in tile widths.
  const auto addMeter = [&](double tilesIn, engine::Color base, engine::Color bars) {
    auto& meter = board().underTiles().add<TileHexagonProgress>(layout().tileWidth, base, bars, "0");
    meter.position = {layout().gridStartX + tilesIn * layout().tileWidth,
                      layout().gridStartY - Main::_tileSize};
    return &meter;
  };
  _progressRedBar = addMeter(0, Main::_lockedColor, Main::_activeTileColor);
  _progressGreenBar = addMeter(1.5, Main::_inActiveTileColor, Main::_screenColor);
}

BoardView::TileFactory AttackGame::tileFactory() const {
  return [](int tileWidth, int fontSize) -> std::unique_ptr<TileHexagon> {
    return std::make_unique<TileHexagonAttack>(tileWidth, Main::_lockedColor, "", fontSize);
  };
}

// It ends at the board's right edge, clear of the meters.
std::unique_ptr<BonusLabel> AttackGame::makeBonusLabel() const {
  const double right = std::floor(Main::_containerWidth - layout().gridStartX - 0.25 * layout().tileWidth);
  return std::make_unique<BonusLabel>(right, Main::_tileSize, engine::HAlign::right);
}

void AttackGame::startGame() {
  updateNoMatchProgress(0);
  updateSuccessiveMatchesProgress(0);
  ShootGame::startGame();
}

// The setters clamp what the save holds, so a stored 9 would come back as 6 on the red meter.
void AttackGame::resumeGame(const SavedGame& saved) {
  updateNoMatchProgress(rules::cut(saved.numbers.at(noMatchesKey)));
  updateSuccessiveMatchesProgress(rules::cut(saved.numbers.at(successiveMatchesKey)));
  _amazingCount = 1;  // Or the first cascade, which takes nothing, would empty the restored meter.
  ShootGame::resumeGame(saved);
}

void AttackGame::addToSave(SavedGame& saved) const {
  saved.numbers[noMatchesKey] = _noMatchesCount;
  saved.numbers[successiveMatchesKey] = _successiveMatches;
}

// The count goes up before the outcome is known, and a group takes it back. From 5, a shot without
// a group reaches 6 and brings the attack; with one group it ends at 5 again.
void AttackGame::onShot() {
  _amazingCount = 0;
  updateNoMatchProgress(_noMatchesCount + 1);
}

void AttackGame::onGroupTaken() {
  updateNoMatchProgress(_noMatchesCount - 1);
  updateSuccessiveMatchesProgress(_successiveMatches + 1);
}

// The flag is lowered before the limits are tested, so it is up afterwards only if this call
// started a reward. The green limit goes first: a shot that fills it empties the red meter too and
// escapes the attack.
void AttackGame::beforeLevelStep(bool /*tookGroup*/) {
  _isRewarding = false;
  if (_amazingCount == 0) updateSuccessiveMatchesProgress(0);
  if (_successiveMatches == limitSuccessiveMatches) {
    updateSuccessiveMatchesProgress(0);
    updateNoMatchProgress(0);
    // Without a bad hexagon on the board the meters are emptied all the same, but the top row
    // stays.
    if (hasBadHexagons()) moveTilesUp();
  } else if (_noMatchesCount == limitNoMatches) {
    updateNoMatchProgress(0);
    moveTilesDown();
  }
}

// After a reward another cascade is on its way, so the tests for a win and a dead end are left to
// the end of that one.
void AttackGame::afterStreakBonus() {
  if (!_isRewarding) ShootGame::afterStreakBonus();
}

void AttackGame::updateNoMatchProgress(int count) {
  _noMatchesCount = std::clamp(count, 0, limitNoMatches);
  _progressRedBar->setLines(_noMatchesCount);
  _progressRedBar->setNumber(std::to_string(_noMatchesCount));
}

void AttackGame::updateSuccessiveMatchesProgress(int count) {
  _successiveMatches = std::clamp(count, 0, limitSuccessiveMatches);
  // Two lines for each group, so the limit of 3 shows 6 lines, as many as the red meter at its own
  // limit.
  _progressGreenBar->setLines(2 * _successiveMatches);
  _progressGreenBar->setNumber(std::to_string(_successiveMatches));
}

bool AttackGame::hasBadHexagons() const {
  // An empty cell counts as 0 and so is never bad.
  return std::ranges::any_of(cells().points(),
                             [this](GridPoint cell) { return cells()[cell].value_or(0) < 0; });
}

void AttackGame::moveTilesUp() {
  _isRewarding = true;
  hold(Hold::move);
  Main::play(Sounds::powerUpSound);
  fireExplosion();
  for (int column = 0; column < cells().columns(); ++column) board().remove({column, 0}, {rowTime});
  fillVerticalHoles();
}

void AttackGame::moveTilesDown() {
  hold(Hold::move);
  Main::play(Sounds::attackSound);
  const int lastRow = cells().rows() - 1;
  for (int column = 0; column < cells().columns(); ++column) {
    board().remove({column, lastRow}, {});
    // Runs from the bottom up, so that the emptied cell climbs to row 0 while each tile drops by
    // one. From the top down, the exchanges would carry the top tile to the last row instead.
    for (int row = lastRow; row > 0; --row) {
      board().exchange({column, row}, {column, row - 1}, rowTime, engine::Easing::linear);
    }
    board().fadeIn({column, 0}, -countMove(), {rowTime});
  }
  after(rowTime, [this] { release(Hold::move); });
}
