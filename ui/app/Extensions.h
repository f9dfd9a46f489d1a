// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program attaches to its window, registered once before the
// first window is made: the program, its tests and its tools that show the
// window all call this.
#pragma once

namespace brovantik {

void RegisterWindowExtensions();

}  // namespace brovantik
