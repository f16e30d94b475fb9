// The row noise on sixteen lanes, built with -mavx512f for processors that have it.

#include <immintrin.h>

#include "texgen/noise_row_kernel.h"

namespace {

// Lookup and Gather take the masked intrinsics with every lane set: the plain
// ones give the same lanes, but GCC 12 builds them on an undefined vector and
// warns that it may be used uninitialised.
struct Avx512 : RowLanes<16> {
  static constexpr bool kGathers = true;
  static constexpr int kLookupBits = 4;
  typedef __m512i Table;
  static Table MakeTable(const uint32_t* entries) { return _mm512_loadu_si512(entries); }
  static Ints Lookup(Table table, Ints indices) {
    return (Ints)_mm512_mask_permutexvar_epi32(table, 0xFFFF, (__m512i)indices, table);
  }
  static bool AllTrue(Ints mask) {
    return _mm512_cmpneq_epi32_mask((__m512i)mask, _mm512_setzero_si512()) == 0xFFFF;
  }
  static Ints Gather(const uint32_t* table, Ints indices) {
    return (Ints)_mm512_mask_i32gather_epi32(_mm512_setzero_si512(), 0xFFFF, (__m512i)indices,
                                             table, 4);
  }
};

}  // namespace

void FractalNoiseRowAvx512(const NoiseRow& row) { NoiseRowKernel<Avx512>::Run(row); }
