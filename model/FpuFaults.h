// SPDX-License-Identifier: GPL-3.0-or-later
// The fault checks live beside the arithmetic type they belong to.
#pragma once

#include "Real.h"
