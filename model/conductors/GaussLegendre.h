// SPDX-License-Identifier: GPL-3.0-or-later
// Gauss-Legendre points and weights on [-1, 1], shared by the solve's
// elements and the potential grid's moments.
#pragma once

#include <cstdint>

namespace brovantik {

// The n points in descending order, found by Newton's method on the
// Legendre polynomial from Chebyshev's guess, with their weights.
void GaussLegendreDescending(int32_t n, double* points, double* weights);

}  // namespace brovantik
