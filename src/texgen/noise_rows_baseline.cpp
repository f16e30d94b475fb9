// The row noise on four lanes: SSE2 on every x86-64, NEON on arm64.

#include "texgen/noise_lanes.h"
#include "texgen/noise_row_kernel.h"

namespace {

struct Baseline {
  static constexpr int kWidth = 4;
  typedef float Floats __attribute__((vector_size(4 * kWidth)));
  typedef int32_t Ints __attribute__((vector_size(4 * kWidth)));
  typedef uint32_t Bits __attribute__((vector_size(4 * kWidth)));
  static Floats Opaque(Floats v) {
    TABLETOP_OPAQUE(v);
    return v;
  }
};

}  // namespace

void FractalNoiseRowBaseline(const NoiseRow& row) { NoiseRowKernel<Baseline>::Run(row); }
