// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChargeSum.h"

// The web page's native twin sums as WebAssembly does, so that its
// pictures are the page's to the bit.
#if defined(__x86_64__) && !defined(BROVANTIK_PLAIN_CHARGE_SUM)
#define BROVANTIK_X86_CHARGE_SUM 1
#endif

#ifdef BROVANTIK_X86_CHARGE_SUM
// GCC 12's AVX-512 headers make their "undefined" vectors by initialising
// a variable with itself, which its own -Wuninitialized then reports at
// every use of sqrt, max and the lane extraction.
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#endif

#include <cmath>

namespace brovantik {

namespace {

// Below this squared distance the probe counts as on the charge. Clamping
// r^2 there keeps every division finite, so no lane ever faults, whatever
// the probe.
constexpr double HitRadius2 = 1e-12;
// Padding: no charge, far enough that its r^3 stays finite and non-zero.
constexpr double PadPosition = 1e6;

// Each level sums the charges in the same way: r^2 = dx^2 + dy^2, clamped,
// w = q / (r^2 r), F += (dx, dy) w; the lanes are added up at the end.

// SSE2's two lanes in plain C++, operation for operation (no fused
// multiply-add: the build never contracts), so that a processor or a
// WebAssembly engine without x86 vectors adds up the same bits.
TChargeSum SumScalar(const TChargeList& c, double px, double py)
{
    double fx[2] = {0.0, 0.0};
    double fy[2] = {0.0, 0.0};
    bool hit = false;
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const std::size_t lane = i % 2;
        const double dx = px - c.X[i];
        const double dy = py - c.Y[i];
        double r2 = dx * dx + dy * dy;
        hit = hit || r2 < HitRadius2;
        // maxpd's rule: the second operand unless the first is greater.
        r2 = r2 > HitRadius2 ? r2 : HitRadius2;
        const double w = c.Q[i] / (r2 * std::sqrt(r2));
        fx[lane] = fx[lane] + dx * w;
        fy[lane] = fy[lane] + dy * w;
    }
    return {fx[0] + fx[1], fy[0] + fy[1], hit};
}

#ifdef BROVANTIK_X86_CHARGE_SUM

__attribute__((target("avx512f"))) TChargeSum SumAvx512(const TChargeList& c, double px, double py)
{
    const __m512d vpx = _mm512_set1_pd(px);
    const __m512d vpy = _mm512_set1_pd(py);
    const __m512d tiny = _mm512_set1_pd(HitRadius2);
    __m512d fx = _mm512_setzero_pd();
    __m512d fy = _mm512_setzero_pd();
    __mmask8 hit = 0;
    for (std::size_t i = 0; i < c.Size(); i += 8) {
        const __m512d dx = _mm512_sub_pd(vpx, _mm512_loadu_pd(c.X.data() + i));
        const __m512d dy = _mm512_sub_pd(vpy, _mm512_loadu_pd(c.Y.data() + i));
        __m512d r2 = _mm512_fmadd_pd(dy, dy, _mm512_mul_pd(dx, dx));
        hit |= _mm512_cmp_pd_mask(r2, tiny, _CMP_LT_OQ);
        r2 = _mm512_max_pd(r2, tiny);
        const __m512d w = _mm512_div_pd(_mm512_loadu_pd(c.Q.data() + i), _mm512_mul_pd(r2, _mm512_sqrt_pd(r2)));
        fx = _mm512_fmadd_pd(dx, w, fx);
        fy = _mm512_fmadd_pd(dy, w, fy);
    }
    return {_mm512_reduce_add_pd(fx), _mm512_reduce_add_pd(fy), hit != 0};
}

__attribute__((target("avx2,fma"))) double AddLanes(__m256d v)
{
    const __m128d pair = _mm_add_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
    return _mm_cvtsd_f64(_mm_add_sd(pair, _mm_unpackhi_pd(pair, pair)));
}

__attribute__((target("avx2,fma"))) TChargeSum SumAvx2(const TChargeList& c, double px, double py)
{
    const __m256d vpx = _mm256_set1_pd(px);
    const __m256d vpy = _mm256_set1_pd(py);
    const __m256d tiny = _mm256_set1_pd(HitRadius2);
    __m256d fx = _mm256_setzero_pd();
    __m256d fy = _mm256_setzero_pd();
    __m256d hit = _mm256_setzero_pd();
    for (std::size_t i = 0; i < c.Size(); i += 4) {
        const __m256d dx = _mm256_sub_pd(vpx, _mm256_loadu_pd(c.X.data() + i));
        const __m256d dy = _mm256_sub_pd(vpy, _mm256_loadu_pd(c.Y.data() + i));
        __m256d r2 = _mm256_fmadd_pd(dy, dy, _mm256_mul_pd(dx, dx));
        hit = _mm256_or_pd(hit, _mm256_cmp_pd(r2, tiny, _CMP_LT_OQ));
        r2 = _mm256_max_pd(r2, tiny);
        const __m256d w = _mm256_div_pd(_mm256_loadu_pd(c.Q.data() + i), _mm256_mul_pd(r2, _mm256_sqrt_pd(r2)));
        fx = _mm256_fmadd_pd(dx, w, fx);
        fy = _mm256_fmadd_pd(dy, w, fy);
    }
    return {AddLanes(fx), AddLanes(fy), _mm256_movemask_pd(hit) != 0};
}

// The loop of SumAvx2 at half the width: the two differ in every intrinsic
// (and SSE2 has no fused multiply-add), so each is written out.
TChargeSum SumSse2(const TChargeList& c, double px, double py)
{
    const __m128d vpx = _mm_set1_pd(px);
    const __m128d vpy = _mm_set1_pd(py);
    const __m128d tiny = _mm_set1_pd(HitRadius2);
    __m128d fx = _mm_setzero_pd();
    __m128d fy = _mm_setzero_pd();
    __m128d hit = _mm_setzero_pd();
    for (std::size_t i = 0; i < c.Size(); i += 2) {
        const __m128d dx = _mm_sub_pd(vpx, _mm_loadu_pd(c.X.data() + i));
        const __m128d dy = _mm_sub_pd(vpy, _mm_loadu_pd(c.Y.data() + i));
        __m128d r2 = _mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy));
        hit = _mm_or_pd(hit, _mm_cmplt_pd(r2, tiny));
        r2 = _mm_max_pd(r2, tiny);
        const __m128d w = _mm_div_pd(_mm_loadu_pd(c.Q.data() + i), _mm_mul_pd(r2, _mm_sqrt_pd(r2)));
        fx = _mm_add_pd(fx, _mm_mul_pd(dx, w));
        fy = _mm_add_pd(fy, _mm_mul_pd(dy, w));
    }
    const double sx = _mm_cvtsd_f64(_mm_add_sd(fx, _mm_unpackhi_pd(fx, fx)));
    const double sy = _mm_cvtsd_f64(_mm_add_sd(fy, _mm_unpackhi_pd(fy, fy)));
    return {sx, sy, _mm_movemask_pd(hit) != 0};
}

TSimdLevel DetectLevel()
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return slAvx512;
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return slAvx2;
    return slSse2;
}
#else
TSimdLevel DetectLevel()
{
    return slScalar;
}
#endif

}  // namespace

void TChargeList::Add(double x, double y, double q)
{
    X.push_back(x);
    Y.push_back(y);
    Q.push_back(q);
}

void TChargeList::Pad()
{
    while (X.size() % ChargeLanes != 0) Add(PadPosition, PadPosition, 0.0);
}

TSimdLevel BestSimdLevel()
{
    static const TSimdLevel level = DetectLevel();
    return level;
}

TChargeSum SumChargesAt(TSimdLevel level, const TChargeList& charges, double px, double py)
{
    if (level > BestSimdLevel()) level = BestSimdLevel();
    switch (level) {
#ifdef BROVANTIK_X86_CHARGE_SUM
    case slAvx512: return SumAvx512(charges, px, py);
    case slAvx2: return SumAvx2(charges, px, py);
    case slSse2: return SumSse2(charges, px, py);
#else
    case slAvx512:
    case slAvx2:
    case slSse2:
#endif
    case slScalar: break;
    }
    return SumScalar(charges, px, py);
}

TChargeSum SumCharges(const TChargeList& charges, double px, double py)
{
    return SumChargesAt(BestSimdLevel(), charges, px, py);
}

const char* SimdLevelName(TSimdLevel level)
{
    switch (level) {
    case slAvx512: return "AVX-512";
    case slAvx2: return "AVX2";
    case slSse2: return "SSE2";
    case slScalar: break;
    }
    return "scalar";
}

}  // namespace brovantik
