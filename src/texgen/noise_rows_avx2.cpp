// The row noise on eight lanes, built with -mavx2 for processors that have it.

#include <immintrin.h>

#include "texgen/noise_row_kernel.h"

namespace {

struct Avx2 : RowLanes<8> {
  static constexpr bool kGathers = true;
  // Eight table entries, one per lane; the permute below picks an entry by the low three bits of
  // each index.
  static constexpr int kLookupBits = 3;
  typedef __m256i Table;
  static Table MakeTable(const uint32_t* entries) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(entries));
  }
  static Ints Lookup(Table table, Ints indices) {
    return (Ints)_mm256_permutevar8x32_epi32(table, (__m256i)indices);
  }
  // The movemask collects the sign bit of each of the eight lanes, so it reaches 0xFF only when
  // every lane has its top bit set.
  static bool AllTrue(Ints mask) { return _mm256_movemask_ps((__m256)mask) == 0xFF; }
  static Ints Gather(const uint32_t* table, Ints indices) {
    // The scale of 4 makes each index count 32-bit entries, not bytes.
    return (Ints)_mm256_i32gather_epi32(reinterpret_cast<const int*>(table), (__m256i)indices, 4);
  }
};

}  // namespace

void FractalNoiseRowAvx2(const NoiseRow& row) { NoiseRowKernel<Avx2>::Run(row); }
