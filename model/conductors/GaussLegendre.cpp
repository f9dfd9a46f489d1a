// SPDX-License-Identifier: GPL-3.0-or-later
#include "GaussLegendre.h"

#include <cmath>
#include <numbers>

namespace brovantik {

// Finds each of the n roots of the Legendre polynomial P_n by Newton's method, starting from
// cos(pi (i + 0.75) / (n + 0.5)), which falls as i grows, so the points come out descending. Each
// round gets P_n and P_(n-1) from the three-term recurrence. It stops once a step is below 1e-16,
// or after 100 rounds. The weight is 2 / ((1 - x^2) P_n'^2), using the derivative from the last
// round.
void GaussLegendreDescending(int32_t n, double* points, double* weights)
{
    for (int32_t i = 0; i < n; ++i) {
        double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
        double derivative = 1.0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p0 = 1.0, p1 = x;
            for (int32_t k = 2; k <= n; ++k) {
                const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = n * (x * p1 - p0) / (x * x - 1.0);
            const double dx = p1 / derivative;
            x -= dx;
            if (std::abs(dx) < 1e-16) break;
        }
        points[i] = x;
        weights[i] = 2.0 / ((1.0 - x * x) * derivative * derivative);
    }
}

}  // namespace brovantik
