// The row noise on eight lanes, built with -mavx2 for processors that have it.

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
};

}  // namespace

void FractalNoiseRowAvx2(const NoiseRow& row) { NoiseRowKernel<Avx2>::Run(row); }
