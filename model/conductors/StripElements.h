// SPDX-License-Identifier: GPL-3.0-or-later
// The outline of a strip cut into high-order elements.
//
// Each element carries its surface charge density as a polynomial of degree
// ElementOrder - 1, given by its values at ElementOrder Gauss-Legendre
// points. A straight element maps t in [-1, 1] linearly onto its segment.
// A corner element runs from a corner C a length h along a side, with
// r = h s^3 (s = (1 + t) / 2): at a right-angled edge the density grows as
// r^(-1/3) and has an expansion in powers of r^(2/3), so the charge per dt
// is a smooth function of t, and the points crowd towards the corner by
// themselves.
//
// The integrals of the log kernel and of the field over a straight element
// are exact for its polynomial near the element (the moments of
// t^n / (z - t) and t^n log(z - t) by recurrence, z the point in the
// element's frame) and by its Gauss points farther away. A corner element
// near its corner is cut on the fly into straight pieces halving towards
// the corner, on each of which the density is smooth in r; what is left
// once the point is far from the rest is summed by Gauss points in t.
#pragma once

#include <complex>
#include <cstdint>
#include <vector>

#include "ConductorBodies.h"
#include "LinePanel.h"

namespace brovantik {

constexpr int32_t ElementOrder = 10;

struct TStripElement {
    bool Corner = false;
    // A corner element at the end of a side runs against the outline.
    bool Reversed = false;
    // Straight: from A to B. Corner: A is the corner, B the element's far end.
    TVec2 A, B;
    double Length = 0.0;
    TVec2 Tangent;  // from A to B
    int32_t Body = 0;
    // The collocation points and, per point, the charge of a unit density
    // there (its Gauss weight times dr/dt).
    TVec2 Point[ElementOrder];
    double ChargeWeight[ElementOrder] = {};
    double Jacobian[ElementOrder] = {};  // dr/dt at each point
};

// The elements of every strip of the problem, body after body, each
// outline counter-clockwise from its bottom left corner. Elements next to
// another body or a line charge are cut until they are no longer than their
// distance from it. A fineness of 2 halves every element (a corner element
// into a corner element of half the length and a straight one).
std::vector<TStripElement> StripElements(const TConductorProblem& problem, double fineness = 1.0);

// w[k] = int l_k(t) (dr/dt)_k ln|p - Y(t)| dt: the potential at p of the
// element's density is -2 sum_k w[k] sigma_k.
void ElementLogWeights(const TStripElement& e, TVec2 p, double* w);

// A solved element: its node densities, and what evaluation needs of them.
struct TSolvedElement {
    double Density[ElementOrder] = {};
    // Straight: the monomial coefficients of sigma(t).
    // Corner: the monomial coefficients of mu(t) = sigma dr/dt.
    double Coefficient[ElementOrder] = {};
};

TSolvedElement SolveElement(const TStripElement& e, const double* density);

// The field and the potential of one solved element at p.
TVec2 ElementField(const TStripElement& e, const TSolvedElement& s, TVec2 p);
double ElementPotential(const TStripElement& e, const TSolvedElement& s, TVec2 p);

// The charge of the element between parameters t0 and t1 (t0 < t1).
double ElementCharge(const TStripElement& e, const TSolvedElement& s, double t0, double t1);

// The point of the element at parameter t.
TVec2 ElementPointAt(const TStripElement& e, double t);

// The parameter of the point at distance r from A along the element.
double ElementParameterAt(const TStripElement& e, double r);

}  // namespace brovantik
