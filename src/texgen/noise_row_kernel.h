#ifndef TABLETOP_TEXGEN_NOISE_ROW_KERNEL_H
#define TABLETOP_TEXGEN_NOISE_ROW_KERNEL_H

// The body of the row variants of noise_rows.h, over the vector type of one
// instruction set. Isa has what RowLanes gives (below): kWidth, the lane
// count; the GCC vector types Floats, Ints and Bits of that many float,
// int32_t and uint32_t lanes; and Opaque(Floats), which keeps a product from
// being fused with the sum that takes it (noise_lanes.h). It adds
// Gather(table, indices), the lanes
// table[indices[i]]; kLookupBits, 0 where it has no cheap lookup into a
// table of a few entries, else 3 (eight entries) or 4 (sixteen), and then
// the type Table with MakeTable(const uint32_t[16]), which takes the first
// 2^kLookupBits entries, and Lookup(table, indices), which reads the lowest
// kLookupBits bits of each index alone; kGathers, whether Gather is one
// instruction rather than a load a lane; AllTrue(mask), whether every lane is
// set.
//
// Each variant's file declares its Isa in an anonymous namespace, so that
// everything instantiated here is its own and the linker never hands code for
// a wider instruction set to a caller on the baseline path. For the same
// reason the kernel calls no inline function from elsewhere.
//
// The arithmetic is that of NoiseKernels::FractalNoise for a whole-number z
// (noise_kernels.h), lane by lane: fraction and cell by integer conversion,
// fade, branch-free gradient, three lerps, the sum weighted by amplitude.

#include <cstdint>
#include <cstring>

#include "texgen/noise.h"
#include "texgen/noise_lanes.h"
#include "texgen/noise_rows.h"

namespace {

// The lane types of a variant's Isa, which derives from it. In an anonymous
// namespace, as the Isa is: each variant's file has its own copy.
template <int Width>
struct RowLanes {
  static constexpr int kWidth = Width;
  typedef float Floats __attribute__((vector_size(4 * Width)));
  typedef int32_t Ints __attribute__((vector_size(4 * Width)));
  typedef uint32_t Bits __attribute__((vector_size(4 * Width)));
  static Floats Opaque(Floats v) {
    TABLETOP_OPAQUE(v);
    return v;
  }
};

}  // namespace

template <typename Isa>
struct NoiseRowKernel {
  typedef typename Isa::Floats Floats;
  typedef typename Isa::Ints Ints;
  typedef typename Isa::Bits Bits;
  static constexpr int kWidth = Isa::kWidth;
  static_assert(kWidth <= kNoiseRowPadding, "rows are padded for the widest variant");

  // Beyond this size the octave coordinates no longer tell which cells a row
  // crosses; the hashes of all 256 are worked out then.
  static constexpr float kTrackedRange = 1073741824.0f;  // 2^30

  // x - 0 is x for every float, -0 and NaN included.
  static Floats Splat(float value) { return value - Floats{}; }

  static Floats Load(const float* from) {
    Floats v;
    std::memcpy(&v, from, sizeof v);
    return v;
  }

  static void Store(float* to, Floats v) { std::memcpy(to, &v, sizeof v); }

  static Floats Select(Ints mask, Floats a, Floats b) {
    const Bits m = (Bits)mask;
    return (Floats)(((Bits)a & m) | ((Bits)b & ~m));
  }

  struct Lattice {
    Ints cells;
    Floats fractions;
  };

  // As NoiseKernels::Split4: lanes of 2^31 or more in size (and NaN) are
  // converted as 0, which gives cell 0 and fraction 0, or NaN for infinities
  // and NaN.
  static Lattice Split(Floats v) {
    const Floats size = (Floats)((Bits)v & 0x7FFFFFFFu);
    const Ints in_range = size < 2147483648.0f;
    const Floats convertible = Select(in_range, v, Splat(0.0f));
    Ints floor = __builtin_convertvector(convertible, Ints);
    floor += convertible < __builtin_convertvector(floor, Floats);
    const Floats fractions = Select(in_range, v - __builtin_convertvector(floor, Floats), v - v);
    return {floor & 255, fractions};
  }

  static Floats Fade(Floats t) {
    return t * t * t * (Isa::Opaque(t * (Isa::Opaque(t * 6.0f) - 15.0f)) + 10.0f);
  }

  static Floats Lerp(Floats t, Floats a, Floats b) { return a + Isa::Opaque(t * (b - a)); }

  // Grad on the plane z = 0 (z is 0 at the four corners that count there).
  static Floats Grad(Ints h, Floats x, Floats y) {
    const Ints u_is_y = h > 7;
    const Ints v_is_not_y = h > 3;
    const Ints v_is_x = (h | 2) == 14;
    const Floats u = Select(u_is_y, y, x);
    const Floats v = Select(v_is_not_y, Select(v_is_x, x, Splat(0.0f)), y);
    const Bits bits = (Bits)h;
    return (Floats)((Bits)u ^ (bits << 31)) + (Floats)((Bits)v ^ ((bits & 2u) << 30));
  }

  // The gradient as Grad computes it, by lookups in place of the choices:
  // ((x & mask) ^ sign) + term. On the plane z = 0, with y the same for a
  // whole row, the gradient is x or -x plus a term that does not depend on x
  // (y, -y or a signed zero; u + v = v + u for floats), or a term alone,
  // which -0 + term gives exactly. (mask, sign) is one of three pairs and
  // term one of six values (y, -y, +0, -0, y + 0 and -y + 0, which differ
  // from y and -y for a zero y), whatever y.
  //
  // Where the lookup takes eight entries, the hash tables hold for each
  // corner its key in place of its hash h: the number of its term in bits 0
  // to 2 and of its pair in bits 3 and 4, so that one lookup gives each.
  // Elsewhere the key is h. The pairs are numbered (all ones, 0), (all ones,
  // sign bit), (0, sign bit); the terms y, -y, +0, -0, y + 0, -y + 0.
  static constexpr bool kEightEntries = Isa::kLookupBits == 3;
  static constexpr int kTermOf[16] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 0, 1, 0, 5, 0, 1};
  static constexpr int kPairOf[16] = {0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 2, 2, 0, 2, 1, 2};
  static constexpr uint32_t Key(uint32_t h) {
    return kEightEntries ? kTermOf[h] | kPairOf[h] << 3 : h;
  }
  static constexpr uint32_t kKeys = kEightEntries ? 32 : 16;
  static constexpr uint32_t PairOfKey(uint32_t key) { return kEightEntries ? key >> 3 : key; }
  static constexpr uint32_t TermOfKey(uint32_t key) { return kEightEntries ? key & 7 : key; }

  struct GradTerms {
    typename Isa::Table mask, sign, term;
  };

  static uint32_t FloatBits(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
  }

  static float BitsFloat(uint32_t bits) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }

  // The gradient terms for the row at y: mask and sign by the number of the
  // pair, term by the number of the term; or all three by h.
  struct ScalarGradTerms {
    uint32_t mask[16], sign[16], term[16];
  };

  static ScalarGradTerms MakeScalarGradTerms(float y) {
    const uint32_t kSign = 0x80000000u, y_bits = FloatBits(y);
    ScalarGradTerms t;
    // Entries that no key names still go into the vector tables.
    if constexpr (kEightEntries) t = {};
    for (uint32_t h = 0; h < 16; ++h) {
      const uint32_t s0 = (h & 1) ? kSign : 0, s1 = (h & 2) ? kSign : 0;
      uint32_t mask, sign, term;
      if (h < 8) {  // u = x; v = y, or z = 0 from 4 on
        mask = ~0u, sign = s0, term = (h < 4 ? y_bits : 0) ^ s1;
      } else if (h == 12 || h == 14) {  // u = y, v = x
        mask = ~0u, sign = s1, term = y_bits ^ s0;
      } else {  // u = y, v = z = 0
        mask = 0, sign = kSign, term = FloatBits(BitsFloat(y_bits ^ s0) + BitsFloat(s1));
      }
      const uint32_t pair = PairOfKey(Key(h)), term_number = TermOfKey(Key(h));
      t.mask[pair] = mask, t.sign[pair] = sign, t.term[term_number] = term;
    }
    return t;
  }

  static GradTerms MakeGradTerms(const ScalarGradTerms& t) {
    return {Isa::MakeTable(t.mask), Isa::MakeTable(t.sign), Isa::MakeTable(t.term)};
  }

  // The gradient terms of the four corners of one cell, for points that all
  // lie in it: no lookup a point. Corners in the order of FillHashes.
  struct CellGrads {
    Bits mask[4], sign[4];
    Floats term[4];
  };

  static void MakeCellGrads(uint32_t keys, const ScalarGradTerms& near,
                            const ScalarGradTerms& far, CellGrads& cell) {
    for (int corner = 0; corner < 4; ++corner) {
      const uint32_t key = (keys >> (8 * corner)) & (kKeys - 1);
      const ScalarGradTerms& t = corner < 2 ? near : far;
      cell.mask[corner] = t.mask[PairOfKey(key)] - Bits{};
      cell.sign[corner] = t.sign[PairOfKey(key)] - Bits{};
      cell.term[corner] = BitsFloat(t.term[TermOfKey(key)]) - Floats{};
    }
  }

  static Floats CellGrad(const CellGrads& cell, int corner, Floats x) {
    return (Floats)(((Bits)x & cell.mask[corner]) ^ cell.sign[corner]) + cell.term[corner];
  }

  // The key in the lowest byte of keys; the bits above are ignored.
  static Floats Grad(Ints keys, Floats x, const GradTerms& terms) {
    const Ints pair = kEightEntries ? keys >> 3 : keys;
    const Bits bits =
        ((Bits)x & (Bits)Isa::Lookup(terms.mask, pair)) ^ (Bits)Isa::Lookup(terms.sign, pair);
    return (Floats)bits + (Floats)Isa::Lookup(terms.term, keys);
  }

  // The key of each entry of the permutation, from its low four bits.
  struct PermutationKeys {
    uint32_t keys[512];
  };

  static const PermutationKeys& KeysOfPermutation() {
    static const PermutationKeys all = [] {
      PermutationKeys k;
      for (int i = 0; i < 512; ++i) k.keys[i] = Key(g_noise_permutation[i] & 15);
      return k;
    }();
    return all;
  }

  // For the cells lo..hi (all 256 when that is more, and lo..hi then the
  // whole range of int64_t) of the lattice row cell_y, the keys of the
  // hashes of the four corners of each cell's face z = layer, for the layers
  // 0 to layers - 1, a byte each: corners (0, 0), (1, 0), (0, 1), (1, 1) from
  // the lowest byte up.
  static void FillHashes(uint32_t (*tables)[kNoiseRowHashCells], int layers, int cell_y,
                         int64_t& lo, int64_t& hi) {
    if (hi - lo > 255) lo = INT64_MIN, hi = INT64_MAX;
    const int first = lo == INT64_MIN ? 0 : static_cast<int>(lo & 255);
    const int count = lo == INT64_MIN ? 256 : static_cast<int>(hi - lo) + 1;
    if constexpr (Isa::kGathers) {
      FillHashVectors(tables, layers, cell_y, first, count);
    } else {
      FillHashColumns(tables, layers, cell_y, first, count);
    }
  }

  // The count cells from first on, wrapping at 256, a vector of neighbouring
  // cells at a time; the last may run past them, with the keys of the cells
  // there (or, past the 256th cell, into the tables' padding).
  static void FillHashVectors(uint32_t (*tables)[kNoiseRowHashCells], int layers, int cell_y,
                              int first, int count) {
    const uint32_t* const p = reinterpret_cast<const uint32_t*>(g_noise_permutation);
    const uint32_t* const keys = KeysOfPermutation().keys;
    Ints lanes;
    for (int lane = 0; lane < kWidth; ++lane) lanes[lane] = lane;
    for (int start = first, left = count; left > 0; start = 0) {
      const int end = start + left < 256 ? start + left : 256;
      for (int i = start; i < end; i += kWidth) {
        const Ints cell_x = (lanes + i) & 255;
        const Ints a = Isa::Gather(p, cell_x) + cell_y, b = Isa::Gather(p, cell_x + 1) + cell_y;
        const Ints aa = Isa::Gather(p, a), ab = Isa::Gather(p, a + 1);
        const Ints ba = Isa::Gather(p, b), bb = Isa::Gather(p, b + 1);
        for (int layer = 0; layer < layers; ++layer) {
          const Ints corners =
              Isa::Gather(keys, aa + layer) | Isa::Gather(keys, ba + layer) << 8 |
              Isa::Gather(keys, ab + layer) << 16 | Isa::Gather(keys, bb + layer) << 24;
          std::memcpy(&tables[layer][i], &corners, sizeof corners);
        }
      }
      left -= end - start;
    }
  }

  // The same a cell at a time, where every lookup is a load of its own:
  // the corners at the right of one cell are those at the left of the next,
  // and the layers share all lookups but the last, so each column of corners
  // is worked out once.
  static void FillHashColumns(uint32_t (*tables)[kNoiseRowHashCells], int layers, int cell_y,
                              int first, int count) {
    const int32_t* const p = g_noise_permutation;
    const uint32_t* const keys = KeysOfPermutation().keys;
    // The corners (0, 0) and (0, 1) of a column, then (1, 0) and (1, 1).
    uint32_t left[3][2], right[3][2];
    const auto column = [&](int cell_x, uint32_t(*corners)[2]) {
      const int a = p[cell_x] + cell_y, near = p[a], far = p[a + 1];
      for (int layer = 0; layer < layers; ++layer) {
        corners[layer][0] = keys[near + layer];
        corners[layer][1] = keys[far + layer];
      }
    };
    column(first, left);
    for (int c = first; c < first + count; ++c) {
      const int cell_x = c & 255;
      column(cell_x + 1, right);
      for (int layer = 0; layer < layers; ++layer) {
        tables[layer][cell_x] =
            left[layer][0] | right[layer][0] << 8 | left[layer][1] << 16 | right[layer][1] << 24;
        left[layer][0] = right[layer][0];
        left[layer][1] = right[layer][1];
      }
    }
  }

  static int64_t Floor(float v) {
    const int64_t truncated = static_cast<int64_t>(v);
    return v < static_cast<float>(truncated) ? truncated - 1 : truncated;
  }

  static void Run(const NoiseRow& row) {
    const int count = row.count;
    for (int layer = 0; layer < row.layers; ++layer) {
      for (int i = 0; i < count; i += kWidth) Store(row.out[layer] + i, Splat(0.0f));
    }
    if (row.octaves < 1) return;

    // The x range of the row, followed from octave to octave. The padding
    // repeats the last point, so whole vectors change nothing.
    Floats lowest = Splat(row.x[0]), highest = lowest;
    Ints untracked = lowest != lowest;
    for (int i = 0; i < count; i += kWidth) {
      const Floats x = Load(row.x + i);
      untracked |= ~((x >= -kTrackedRange) & (x <= kTrackedRange));
      lowest = Select(x < lowest, x, lowest);
      highest = Select(x > highest, x, highest);
    }
    bool tracked = true;
    float x_min = lowest[0], x_max = highest[0];
    for (int lane = 0; lane < kWidth; ++lane) {
      tracked = tracked && untracked[lane] == 0;
      if (lowest[lane] < x_min) x_min = lowest[lane];
      if (highest[lane] > x_max) x_max = highest[lane];
    }

    uint32_t own_tables[3][kNoiseRowHashCells];
    const uint32_t(*tables)[kNoiseRowHashCells];
    float y = row.y, amplitude = 1.0f, weight = 0.0f;
    for (int octave = 0; octave < row.octaves; ++octave) {
      const Lattice lattice_y = Split(Splat(y));
      const Floats fy = Splat(lattice_y.fractions[0]);
      const Floats fy1 = fy - 1.0f;
      const Floats v = Fade(fy);
      tracked = tracked && x_min >= -kTrackedRange && x_max <= kTrackedRange;
      const int64_t row_lo = tracked ? Floor(x_min) : 0, row_hi = tracked ? Floor(x_max) : 256;
      const int cell_y = lattice_y.cells[0];
      int64_t lo = row_lo, hi = row_hi;
      if (row.memo == nullptr || octave >= NoiseRowMemo::kOctaves) {
        FillHashes(own_tables, row.layers, cell_y, lo, hi);
        tables = own_tables;
      } else {
        NoiseRowMemo::Hashes& kept = row.memo->hashes[octave];
        if (kept.cell_y != cell_y || kept.keys != kKeys || kept.layers < row.layers ||
            kept.lo > lo || kept.hi < hi) {
          FillHashes(kept.tables, row.layers, cell_y, lo, hi);
          kept.cell_y = cell_y, kept.keys = kKeys, kept.layers = row.layers;
          kept.lo = lo, kept.hi = hi;
        }
        tables = kept.tables;
      }
      const Floats weighting = Splat(amplitude);
      const ScalarGradTerms near = MakeScalarGradTerms(lattice_y.fractions[0]);
      const ScalarGradTerms far = MakeScalarGradTerms(lattice_y.fractions[0] - 1.0f);
      GradTerms near_terms{}, far_terms{};
      if constexpr (Isa::kLookupBits > 0) {
        near_terms = MakeGradTerms(near);
        far_terms = MakeGradTerms(far);
      }
      // At the low octaves whole vectors of neighbouring points fall in one
      // cell; the terms of the last such cell are kept, one set a layer.
      CellGrads cells[3];
      int cached_cell[3] = {-1, -1, -1};

      for (int i = 0; i < count; i += kWidth) {
        const Floats x = Load(row.x + i);
        Store(row.x + i, x * 2.0f);
        const Lattice lattice_x = Split(x);
        const Floats fx = lattice_x.fractions, fx1 = fx - 1.0f;
        const Floats u = Fade(fx);
        const int first_cell = lattice_x.cells[0];
        const bool one_cell = Isa::AllTrue(lattice_x.cells == first_cell);
        for (int layer = 0; layer < row.layers; ++layer) {
          Floats c00, c10, c01, c11;
          if (one_cell) {
            CellGrads& cell = cells[layer];
            if (cached_cell[layer] != first_cell) {
              MakeCellGrads(tables[layer][first_cell], near, far, cell);
              cached_cell[layer] = first_cell;
            }
            c00 = CellGrad(cell, 0, fx);
            c10 = CellGrad(cell, 1, fx1);
            c01 = CellGrad(cell, 2, fx);
            c11 = CellGrad(cell, 3, fx1);
          } else if constexpr (Isa::kLookupBits > 0) {
            const Ints keys = Isa::Gather(tables[layer], lattice_x.cells);
            c00 = Grad(keys, fx, near_terms);
            c10 = Grad(keys >> 8, fx1, near_terms);
            c01 = Grad(keys >> 16, fx, far_terms);
            c11 = Grad(keys >> 24, fx1, far_terms);
          } else {
            const Ints h = Isa::Gather(tables[layer], lattice_x.cells);
            c00 = Grad(h & 15, fx, fy);
            c10 = Grad((h >> 8) & 15, fx1, fy);
            c01 = Grad((h >> 16) & 15, fx, fy1);
            c11 = Grad((h >> 24) & 15, fx1, fy1);
          }
          const Floats noise = Lerp(v, Lerp(u, c00, c10), Lerp(u, c01, c11));
          float* const total = row.out[layer] + i;
          Store(total, Load(total) + Isa::Opaque(noise * weighting));
        }
      }

      weight += amplitude;
      amplitude *= row.persistence;
      y *= 2.0f;
      x_min *= 2.0f;
      x_max *= 2.0f;
    }
    for (int layer = 0; layer < row.layers; ++layer) {
      for (int i = 0; i < count; i += kWidth) {
        Store(row.out[layer] + i, Load(row.out[layer] + i) / weight);
      }
    }
  }
};

#endif
