#pragma once

#include <array>

#include "platform/Document.h"

namespace platform {

/// The program's attributes, in the order of their indexes.
inline constexpr std::array shaderAttributes{"position", "source", "color", "fill"};

/// Makes the one GL program that draws everything. Throws `std::runtime_error` when it does not build.
///
/// `cache`, which may be null, keeps the built program for the next start: waking the driver's compiler
/// costs a tenth of the start-up time, and megabytes that it never gives back.
unsigned makeShaderProgram(Document* cache);

}  // namespace platform
