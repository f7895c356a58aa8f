#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/host/Store.h"
#include "platform/Document.h"

namespace platform {

/// What a damaged store still holds that is worth saving anew.
struct Rescue {
  std::string_view numbersEndingIn;  ///< When not empty: the highest legible number of each `"…suffix"`.
  bool numberLists = false;          ///< The legible numbers that each `"key": [` list begins with.
};

/// The store as one JSON object. Keys and values that the app does not know are kept as they are.
class JsonStore final : public engine::Store {
 public:
  /// Reads `document`, which must outlive the store. One that cannot be parsed, or is too large to be, is
  /// set aside, and the store starts with what `rescue` names that is legible in it, saved at once. Of a
  /// document too large, only its first `Document::largestText` bytes are looked at.
  /// Throws `std::runtime_error` when the document may not or cannot be read.
  explicit JsonStore(Document& document, Rescue rescue = {});
  ~JsonStore() override;

  bool has(const std::string& key) const override;
  std::optional<double> number(const std::string& key) const override;
  std::optional<bool> flag(const std::string& key) const override;
  std::optional<std::vector<double>> numbers(const std::string& key) const override;
  std::optional<std::vector<bool>> flags(const std::string& key) const override;
  std::vector<std::optional<double>> eachNumber(const std::string& key) const override;
  void write(const std::string& key, const Value& value) override;
  bool flush() override;

 private:
  void rescueNumbers(std::string_view text, std::string_view suffix);
  void rescueLists(std::string_view text);
  const nlohmann::json& at(const std::string& key) const;

  Document& _document;
  std::unique_ptr<nlohmann::json> _values;
  bool _changed = false;
};

}  // namespace platform
