// The row noise on sixteen lanes, built with -mavx512f for processors that have it.

#include "texgen/noise_lanes.h"
#include "texgen/noise_row_kernel.h"

namespace {

struct Avx512 {
  static constexpr int kWidth = 16;
  typedef float Floats __attribute__((vector_size(4 * kWidth)));
  typedef int32_t Ints __attribute__((vector_size(4 * kWidth)));
  typedef uint32_t Bits __attribute__((vector_size(4 * kWidth)));
  static Floats Opaque(Floats v) {
    TABLETOP_OPAQUE(v);
    return v;
  }
};

}  // namespace

void FractalNoiseRowAvx512(const NoiseRow& row) { NoiseRowKernel<Avx512>::Run(row); }
