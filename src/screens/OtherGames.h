#pragma once

#include "engine/toolkit/Screen.h"

/// The publisher's other apps; a tap on one opens its store page.
class OtherGames final : public engine::Screen {
 public:
  void initialize() override;

 private:
  void createGameHeader();
};
