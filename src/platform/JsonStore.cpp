#include "platform/JsonStore.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

/// Writing recurses, so a file nested deeper than this counts as damaged.
constexpr int deepestNesting = 32;

constexpr std::string_view whitespace = " \t\r\n";
constexpr std::string_view numberCharacters = "0123456789+-.eE";

void skip(std::string_view text, std::size_t& at, std::string_view characters) {
  at = std::min(text.find_first_not_of(characters, at), text.size());
}

bool isAt(std::string_view text, std::size_t at, std::string_view characters) {
  return at < text.size() && characters.find(text[at]) != std::string_view::npos;
}

/// The text of the number that starts at `at`, past white space, when one of `ends` follows it, or white
/// space that runs to the end of the text; `at` is then at that end. A number that the text ends in may
/// have lost digits, so it gives nothing, but one that white space follows is whole.
std::optional<std::string_view> numberBefore(std::string_view text, std::size_t& at, std::string_view ends) {
  skip(text, at, whitespace);
  const std::size_t start = at;
  skip(text, at, numberCharacters);
  const std::string_view number = text.substr(start, at - start);
  const std::size_t numberEnd = at;
  skip(text, at, whitespace);
  const bool isWhole = isAt(text, at, ends) || (at == text.size() && at > numberEnd);
  return isWhole ? std::optional(number) : std::nullopt;
}

/// The text of the number in `"key": 12,` when `at` is just past the key.
std::optional<std::string_view> numberAfterKey(std::string_view text, std::size_t at) {
  skip(text, at, whitespace);
  if (!isAt(text, at, ":")) return std::nullopt;
  return numberBefore(text, ++at, ",}");
}

/// The quoted key of `"key": [` when `open` is at the bracket.
std::optional<std::string_view> keyBefore(std::string_view text, std::size_t open) {
  constexpr std::size_t none = std::string_view::npos;
  const std::string_view before = text.substr(0, open);
  const std::size_t colon = before.find_last_not_of(whitespace);
  if (colon == none || colon == 0 || before[colon] != ':') return std::nullopt;
  const std::size_t keyEnd = before.find_last_not_of(whitespace, colon - 1);
  if (keyEnd == none || keyEnd == 0 || before[keyEnd] != '"') return std::nullopt;
  const std::size_t start = before.rfind('"', keyEnd - 1);
  if (start == none) return std::nullopt;
  return before.substr(start, keyEnd + 1 - start);
}

json parse(const std::string& text) {
  bool isTooDeep = false;
  const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
    isTooDeep = isTooDeep || depth > deepestNesting;
    return !isTooDeep;
  };
  json values = json::parse(text, watchDepth, /*allow_exceptions=*/false);
  return isTooDeep ? json() : std::move(values);
}

/// Whole numbers are written without a fraction.
json toJson(double number) {
  const bool isWhole =
      number == std::trunc(number) && std::abs(number) < 0x1p53 && (number != 0 || !std::signbit(number));
  return isWhole ? json(static_cast<std::int64_t>(number)) : json(number);
}

json toJson(bool flag) { return flag; }

template <class T>
json toJson(const std::vector<T>& list) {
  json array = json::array();
  for (const T element : list) array.push_back(toJson(element));
  return array;
}

template <class T>
std::optional<std::vector<T>> listOf(const json& value, bool (json::*isElement)() const noexcept) {
  if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(isElement))) return {};
  return value.get<std::vector<T>>();
}

}  // namespace

JsonStore::JsonStore(Document& document, Rescue rescue)
    : _document(document), _values(std::make_unique<json>(json::object())) {
  const std::optional<std::string> text = document.read();
  if (!text) return;
  constexpr std::size_t largestText = Document::largestText;
  const bool isTooLarge = text->size() > largestText;
  if (json values = isTooLarge ? json() : parse(*text); values.is_object()) {
    *_values = std::move(values);
    return;
  }
  document.setAside(*text, isTooLarge ? "it is larger than " + std::to_string(largestText >> 20) + " MiB"
                                      : "its text is broken");
  const std::string_view legible = std::string_view(*text).substr(0, largestText);
  if (!rescue.numbersEndingIn.empty()) rescueNumbers(legible, rescue.numbersEndingIn);
  if (rescue.numberLists) rescueLists(legible);
  // Until this is stored, even with nothing rescued, the damaged text stays where it is.
  _changed = true;
  flush();
}

JsonStore::~JsonStore() = default;

bool JsonStore::has(const std::string& key) const { return _values->contains(key); }

std::optional<double> JsonStore::number(const std::string& key) const {
  return at(key).is_number() ? std::optional(at(key).get<double>()) : std::nullopt;
}

std::optional<bool> JsonStore::flag(const std::string& key) const {
  return at(key).is_boolean() ? std::optional(at(key).get<bool>()) : std::nullopt;
}

std::optional<std::vector<double>> JsonStore::numbers(const std::string& key) const {
  return listOf<double>(at(key), &json::is_number);
}

std::optional<std::vector<bool>> JsonStore::flags(const std::string& key) const {
  return listOf<bool>(at(key), &json::is_boolean);
}

std::vector<std::optional<double>> JsonStore::eachNumber(const std::string& key) const {
  std::vector<std::optional<double>> elements;
  if (!at(key).is_array()) return elements;
  for (const json& element : at(key)) {
    elements.push_back(element.is_number() ? std::optional(element.get<double>()) : std::nullopt);
  }
  return elements;
}

void JsonStore::write(const std::string& key, const Value& value) {
  json written = std::visit([](const auto& held) { return toJson(held); }, value);
  if (at(key) == written) return;
  (*_values)[key] = std::move(written);
  _changed = true;
}

bool JsonStore::flush() {
  if (_changed)
    _changed = !_document.replace(_values->dump(-1, ' ', false, json::error_handler_t::replace) + '\n');
  return !_changed;
}

/// Looks at each `"key": number` by itself, so that damage before it does not hide it. Each look, back to
/// the key's opening quote and on past its number, stops at a quote, so the text is read about once
/// however it was made. Of two values for one key, as a merge of two copies leaves, the higher is kept,
/// since each is a best score that was reached.
void JsonStore::rescueNumbers(std::string_view text, std::string_view suffix) {
  const std::string quotedEnd = std::string(suffix) + '"';
  for (auto found = text.find(quotedEnd); found != text.npos; found = text.find(quotedEnd, found + 1)) {
    const auto start = text.rfind('"', found);
    const std::size_t keyEnd = found + quotedEnd.size();
    const std::optional<std::string_view> numberText = numberAfterKey(text, keyEnd);
    if (start == text.npos || !numberText) continue;
    const json entry =
        parse('{' + std::string(text.substr(start, keyEnd - start)) + ':' + std::string(*numberText) + '}');
    if (!entry.is_object() || entry.size() != 1 || !entry.front().is_number()) continue;
    const double value = entry.front().get<double>();
    const std::optional<double> earlier = number(entry.begin().key());
    setNumber(entry.begin().key(), earlier ? std::max(*earlier, value) : value);
  }
}

/// Looks at each `"key": [` by itself and keeps the numbers that its list begins with, up to the first
/// that is not followed by a comma or the list's end. The looks back to the key stop at a quote, and those
/// on into the list at the first character that cannot go on with it, so no part of the text is read twice.
void JsonStore::rescueLists(std::string_view text) {
  for (auto open = text.find('['); open != text.npos; open = text.find('[', open + 1)) {
    const std::optional<std::string_view> quotedKey = keyBefore(text, open);
    const json key = quotedKey ? parse(std::string(*quotedKey)) : json();
    if (!key.is_string()) continue;
    std::vector<double> numbers;
    std::size_t at = open + 1;
    skip(text, at, whitespace);
    for (bool isOpen = !isAt(text, at, "]"); isOpen; ++at) {
      const std::optional<std::string_view> number = numberBefore(text, at, ",]");
      const json element = number ? parse(std::string(*number)) : json();
      if (!element.is_number()) break;
      numbers.push_back(element.get<double>());
      isOpen = isAt(text, at, ",");
    }
    if (!numbers.empty()) write(key.get<std::string>(), numbers);
  }
}

const json& JsonStore::at(const std::string& key) const {
  static const json absent;
  const auto found = _values->find(key);
  return found == _values->end() ? absent : *found;
}

}  // namespace platform
