// SPDX-License-Identifier: MIT
#pragma once

// The machines a map's tiles convert to.
namespace Machine {

enum class Model { Nes, GameBoy, Msx };

} // namespace Machine
