// SPDX-License-Identifier: GPL-3.0-or-later
// The Coulomb sum over a list of point charges, the preview's inner loop:
// q (P - Q) / |P - Q|^3 summed over all charges, in double precision.
//
// The sum runs eight charges at a time. Which instructions it uses is chosen
// once, at run time, from what the processor offers (AVX-512, AVX2 with FMA,
// or the SSE2 every x86-64 has), so the program runs on any x86-64.
// Elsewhere (WebAssembly, other processors) a plain loop adds the same
// bits as SSE2.
#pragma once

#include <cstddef>
#include <vector>

namespace brovantik {

// Charge lists are padded to a multiple of this with charges of 0 far away.
constexpr std::size_t ChargeLanes = 8;

struct TChargeList {
    std::vector<double> X;
    std::vector<double> Y;
    std::vector<double> Q;
    void Add(double x, double y, double q);
    // Pads to a multiple of ChargeLanes; call once all charges are in.
    void Pad();
    std::size_t Size() const { return X.size(); }
};

struct TChargeSum {
    double X = 0.0;
    double Y = 0.0;
    // The probe lies within 1e-6 of a charge: the sum means nothing there.
    bool Hit = false;
};

enum TSimdLevel { slScalar, slSse2, slAvx2, slAvx512 };

// The best the processor offers.
TSimdLevel BestSimdLevel();

// The sum at (px, py) with the best level, or with a given one (for tests
// and benchmarks; a level the processor lacks falls back to the best).
TChargeSum SumCharges(const TChargeList& charges, double px, double py);
TChargeSum SumChargesAt(TSimdLevel level, const TChargeList& charges, double px, double py);

const char* SimdLevelName(TSimdLevel level);

}  // namespace brovantik
