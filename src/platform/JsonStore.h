#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/host/Store.h"
#include "platform/Document.h"

namespace platform {

/// The store as one JSON object. Keys and values that the app does not know are kept as they are.
class JsonStore final : public engine::Store {
 public:
  /// Reads `document`, which must outlive the store. One that cannot be parsed is set aside, and the
  /// store starts empty but for the legible numbers whose keys end in `preciousSuffix`.
  explicit JsonStore(Document& document, std::string_view preciousSuffix = {});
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
  void rescue(std::string_view text, std::string_view suffix);
  const nlohmann::json& at(const std::string& key) const;

  Document& _document;
  std::unique_ptr<nlohmann::json> _values;
  bool _changed = false;
};

}  // namespace platform
