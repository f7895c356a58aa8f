#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// The persistent key-value store. Writes stay in memory until `flush`.
class Store {
 public:
  using Value = std::variant<double, bool, std::vector<double>, std::vector<bool>>;

  virtual ~Store() = default;

  virtual bool has(const std::string& key) const = 0;

  // Each reader gives nothing when the key is absent or holds another type. Numbers are finite.
  virtual std::optional<double> number(const std::string& key) const = 0;
  virtual std::optional<bool> flag(const std::string& key) const = 0;
  virtual std::optional<std::vector<double>> numbers(const std::string& key) const = 0;
  virtual std::optional<std::vector<bool>> flags(const std::string& key) const = 0;
  /// Every element of a list, with nothing in the place of each one that is not a number.
  virtual std::vector<std::optional<double>> eachNumber(const std::string& key) const = 0;

  virtual void write(const std::string& key, const Value& value) = 0;
  void setNumber(const std::string& key, double value) { write(key, value); }

  /// Returns whether everything written so far is now safe in storage.
  virtual bool flush() = 0;
};

}  // namespace engine
