// SPDX-License-Identifier: GPL-3.0-or-later
// A conducting cylinder's surface charge as a trigonometric polynomial.
//
// The density is given by its values at N points equally spaced round the
// circle (the first at its lowest point) and is their trigonometric
// interpolant, sigma(theta) = sum over |k| <= N/2 of c_k e^(ik theta), the
// Nyquist term halved. On the circle the log kernel is diagonal in these
// modes, ln|a e^(i theta) - a e^(i phi)| = ln a - sum_k cos(k (theta - phi)) / k,
// and outside it the field is the Laurent series
//   conj(E) = 1 / (z - c) sum_k 4 pi a c_(-k) (a / (z - c))^k,
// so the field and the potential of the interpolant are exact at every
// point outside the circle, as near to it as one likes, at the cost of the
// terms that matter there. N follows the nearest other source: the modes
// of a charge induced from a distance d fall as (a / d)^k.
#pragma once

#include <complex>
#include <cstdint>
#include <vector>

#include "ConductorBodies.h"
#include "LinePanel.h"

namespace brovantik {

struct TCylinderNodes {
    int32_t Body = 0;
    TVec2 Centre;
    double Radius = 0.0;
    int32_t Count = 0;  // N, even
    std::vector<TVec2> Points;
    std::vector<double> Angles;
    double ChargeWeight = 0.0;  // the charge of a unit density at one point
};

// The cylinder of body index body; a fineness of 2 doubles N.
TCylinderNodes CylinderNodes(const TConductorProblem& problem, int32_t body, double fineness = 1.0);

// w[j]: the potential at p (outside the circle, or on it at a node) of
// the density is -2 sum_j w[j] sigma_j. w has Count entries.
void CylinderLogWeights(const TCylinderNodes& c, TVec2 p, double* w);

// The weights of the cylinder at its own nodes: the row of node i is
// this row turned by i.
std::vector<double> CylinderSelfWeights(const TCylinderNodes& c);

struct TSolvedCylinder {
    std::vector<double> Density;                  // at the nodes
    std::vector<std::complex<double>> Laurent;    // 4 pi a c_(-k), k = 0 .. N/2
};

TSolvedCylinder SolveCylinder(const TCylinderNodes& c, const double* density);

// Outside the circle.
TVec2 CylinderField(const TCylinderNodes& c, const TSolvedCylinder& s, TVec2 p);
double CylinderPotential(const TCylinderNodes& c, const TSolvedCylinder& s, TVec2 p);

// The charge on the arc from angle theta0 to theta1.
double CylinderArcCharge(const TCylinderNodes& c, const TSolvedCylinder& s, double theta0, double theta1);

}  // namespace brovantik
