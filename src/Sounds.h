/*
 * Wraps thirteen embedded files as sound constants. `inline` gives each a single definition,
 * however many sources include the header. They may be constructed during static initialisation,
 * in no fixed order against globals of other sources, so such globals should not use them while
 * being initialised.
 */
#pragma once

#include "Embedded.h"
#include "engine/host/Audio.h"

/// The sound effects. `Main::play` plays them.
struct Sounds {
  static inline const engine::Sound shortBeep{embeddedFile("RightSound.pcm")};
  static inline const engine::Sound wrongBeep{embeddedFile("WrongSound.pcm")};
  static inline const engine::Sound throwBeep{embeddedFile("ThrowSound.pcm")};
  static inline const engine::Sound medalSound{embeddedFile("MedalSound.pcm")};
  static inline const engine::Sound dropSound{embeddedFile("DropSound.pcm")};
  static inline const engine::Sound removeSound{embeddedFile("RemoveSound.pcm")};
  static inline const engine::Sound attackSound{embeddedFile("AttackSound.pcm")};
  static inline const engine::Sound powerUpSound{embeddedFile("PowerUpSound.pcm")};
  static inline const engine::Sound bravooSound{embeddedFile("BravooSound.pcm")};
  // The slide sounds are four separate constants, so picking one by number needs a mapping at the
  // caller.
  static inline const engine::Sound slideSound1{embeddedFile("SL1.pcm")};
  static inline const engine::Sound slideSound2{embeddedFile("SL2.pcm")};
  static inline const engine::Sound slideSound3{embeddedFile("SL3.pcm")};
  static inline const engine::Sound slideSound4{embeddedFile("SL4.pcm")};
};
