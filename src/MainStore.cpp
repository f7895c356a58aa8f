/*
 * Keeps the player's settings and star count in a key-value store. `openStore` has to run first:
 * it sets the pointer that the later reads and writes go through, and seeds the defaults before it
 * copies the settings into fields.
 */
#include "Main.h"
#include "rules/Arithmetic.h"

namespace {

constexpr const char* starsKey = "_starsCount";

/// Seeds the global keys that are absent; those present were stored by the player and stay.
void writeDefaults(engine::Store& store) {
  const auto seed = [&store](const char* key, const engine::Store::Value& value) {
    if (!store.has(key)) store.write(key, value);
  };
  for (const char* key : {"language", "_languageIsSelected", "TimePassed", "RatedGame", "NotShowAgain",
                          starsKey, "_autoSave"}) {
    seed(key, 0.0);
  }
  seed("_isLeftHand", false);
  seed("_soundLevel", 1.0);
  seed("_gamepad", 1.0);
  store.flush();
}

/// An absent setting is 0; one of the wrong type or outside 0 to `largest` is `fallback`.
int readSetting(const engine::Store& store, const std::string& key, int largest, int fallback) {
  if (!store.has(key)) return 0;
  // A value of the wrong type becomes -1 and fails the range check below; with `largest` at 1, a
  // stored 2 fails it too.
  const int value = rules::cut(store.number(key).value_or(-1));
  return value >= 0 && value <= largest ? value : fallback;
}

}  // namespace

void Main::openStore(engine::Store& store) {
  _mySharedObject = &store;
  // The star count stands for the whole set: once it is stored, no default is seeded.
  if (!store.has(starsKey)) writeDefaults(store);
  setLanguage(readSetting(store, "language", static_cast<int>(_languages.size()) - 1, 0));
  setLeftHand(store.flag("_isLeftHand").value_or(false));
  _soundLevel = readSetting(store, "_soundLevel", 1, 1);
  _autoSave = readSetting(store, "_autoSave", 1, 0);
  _gamepad = readSetting(store, "_gamepad", 1, 1);
  _starsCount = 0;  // until a game starts
}

// Text direction and label alignment follow from the language, so change it here and not through
// `_lang`.
void Main::setLanguage(int language) {
  _lang = language;
  _isRTL = isRightToLeft(language);
  _langLabelHAlign = _isRTL ? engine::HAlign::right : engine::HAlign::left;
  _langLabelVAlign = _isRTL ? engine::VAlign::top : engine::VAlign::center;
}

void Main::setLeftHand(bool isLeftHand) {
  _isLeftHand = isLeftHand;
  _scoreLabelHAlign = isLeftHand ? engine::HAlign::right : engine::HAlign::left;
}

void Main::storeNumber(const std::string& key, double value) {
  _mySharedObject->setNumber(key, value);
  _mySharedObject->flush();
}

void Main::loadStarsCount() {
  _starsCount = std::max(0, rules::cut(_mySharedObject->number(starsKey).value_or(0)));
}

bool Main::saveCheckStarsConsumption() {
  // Writes the field as it stands, so `loadStarsCount` must have run before, or the 0 from
  // `openStore` replaces the stored stars.
  _mySharedObject->setNumber(starsKey, _starsCount);
  return _mySharedObject->flush();
}
