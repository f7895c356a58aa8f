// bakeData <source folder> <output.cpp>
//
// Turns the texts, the publisher's values and the particle configuration into the C++ that defines
// TransLang, Publisher and ParticleAssets. A value that is missing or empty stops the build.

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "helpers/TransLang.h"
#include "tools/Tool.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

/// A JSON file that names itself in its complaints.
class Source {
 public:
  // Parsing is told not to throw: a missing or malformed file gives a discarded value, which is no
  // object, so the check below reports both with the path. `_path` has to be declared before
  // `_json`, which reads it.
  explicit Source(fs::path path)
      : _path(std::move(path)), _json(Json::parse(std::ifstream(_path), nullptr, false)) {
    if (!_json.is_object()) throw std::runtime_error(_path.string() + " is not a JSON object");
  }

  const Json& json() const { return _json; }

  /// `pointer` is a path such as "/texts/_tab_merge".
  std::string text(const std::string& pointer) const {
    // A missing entry comes back as null and so fails the same check as one of the wrong type.
    // Text of nothing but spaces and line breaks counts as empty.
    const Json value = _json.value(Json::json_pointer(pointer), Json());
    if (!value.is_string() || value.get<std::string>().find_first_not_of(" \n") == std::string::npos) {
      throw std::runtime_error(_path.string() + ": " + pointer + " is missing or empty");
    }
    return value;
  }

 private:
  fs::path _path;
  Json _json;
};

/// A JSON string is a C++ string too.
std::string literal(const std::string& text) { return Json(text).dump(); }

// Loads all its sources in the constructor, so a bad file fails before any text is made. `bake`
// appends to `_out`, so it is meant to be called once per object.
class Baker {
 public:
  explicit Baker(const fs::path& root)
      : _instructions(root / "assets/instructions.json"),
        _publisher(root / "config/publisher.json"),
        _explosion(root / "assets/particles/explosion.json") {
    // The order of the codes becomes the order of the entries in every generated list of
    // translations.
    for (const std::string_view code : TransLang::codes) {
      _languages.emplace_back(root / "assets/texts" / (std::string(code) + ".json"));
    }
  }

  std::string bake() {
    _out << "// Made by bakeData.\n#include <map>\n\n#include \"ParticleAssets.h\"\n#include "
            "\"Publisher.h\"\n\n";
    writeSharedTexts();
    writeGameTable("TransLang", [&](const std::string& stem) { return gameTexts(stem); });
    writeGameTable("Publisher", [&](const std::string& stem) {
      return setting("/games/" + stem + "/leaderboardId") + ", " + setting("/games/" + stem + "/video");
    });
    writePublisher();
    writeExplosion();
    return _out.str();
  }

 private:
  std::string inEveryLanguage(const std::function<std::string(const Source&)>& textOf) const {
    std::string list = "{\n";
    for (const Source& language : _languages) list += "    " + literal(textOf(language)) + ",\n";
    return list + "}";
  }

  std::string translations(const std::string& pointer) const {
    return inEveryLanguage([&](const Source& language) { return language.text(pointer); });
  }

  std::string setting(const std::string& pointer) const { return literal(_publisher.text(pointer)); }

  void writeSharedTexts() {
    // Game titles are left out here because `gameTexts` puts them in the game table. A game "abc"
    // has its title under "_abc_title".
    std::set<std::string> gameTitles;
    for (const auto& game : _instructions.json().items()) gameTitles.insert('_' + game.key() + "_title");
    // The first language decides which members are defined. A text that it has and another
    // language lacks stops the build; one that it lacks itself is passed over.
    for (const auto& member : _languages.front().json().at("texts").items()) {
      if (gameTitles.contains(member.key())) continue;
      _out << "constinit const Translations TransLang::" << member.key()
           << translations("/texts/" + member.key()) << ";\n";
    }
  }

  // Gives the title, the instructions and the menu title, each in every language. They initialise
  // `TransLang::Game` by position, so this order must match its fields.
  std::string gameTexts(const std::string& stem) const {
    const auto joinParagraphs = [&](const Source& language) {
      std::string text;
      // The game's entry lists paragraph names, and each language supplies its own text for them.
      // Paragraphs are joined by a blank line, with none before the first.
      for (const Json& paragraph : _instructions.json().at(stem)) {
        text += (text.empty() ? "" : "\n\n") + language.text("/paragraphs/" + paragraph.get<std::string>());
      }
      if (text.empty()) throw std::runtime_error(stem + " has no instructions");
      return text;
    };
    return translations("/texts/_" + stem + "_title") + ", " + inEveryLanguage(joinParagraphs) + ", " +
           translations("/menuTitles/" + stem);
  }

  // Writes a lookup function `owner::game`. The instructions' keys serve as the list of games for
  // each table, so a game without publisher values stops the build.
  void writeGameTable(const std::string& owner,
                      const std::function<std::string(const std::string&)>& fieldsOf) {
    _out << "const " << owner << "::Game& " << owner << "::game(std::string_view key) {\n"
         << "static constexpr std::pair<std::string_view, Game> rows[] = {\n";
    for (const auto& game : _instructions.json().items()) {
      _out << '{' << literal(game.key()) << ", {" << fieldsOf(game.key()) << "}},\n";
    }
    // The generated map is built on the first call, and `at` throws for an unknown key. Its keys
    // are views of string literals, so they stay valid.
    _out << "};\nstatic const std::map<std::string_view, Game> games(std::begin(rows), std::end(rows));\n"
         << "return games.at(key);\n}\n";
  }

  void writePublisher() {
    for (const std::string name : {"storeAddress", "storeId", "clientId"}) {
      _out << "constinit const std::string_view Publisher::" << name << " = " << setting('/' + name) << ";\n";
    }
    // The array's size is written from the data, so adding an app needs no change here.
    const std::size_t count = _publisher.json().at("otherApps").size();
    _out << "constinit const std::array<Publisher::OtherApp, " << count << "> Publisher::otherApps{{\n";
    for (std::size_t index = 0; index < count; ++index) {
      const std::string app = "/otherApps/" + std::to_string(index);
      // The icon's name is also the key under which each language keeps its text for that app.
      _out << '{' << setting(app + "/storeId") << ", " << setting(app + "/icon") << ", "
           << translations("/otherApps/" + _publisher.text(app + "/icon")) << "},\n";
    }
    _out << "}};\n";
  }

  void writeExplosion() {
    _out << "constinit const engine::ParticleConfig ParticleAssets::ExplosionConfig{\n";
    // Designated initialisers must follow the order in which the members are declared. The ordered
    // JSON type keeps the order of the file, so the file has to list its fields in that order.
    for (const auto& field : _explosion.json().items()) {
      const Json& value = field.value();
      _out << "    ." << field.key() << " = "
           << (value.is_array() ? '{' + value.at(0).dump() + ", " + value.at(1).dump() + '}' : value.dump())
           << ",\n";
    }
    _out << "};\n";
  }

  Source _instructions;
  Source _publisher;
  Source _explosion;
  std::vector<Source> _languages;
  std::ostringstream _out;
};

void bake(const tools::Arguments& arguments) {
  if (arguments.size() != 2) throw std::runtime_error("usage: bakeData <source folder> <output.cpp>");
  // The whole text is made before the output is opened, so a bad source leaves an existing output
  // file untouched.
  tools::writeFile(arguments[1], Baker(arguments[0]).bake());
}

}  // namespace

int main(int argc, char** argv) { return tools::runTool(argc, argv, bake); }
