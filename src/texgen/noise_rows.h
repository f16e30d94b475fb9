#ifndef TABLETOP_TEXGEN_NOISE_ROWS_H
#define TABLETOP_TEXGEN_NOISE_ROWS_H

#include <cstdint>

// FractalNoise along one row of points that share y, many points at once.
// Each point goes through the same float operations, in the same order, as
// FractalNoise on its own, so each result is the same float; what is shared
// is the work that the points of a row have in common (the lattice row of
// each octave, and the hashes of the cells the row crosses, worked out once
// a cell) and the instructions, which take 4, 8 or 16 points at a time.
//
// One variant a vector width, each compiled for its own instruction set
// (noise_rows_*.cpp); texel_batches.cpp chooses among them at run time.

#if defined(__GNUC__)
#define TABLETOP_NOISE_ROWS 1
#if defined(__x86_64__)
#define TABLETOP_NOISE_ROWS_X86_64 1
#endif
#endif

// Arrays passed to a row hold this many more floats than points, so that the
// widest variant can read and write whole vectors past the last point.
constexpr int kNoiseRowPadding = 16;

// The cells of a lattice row, and room past them for the widest vector.
constexpr int kNoiseRowHashCells = 256 + kNoiseRowPadding;

// The cell hashes of the rows before, kept by the caller from row to row:
// neighbouring rows mostly lie in the same lattice row at the low octaves,
// and then share them. One for each sequence of rows with the same x.
struct NoiseRowMemo {
  static constexpr int kOctaves = 8;
  struct Hashes {
    int cell_y = -1;  // none yet
    // How many keys the format of the tables has, which differs between the
    // variants (noise_row_kernel.h): a variant reads only tables in its own.
    uint32_t keys = 0;
    int layers = 0;
    int64_t lo = 0, hi = -1;
    uint32_t tables[3][kNoiseRowHashCells];
  };
  Hashes hashes[kOctaves];
};

struct NoiseRow {
  // The points' x, count of them followed by kNoiseRowPadding copies of the
  // last. Used as scratch: the row leaves its contents undefined.
  float* x;
  int count;
  float y;
  int octaves;
  float persistence;
  // out[i][k] = FractalNoise(x[k], y, octaves, persistence, i) for i below
  // layers (1 to 3); each array has room for count + kNoiseRowPadding.
  int layers;
  float* out[3];
  // Or null.
  NoiseRowMemo* memo;
};

#ifdef TABLETOP_NOISE_ROWS
// Four lanes: SSE2 on x86-64, NEON on arm64, the target's own elsewhere.
void FractalNoiseRowBaseline(const NoiseRow& row);
#endif
#ifdef TABLETOP_NOISE_ROWS_X86_64
void FractalNoiseRowAvx2(const NoiseRow& row);
void FractalNoiseRowAvx512(const NoiseRow& row);
#endif

#endif
