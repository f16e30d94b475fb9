// The row noise on eight lanes, built with -mavx2 for processors that have it.

#include <immintrin.h>

#include "texgen/noise_lanes.h"
#include "texgen/noise_row_kernel.h"

namespace {

struct Avx2 {
  static constexpr int kWidth = 8;
  typedef float Floats __attribute__((vector_size(4 * kWidth)));
  typedef int32_t Ints __attribute__((vector_size(4 * kWidth)));
  typedef uint32_t Bits __attribute__((vector_size(4 * kWidth)));
  static Floats Opaque(Floats v) {
    TABLETOP_OPAQUE(v);
    return v;
  }
  static constexpr bool kPermutes = true;
  // The entries 0 to 7 and 8 to 15.
  struct Table16 {
    __m256 low, high;
  };
  static Table16 MakeTable16(const uint32_t* entries) {
    return {_mm256_loadu_ps(reinterpret_cast<const float*>(entries)),
            _mm256_loadu_ps(reinterpret_cast<const float*>(entries + 8))};
  }
  static Ints Lookup16(const Table16& table, Ints indices) {
    const __m256i i = (__m256i)indices;
    const __m256 low = _mm256_permutevar8x32_ps(table.low, i);
    const __m256 high = _mm256_permutevar8x32_ps(table.high, i);
    // Bit 3 of the index, moved to the sign, picks the high half.
    return (Ints)_mm256_blendv_ps(low, high, _mm256_castsi256_ps(_mm256_slli_epi32(i, 28)));
  }
  static bool AllTrue(Ints mask) { return _mm256_movemask_ps((__m256)mask) == 0xFF; }
  static Ints Gather(const uint32_t* table, Ints indices) {
    return (Ints)_mm256_i32gather_epi32(reinterpret_cast<const int*>(table), (__m256i)indices, 4);
  }
};

}  // namespace

void FractalNoiseRowAvx2(const NoiseRow& row) { NoiseRowKernel<Avx2>::Run(row); }
