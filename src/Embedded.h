#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The bytes of a file that the build has baked into the program; they last for the whole run.
/// Throws `std::out_of_range` for a name that is not among them.
std::span<const std::uint8_t> embeddedFile(std::string_view name);
