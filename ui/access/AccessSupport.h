// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keyboard focus frame and screen-reader support, attached as
// one extension: accessible interfaces installed before the controls exist,
// then the focus frame, the German names and the descriptions that follow
// the scene. The announcer is made with the rooms it speaks for
// (ui/app/Extensions.cpp).
#pragma once

#include "MainWindow.h"

namespace brovantik {

TFormExtension KeyboardAndScreenReaderSupport();

}  // namespace brovantik
