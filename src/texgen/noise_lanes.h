#ifndef TABLETOP_TEXGEN_NOISE_LANES_H
#define TABLETOP_TEXGEN_NOISE_LANES_H

// Four floats or four 32-bit integers side by side, for the noise, in two
// forms with one interface:
// - VectorLanes: the vector extensions of GCC and Clang, which map to SSE2 on
//   x86-64, to NEON on ARM and to plain scalar code elsewhere;
// - PlainLanes: arrays of four and loops in standard C++, for compilers
//   without those extensions.
// Both apply each operation lane by lane, so code written against either gives
// the same floats; NativeLanes is the vector form where the compiler has it,
// the plain one elsewhere.
//
// Both have: the types Floats, Ints and Bits (float, int32_t, uint32_t);
// braced construction from four values; lane access with []; + - * on floats
// and on integers, & | ^ ~ << on integers, a scalar on the right taken as
// four equal lanes; comparisons that give Ints lanes of all ones (true) or
// zero; ToInts (truncation), ToFloats; TwoPairs(first, second), the lanes
// first[0], first[1], second[0], second[1]; and Opaque, below.

#include <cstdint>
#include <cstring>

// Opaque(value) returns the value, computed and rounded to its type, and
// keeps the compiler from fusing the operation that produced it with the one
// that uses it. The C and C++ standards let a compiler contract a * b + c into
// one fused multiply-add, which skips the rounding of the product; whenever
// the target has FMA, GCC does so by default in C++ (in C in its GNU modes),
// and Clang within an expression by default and across them with
// -ffp-contract=fast. The noise wraps every product that is added to
// something in Opaque, so its bits do not depend on the flags a build uses.
// Our build passes -ffp-contract=off to every file (the top CMakeLists), after
// a packager's CXXFLAGS, so that it holds against them; the noise does not
// lean on it all the same, as it must keep its bits in any build of these
// sources (a test builds it fusing, with FMA where the processor has it), and
// Clang ignores the FP_CONTRACT pragma under -ffp-contract=fast. The empty asm
// costs no instruction: the value only has to be in a register of its kind.
// (-ffast-math, which lets the compiler reorder float arithmetic at will, is
// beyond what bit-exact code can hold.)
#if defined(__GNUC__) && defined(__SSE__)
#define TABLETOP_OPAQUE(value) __asm__("" : "+x"(value))
#elif defined(__GNUC__) && (defined(__aarch64__) || defined(__ARM_NEON))
#define TABLETOP_OPAQUE(value) __asm__("" : "+w"(value))
#elif defined(__GNUC__)
#define TABLETOP_OPAQUE(value) __asm__("" : "+m"(value))
#else
// No inline asm to mark the value: a store the compiler must make rounds it.
#define TABLETOP_OPAQUE(value)                         \
  do {                                                 \
    volatile auto tabletop_stored = (value);           \
    (value) = tabletop_stored;                         \
  } while (false)
#endif

inline float Opaque(float value) {
  TABLETOP_OPAQUE(value);
  return value;
}

template <typename To, typename From>
inline To BitCast(From from) {
  static_assert(sizeof(To) == sizeof(From), "same size");
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

#if defined(__GNUC__)
#define TABLETOP_NOISE_VECTOR_LANES 1

struct VectorLanes {
  typedef float Floats __attribute__((vector_size(16)));
  typedef int32_t Ints __attribute__((vector_size(16)));
  typedef uint32_t Bits __attribute__((vector_size(16)));

  static Ints ToInts(Floats v) { return __builtin_convertvector(v, Ints); }
  static Floats ToFloats(Ints v) { return __builtin_convertvector(v, Floats); }
  static Floats Opaque(Floats v) {
    TABLETOP_OPAQUE(v);
    return v;
  }
  // Two 64-bit loads in place of four 32-bit ones and their shuffles.
  static Ints TwoPairs(const int32_t* first, const int32_t* second) {
    typedef int64_t Longs __attribute__((vector_size(16)));
    int64_t a, b;
    std::memcpy(&a, first, sizeof a);
    std::memcpy(&b, second, sizeof b);
    return reinterpret_cast<Ints>(Longs{a, b});
  }
};
#endif

// Four lanes of T in an array; the operators below act lane by lane.
template <typename T>
struct PlainLanes4 {
  T lane[4];
  T& operator[](int i) { return lane[i]; }
  const T& operator[](int i) const { return lane[i]; }
};

namespace plain_lanes {

// Keeps a scalar operand from taking part in deducing T, so that fx - 1
// means fx - 1.0f as it does for the vector extensions.
template <typename T>
struct Same {
  typedef T type;
};

template <typename T, typename Op>
inline PlainLanes4<T> Map(PlainLanes4<T> a, PlainLanes4<T> b, Op op) {
  return {op(a[0], b[0]), op(a[1], b[1]), op(a[2], b[2]), op(a[3], b[3])};
}

template <typename T>
inline PlainLanes4<T> Splat(T v) {
  return {v, v, v, v};
}

template <typename T, typename Compare>
inline PlainLanes4<int32_t> Mask(PlainLanes4<T> a, PlainLanes4<T> b, Compare compare) {
  return {-int32_t{compare(a[0], b[0])}, -int32_t{compare(a[1], b[1])},
          -int32_t{compare(a[2], b[2])}, -int32_t{compare(a[3], b[3])}};
}

}  // namespace plain_lanes

#define TABLETOP_PLAIN_LANES_OPERATOR(op, result, make)                                         \
  template <typename T>                                                                        \
  inline result operator op(PlainLanes4<T> a, PlainLanes4<T> b) {                              \
    return plain_lanes::make(a, b, [](T x, T y) { return x op y; });                           \
  }                                                                                            \
  template <typename T>                                                                        \
  inline result operator op(PlainLanes4<T> a, typename plain_lanes::Same<T>::type b) {         \
    return a op plain_lanes::Splat(b);                                                         \
  }

TABLETOP_PLAIN_LANES_OPERATOR(+, PlainLanes4<T>, Map)
TABLETOP_PLAIN_LANES_OPERATOR(-, PlainLanes4<T>, Map)
TABLETOP_PLAIN_LANES_OPERATOR(*, PlainLanes4<T>, Map)
TABLETOP_PLAIN_LANES_OPERATOR(&, PlainLanes4<T>, Map)
TABLETOP_PLAIN_LANES_OPERATOR(|, PlainLanes4<T>, Map)
TABLETOP_PLAIN_LANES_OPERATOR(^, PlainLanes4<T>, Map)
TABLETOP_PLAIN_LANES_OPERATOR(<<, PlainLanes4<T>, Map)
TABLETOP_PLAIN_LANES_OPERATOR(<, PlainLanes4<int32_t>, Mask)
TABLETOP_PLAIN_LANES_OPERATOR(>, PlainLanes4<int32_t>, Mask)
TABLETOP_PLAIN_LANES_OPERATOR(==, PlainLanes4<int32_t>, Mask)

#undef TABLETOP_PLAIN_LANES_OPERATOR

template <typename T>
inline PlainLanes4<T> operator~(PlainLanes4<T> a) {
  return {~a[0], ~a[1], ~a[2], ~a[3]};
}

template <typename T>
inline PlainLanes4<T>& operator+=(PlainLanes4<T>& a, PlainLanes4<T> b) {
  return a = a + b;
}

struct PlainLanes {
  typedef PlainLanes4<float> Floats;
  typedef PlainLanes4<int32_t> Ints;
  typedef PlainLanes4<uint32_t> Bits;

  static Ints ToInts(Floats v) {
    return {static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2]),
            static_cast<int32_t>(v[3])};
  }
  static Floats ToFloats(Ints v) {
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
            static_cast<float>(v[3])};
  }
  static Floats Opaque(Floats v) {
    return {::Opaque(v[0]), ::Opaque(v[1]), ::Opaque(v[2]), ::Opaque(v[3])};
  }
  static Ints TwoPairs(const int32_t* first, const int32_t* second) {
    return {first[0], first[1], second[0], second[1]};
  }
};

#ifdef TABLETOP_NOISE_VECTOR_LANES
typedef VectorLanes NativeLanes;
#else
typedef PlainLanes NativeLanes;
#endif

#endif
