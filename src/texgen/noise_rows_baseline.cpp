// The row noise on four lanes: SSE2 on every x86-64, NEON on arm64. Built by
// compilers with GCC's vector extensions only (noise_rows.h); elsewhere every
// texel is sampled on its own.

#include "texgen/noise_rows.h"

#ifdef TABLETOP_NOISE_ROWS

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__ARM_NEON)
#include <arm_neon.h>
#endif

#include "texgen/noise_row_kernel.h"

namespace {

struct Baseline : RowLanes<4> {
  static constexpr bool kGathers = false;
  static constexpr int kLookupBits = 0;
  struct Table {};
  static Table MakeTable(const uint32_t*) { return {}; }
  static Ints Lookup(Table, Ints indices) { return indices; }
  static bool AllTrue(Ints mask) {
#if defined(__SSE2__)
    return _mm_movemask_ps((__m128)mask) == 15;
#elif defined(__ARM_NEON)
    return vminvq_u32((uint32x4_t)mask) != 0;
#else
    return (mask[0] & mask[1] & mask[2] & mask[3]) != 0;
#endif
  }
  static Ints Gather(const uint32_t* table, Ints indices) {
    Ints lanes;
    for (int i = 0; i < kWidth; ++i) lanes[i] = static_cast<int32_t>(table[indices[i]]);
    return lanes;
  }
};

}  // namespace

void FractalNoiseRowBaseline(const NoiseRow& row) { NoiseRowKernel<Baseline>::Run(row); }

#endif
