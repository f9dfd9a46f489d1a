// SPDX-License-Identifier: GPL-3.0-or-later
// The intro picture in words, for screen readers: everything the picture
// says, the formula read out.
#pragma once

#include <QString>

namespace brovantik {

QString IntroText();

}  // namespace brovantik
