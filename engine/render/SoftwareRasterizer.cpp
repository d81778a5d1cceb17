#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/RasterThreads.h"
#include "engine/render/Texture.h"

// The per-pixel steps must inline into the span loops to be fast.
#if defined(__GNUC__)
#define TW_PIXEL_INLINE inline __attribute__((always_inline))
#else
#define TW_PIXEL_INLINE inline
#endif

namespace engine {
namespace {

// Positions snap to 1/256 pixel, so a shared edge is the same line for both
// triangles and each pixel centre on it goes to exactly one of them.
constexpr int kSubBits = 8;
constexpr std::int64_t kSub = std::int64_t{1} << kSubBits;
// Beyond this many pixels off the frame the edge products could leave 64 bits.
constexpr float kLimit = 1.0e6f;
// Batches covering more than this many pixels a band are split into bands,
// a few for every thread so that one held up leaves its share to the others.
constexpr double kPixelsPerBand = 32.0 * 1024;
constexpr int kBandsPerThread = 4;
constexpr int kMinBandRows = 16;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// a * b / 255, rounded, for bytes.
TW_PIXEL_INLINE std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
  std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Two packed pixels mixed by w / 256 of the second, all four bytes at once.
TW_PIXEL_INLINE std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
  std::uint32_t iw = 256 - w;
  std::uint32_t rb = (((p & 0xFF00FFu) * iw + (q & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  std::uint32_t ag = (((p >> 8) & 0xFF00FFu) * iw + ((q >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
  return rb | ag;
}

// The texture's bytes are r, g, b, a; packed little end first. Texture
// coordinates are texels in 16.16 fixed point.
struct Sampler {
  const std::uint8_t* pixels = nullptr;
  int width = 0, height = 0;

  const std::uint8_t* Texel(int x, int y) const {
    return pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  }
  TW_PIXEL_INLINE std::uint32_t Load(int x, int y) const {
    std::uint32_t p;
    std::memcpy(&p, pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4, 4);
    return p;
  }
  // kClamp off: the caller knows every texel read is inside.
  template <bool kClamp>
  TW_PIXEL_INLINE std::uint32_t Nearest(std::int32_t u, std::int32_t v) const {
    int x = u >> 16, y = v >> 16;
    if constexpr (kClamp) {
      x = std::clamp(x, 0, width - 1);
      y = std::clamp(y, 0, height - 1);
    }
    return Load(x, y);
  }
  // u, v already less half a texel: texel centres sit on whole numbers.
  template <bool kClamp>
  TW_PIXEL_INLINE std::uint32_t Bilinear(std::int32_t u, std::int32_t v) const {
    int x0 = u >> 16, y0 = v >> 16;
    const std::uint32_t wx = static_cast<std::uint32_t>(u >> 8) & 255, wy = static_cast<std::uint32_t>(v >> 8) & 255;
    int x1 = x0 + 1, y1 = y0 + 1;
    if constexpr (kClamp) {
      x0 = std::clamp(x0, 0, width - 1);
      x1 = std::clamp(x1, 0, width - 1);
      y0 = std::clamp(y0, 0, height - 1);
      y1 = std::clamp(y1, 0, height - 1);
    }
    const std::uint8_t* r0 = pixels + static_cast<size_t>(y0) * static_cast<size_t>(width) * 4;
    const std::uint8_t* r1 = pixels + static_cast<size_t>(y1) * static_cast<size_t>(width) * 4;
#if defined(__SSE2__)
    if constexpr (!kClamp) {
      // Both rows' two texels side by side, a channel in each 16-bit lane:
      // down the column first, then across.
      const __m128i zero = _mm_setzero_si128();
      const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + x0 * 4)), zero);
      const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + x0 * 4)), zero);
      const short w = static_cast<short>(wy), iw = static_cast<short>(256 - wy);
      const __m128i column = _mm_srli_epi16(
          _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(iw)), _mm_mullo_epi16(bottom, _mm_set1_epi16(w))), 8);
      const short h = static_cast<short>(wx), ih = static_cast<short>(256 - wx);
      const __m128i across = _mm_mullo_epi16(column, _mm_set_epi16(h, h, h, h, ih, ih, ih, ih));
      const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
      return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
    }
#endif
    std::uint32_t p00, p10, p01, p11;
    std::memcpy(&p00, r0 + x0 * 4, 4);
    std::memcpy(&p10, r0 + x1 * 4, 4);
    std::memcpy(&p01, r1 + x0 * 4, 4);
    std::memcpy(&p11, r1 + x1 * 4, 4);
    return Lerp(Lerp(p00, p10, wx), Lerp(p01, p11, wx), wy);
  }
};

// One attribute over the triangle: its value at pixel (x, y)'s centre is
// base + dx * x + dy * y.
struct Plane {
  float base = 0, dx = 0, dy = 0;
  float At(int x, int y) const { return base + dx * static_cast<float>(x) + dy * static_cast<float>(y); }
};

// What a span needs: the planes of the attributes, the sampler and the
// colour when it is the same at every vertex.
struct Shading {
  Sampler sampler;
  Plane u, v, r, g, b, a;
  Color32 color;
  bool unit = false;  // texel for pixel, upright
};

TW_PIXEL_INLINE std::uint8_t Byte(float f) { return static_cast<std::uint8_t>(std::clamp(f + 0.5f, 0.0f, 255.0f)); }

TW_PIXEL_INLINE std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}

// Writes a straight-alpha source pixel over a frame pixel as SDL's blend
// modes do. Frame and texture pixels alike hold bytes r, g, b, a.
template <BlendMode kBlend>
TW_PIXEL_INLINE void Put(std::uint32_t& d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  const std::uint32_t dr = d & 255, dg = (d >> 8) & 255, db = (d >> 16) & 255, da = d >> 24;
  if constexpr (kBlend == BlendMode::Opaque) {
    d = Pack(r, g, b, a);
  } else if constexpr (kBlend == BlendMode::Alpha) {
    if (a == 0) return;
    if (a == 255) {
      d = Pack(r, g, b, 255);
      return;
    }
    const std::uint32_t ia = 255 - a;
    d = Pack(Mul255(r, a) + Mul255(dr, ia), Mul255(g, a) + Mul255(dg, ia), Mul255(b, a) + Mul255(db, ia),
             a + Mul255(da, ia));
  } else if constexpr (kBlend == BlendMode::Additive) {
    if (a == 0) return;
    d = Pack(std::min(255u, dr + Mul255(r, a)), std::min(255u, dg + Mul255(g, a)), std::min(255u, db + Mul255(b, a)),
             da);
  } else {  // Multiply
    d = Pack(Mul255(r, dr), Mul255(g, dg), Mul255(b, db), da);
  }
}

template <BlendMode kBlend, bool kTextured, bool kBilinear, bool kUniform, bool kClamp>
void SpanPixels(std::uint32_t* row, int y, int lo, int hi, const Shading& s, std::int32_t u, std::int32_t v,
                std::int32_t du, std::int32_t dv) {
  const float r0 = s.r.At(0, y), g0 = s.g.At(0, y), b0 = s.b.At(0, y), a0 = s.a.At(0, y);
  [[maybe_unused]] const bool white = kUniform && s.color == Color32{255, 255, 255, 255};
  for (int x = lo; x <= hi; ++x, u += du, v += dv) {
    std::uint32_t cr, cg, cb, ca;
    if constexpr (kUniform) {
      cr = s.color.r;
      cg = s.color.g;
      cb = s.color.b;
      ca = s.color.a;
    } else {
      const float fx = static_cast<float>(x);
      cr = Byte(r0 + s.r.dx * fx);
      cg = Byte(g0 + s.g.dx * fx);
      cb = Byte(b0 + s.b.dx * fx);
      ca = Byte(a0 + s.a.dx * fx);
    }
    if constexpr (kTextured) {
      const std::uint32_t t =
          kBilinear ? s.sampler.template Bilinear<kClamp>(u, v) : s.sampler.template Nearest<kClamp>(u, v);
      std::uint32_t tr = t & 255, tg = (t >> 8) & 255, tb = (t >> 16) & 255, ta = t >> 24;
      if (!white) {
        tr = Mul255(tr, cr);
        tg = Mul255(tg, cg);
        tb = Mul255(tb, cb);
        ta = Mul255(ta, ca);
      }
      Put<kBlend>(row[x], tr, tg, tb, ta);
    } else {
      Put<kBlend>(row[x], cr, cg, cb, ca);
    }
  }
}

#if defined(__SSE2__)
// x / 255 rounded in each 16-bit lane, for x up to 255 * 255.
TW_PIXEL_INLINE __m128i Div255(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// The span the play frame spends its time in: a bilinear texture inside its
// edges, one colour, blended. The scalar path's arithmetic with a channel in
// each 16-bit lane.
void AlphaBilinearSpan(std::uint32_t* row, int lo, int hi, const Shading& s, std::int32_t u, std::int32_t v,
                       std::int32_t du, std::int32_t dv) {
  const __m128i zero = _mm_setzero_si128();
  const bool white = s.color == Color32{255, 255, 255, 255};
  const __m128i tint = _mm_set_epi16(0, 0, 0, 0, s.color.a, s.color.b, s.color.g, s.color.r);
  const std::size_t stride = static_cast<std::size_t>(s.sampler.width) * 4;
  const __m128i leftWeights = _mm_set_epi16(0, 0, 0, 0, 256, 256, 256, 256);
  const __m128i signs = _mm_set_epi16(1, 1, 1, 1, -1, -1, -1, -1);
  for (int x = lo; x <= hi; ++x, u += du, v += dv) {
    const int x0 = u >> 16, y0 = v >> 16;
    const short wx = static_cast<short>((u >> 8) & 255), wy = static_cast<short>((v >> 8) & 255);
    const std::uint8_t* r0 =
        s.sampler.pixels + static_cast<std::size_t>(y0) * stride + static_cast<std::size_t>(x0) * 4;
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + stride)), zero);
    const __m128i column =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - wy))),
                                     _mm_mullo_epi16(bottom, _mm_set1_epi16(wy))),
                       8);
    // 256 - wx for the left texel's lanes, wx for the right one's.
    const __m128i across =
        _mm_mullo_epi16(column, _mm_add_epi16(leftWeights, _mm_mullo_epi16(_mm_set1_epi16(wx), signs)));
    // Lanes 0..3: r, g, b, a.
    __m128i src = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
    if (!white) src = Div255(_mm_mullo_epi16(src, tint));
    const std::uint32_t a = static_cast<std::uint32_t>(_mm_extract_epi16(src, 3));
    if (a == 0) continue;
    if (a == 255) {
      row[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(src, zero)));
      continue;
    }
    // r, g, b mix by alpha; alpha becomes a + da (255 - a) / 255, so its
    // source lane counts as 255.
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(a)), inverse = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[x])), zero);
    const __m128i mixed = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_insert_epi16(src, 255, 3), alpha)),
                                        Div255(_mm_mullo_epi16(dst, inverse)));
    row[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
  }
}

// Weights of four pixels at once: the byte below the point of each of four
// 16.16 coordinates, as 16-bit lanes [w0 x4, w1 x4] and [w2 x4, w3 x4].
TW_PIXEL_INLINE void Weights(__m128i coords, __m128i& w01, __m128i& w23) {
  __m128i w = _mm_and_si128(_mm_srli_epi32(coords, 8), _mm_set1_epi32(255));
  w = _mm_packs_epi32(w, w);
  w = _mm_unpacklo_epi16(w, w);
  w01 = _mm_unpacklo_epi32(w, w);
  w23 = _mm_unpackhi_epi32(w, w);
}

// Four source pixels (two in each register, a channel in each 16-bit lane)
// blended over the frame as Put<Alpha> does: copied where all four are
// solid, skipped where all are empty. The mix needs no branch for either
// end (a / 255 of the source plus (255 - a) / 255 of the frame is exact at
// 0 and 255), so the rest go four at once.
TW_PIXEL_INLINE void BlendFour(std::uint32_t* out, __m128i low, __m128i high) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i packed = _mm_packus_epi16(low, high);
  const __m128i alpha = _mm_srli_epi32(packed, 24);
  const int solid = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
  if (solid == 0xFFFF) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), packed);
    return;
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return;
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i rgbLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  auto blendTwo = [&](__m128i src, __m128i dst) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i src255 = _mm_or_si128(_mm_and_si128(src, rgbLanes), alphaLanes);
    return _mm_add_epi16(Div255(_mm_mullo_epi16(src255, a)), Div255(_mm_mullo_epi16(dst, ia)));
  };
  const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
  const __m128i mixed = _mm_packus_epi16(blendTwo(low, _mm_unpacklo_epi8(dst, zero)),
                                         blendTwo(high, _mm_unpackhi_epi8(dst, zero)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), mixed);
}

// Two pixels' bilinear samples, a pixel in each half: down the column, then
// across, as AlphaBilinearSpan mixes them. wy and wx hold the two pixels'
// weights a half each.
TW_PIXEL_INLINE __m128i TwoSamples(const std::uint8_t* p0, const std::uint8_t* p1, std::size_t stride, __m128i wy,
                                   __m128i wx) {
  const __m128i zero = _mm_setzero_si128(), k256 = _mm_set1_epi16(256);
  const __m128i top = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0)),
                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1)));
  const __m128i bottom = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0 + stride)),
                                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1 + stride)));
  const __m128i iwy = _mm_sub_epi16(k256, wy), iwx = _mm_sub_epi16(k256, wx);
  auto column = [&](__m128i t, __m128i b, __m128i w, __m128i iw) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, iw), _mm_mullo_epi16(b, w)), 8);
  };
  const __m128i c0 = column(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero),
                            _mm_unpacklo_epi64(wy, wy), _mm_unpacklo_epi64(iwy, iwy));
  const __m128i c1 = column(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero),
                            _mm_unpackhi_epi64(wy, wy), _mm_unpackhi_epi64(iwy, iwy));
  // 256 - wx for the left texel's lanes, wx for the right one's.
  const __m128i a0 = _mm_mullo_epi16(c0, _mm_unpacklo_epi64(iwx, wx));
  const __m128i a1 = _mm_mullo_epi16(c1, _mm_unpackhi_epi64(iwx, wx));
  return _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(a0, a1), _mm_unpackhi_epi64(a0, a1)), 8);
}

// Any bilinear span inside the texture (rotated, in perspective across
// rows), four pixels at a time: the same samples as AlphaBilinearSpan, their
// weights worked out four at once and the four blended together.
void AlphaBilinearQuadSpan(std::uint32_t* row, int lo, int hi, const Shading& s, std::int32_t u, std::int32_t v,
                           std::int32_t du, std::int32_t dv) {
  const std::size_t stride = static_cast<std::size_t>(s.sampler.width) * 4;
  const bool white = s.color == Color32{255, 255, 255, 255};
  const __m128i tint = _mm_set_epi16(s.color.a, s.color.b, s.color.g, s.color.r, s.color.a, s.color.b, s.color.g,
                                     s.color.r);
  __m128i us = _mm_set_epi32(u + 3 * du, u + 2 * du, u + du, u);
  __m128i vs = _mm_set_epi32(v + 3 * dv, v + 2 * dv, v + dv, v);
  const __m128i du4 = _mm_set1_epi32(4 * du), dv4 = _mm_set1_epi32(4 * dv);
  auto texel = [&](std::int32_t tu, std::int32_t tv) {
    return s.sampler.pixels + static_cast<std::size_t>(tv >> 16) * stride + static_cast<std::size_t>(tu >> 16) * 4;
  };
  int x = lo;
  for (; x + 3 <= hi; x += 4) {
    __m128i wx01, wx23, wy01, wy23;
    Weights(us, wx01, wx23);
    Weights(vs, wy01, wy23);
    __m128i src01 = TwoSamples(texel(u, v), texel(u + du, v + dv), stride, wy01, wx01);
    __m128i src23 = TwoSamples(texel(u + 2 * du, v + 2 * dv), texel(u + 3 * du, v + 3 * dv), stride, wy23, wx23);
    if (!white) {
      src01 = Div255(_mm_mullo_epi16(src01, tint));
      src23 = Div255(_mm_mullo_epi16(src23, tint));
    }
    BlendFour(row + x, src01, src23);
    u += 4 * du;
    v += 4 * dv;
    us = _mm_add_epi32(us, du4);
    vs = _mm_add_epi32(vs, dv4);
  }
  if (x <= hi) AlphaBilinearSpan(row, x, hi, s, u, v, du, dv);
}

// The texels this thread's row spans mix down the column, four 16-bit
// channels a texel; kept between spans so no span allocates.
std::vector<std::uint16_t>& ColumnScratch() {
  thread_local std::vector<std::uint16_t> columns;
  return columns;
}

// A bilinear span along which the texture row does not change (upright or
// sheared sprites, lanes in perspective): the two texture rows are mixed
// once for every texel the span reads, then each pixel only mixes two
// neighbours across. The arithmetic of AlphaBilinearSpan, in the same order,
// so the pixels are the same.
void AlphaBilinearRowSpan(std::uint32_t* row, int lo, int hi, const Shading& s, std::int32_t u, std::int32_t v,
                          std::int32_t du) {
  const __m128i zero = _mm_setzero_si128();
  const int count = hi - lo + 1;
  const std::int32_t uEnd = static_cast<std::int32_t>(u + static_cast<std::int64_t>(du) * (count - 1));
  const int first = std::min(u, uEnd) >> 16, last = (std::max(u, uEnd) >> 16) + 1;
  const int texels = last - first + 1;
  std::vector<std::uint16_t>& columns = ColumnScratch();
  if (columns.size() < static_cast<std::size_t>(texels) * 4) columns.resize(static_cast<std::size_t>(texels) * 4);
  const std::size_t stride = static_cast<std::size_t>(s.sampler.width) * 4;
  const std::uint8_t* top = s.sampler.pixels + static_cast<std::size_t>(v >> 16) * stride;
  const __m128i wy = _mm_set1_epi16(static_cast<short>(((v >> 8) & 255)));
  const __m128i iwy = _mm_set1_epi16(static_cast<short>(256 - ((v >> 8) & 255)));
  auto column = [&](__m128i t, __m128i b) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, iwy), _mm_mullo_epi16(b, wy)), 8);
  };
  std::uint16_t* out = columns.data();
  int t = 0;
  for (; t + 3 < texels; t += 4, out += 16) {
    const std::uint8_t* p = top + static_cast<std::size_t>(first + t) * 4;
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + stride));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), column(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                     column(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
  }
  for (; t < texels; ++t, out += 4) {
    const std::uint8_t* p = top + static_cast<std::size_t>(first + t) * 4;
    std::int32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + stride, 4);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), column(_mm_unpacklo_epi8(_mm_cvtsi32_si128(a), zero),
                                                             _mm_unpacklo_epi8(_mm_cvtsi32_si128(b), zero)));
  }
  const bool white = s.color == Color32{255, 255, 255, 255};
  const __m128i tint = _mm_set_epi16(s.color.a, s.color.b, s.color.g, s.color.r, s.color.a, s.color.b, s.color.g,
                                     s.color.r);
  const std::uint16_t* base = columns.data() - static_cast<std::ptrdiff_t>(first) * 4;
  // Two pixels' texel pairs weighted across (256 - wx for the left texel's
  // lanes, wx for the right one's) and summed, a pixel in each half.
  auto two = [&](std::int32_t at0, std::int32_t at1, __m128i wx) {
    const __m128i iwx = _mm_sub_epi16(_mm_set1_epi16(256), wx);
    auto pair = [&](std::int32_t at) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + static_cast<std::ptrdiff_t>(at >> 16) * 4));
    };
    const __m128i a0 = _mm_mullo_epi16(pair(at0), _mm_unpacklo_epi64(iwx, wx));
    const __m128i a1 = _mm_mullo_epi16(pair(at1), _mm_unpackhi_epi64(iwx, wx));
    __m128i src = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(a0, a1), _mm_unpackhi_epi64(a0, a1)), 8);
    if (!white) src = Div255(_mm_mullo_epi16(src, tint));
    return src;
  };
  __m128i us = _mm_set_epi32(u + 3 * du, u + 2 * du, u + du, u);
  const __m128i du4 = _mm_set1_epi32(4 * du);
  int x = lo;
  for (; x + 3 <= hi; x += 4, u += 4 * du, us = _mm_add_epi32(us, du4)) {
    __m128i wx01, wx23;
    Weights(us, wx01, wx23);
    BlendFour(row + x, two(u, u + du, wx01), two(u + 2 * du, u + 3 * du, wx23));
  }
  if (x <= hi) AlphaBilinearSpan(row, x, hi, s, u, v, du, 0);
}

// Texel for pixel, one white colour, blended: four pixels at a time, whole
// runs of opaque or empty texels copied or skipped. The scalar blend's
// arithmetic, a channel in each 16-bit lane.
void UnitAlphaSpan(std::uint32_t* row, int lo, int hi, const std::uint8_t* texels) {
  const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(255);
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i rgbLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  int x = lo;
  auto blendTwo = [&](__m128i src, __m128i dst) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i src255 = _mm_or_si128(_mm_and_si128(src, rgbLanes), alphaLanes);
    return _mm_add_epi16(Div255(_mm_mullo_epi16(src255, a)), Div255(_mm_mullo_epi16(dst, ia)));
  };
  for (; x + 3 <= hi; x += 4, texels += 16) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
    const __m128i alpha = _mm_srli_epi32(src, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    __m128i* out = reinterpret_cast<__m128i*>(row + x);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
      _mm_storeu_si128(out, src);
      continue;
    }
    const __m128i dst = _mm_loadu_si128(out);
    const __m128i low = blendTwo(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i high = blendTwo(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    _mm_storeu_si128(out, _mm_packus_epi16(low, high));
  }
  for (; x <= hi; ++x, texels += 4) Put<BlendMode::Alpha>(row[x], texels[0], texels[1], texels[2], texels[3]);
}

// One colour blended over the frame, four pixels at a time.
void UniformAlphaSpan(std::uint32_t* row, int lo, int hi, Color32 c) {
  const std::uint32_t a = c.a;
  if (a == 0) return;
  const std::uint32_t packed = Pack(c.r, c.g, c.b, 255);
  int x = lo;
  if (a == 255) {
    for (; x <= hi; ++x) row[x] = packed;
    return;
  }
  const __m128i zero = _mm_setzero_si128();
  const __m128i source = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(packed)), zero),
                                                _mm_set1_epi16(static_cast<short>(a))));
  const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - a));
  for (; x + 3 <= hi; x += 4) {
    __m128i* out = reinterpret_cast<__m128i*>(row + x);
    const __m128i dst = _mm_loadu_si128(out);
    const __m128i low = _mm_add_epi16(source, Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), inverse)));
    const __m128i high = _mm_add_epi16(source, Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), inverse)));
    _mm_storeu_si128(out, _mm_packus_epi16(low, high));
  }
  for (; x <= hi; ++x) Put<BlendMode::Alpha>(row[x], c.r, c.g, c.b, a);
}
#endif

inline std::int32_t Fixed(float f) { return static_cast<std::int32_t>(std::lround(f * 65536.0f)); }

template <BlendMode kBlend, bool kTextured, bool kBilinear, bool kUniform>
void Span(std::uint32_t* row, int y, int lo, int hi, const Shading& s) {
  if constexpr (!kTextured) {
#if defined(__SSE2__)
    if constexpr (kBlend == BlendMode::Alpha && kUniform) {
      UniformAlphaSpan(row, lo, hi, s.color);
      return;
    }
#endif
    SpanPixels<kBlend, false, false, kUniform, false>(row, y, lo, hi, s, 0, 0, 0, 0);
  } else {
    // Texture coordinates step in fixed point along the span; bilinear
    // sampling reads the texel to the right and below as well.
    const float half = kBilinear ? 0.5f : 0.0f;
    const std::int32_t u = Fixed(s.u.At(lo, y) - half), v = Fixed(s.v.At(lo, y) - half);
    const std::int32_t du = s.unit ? 65536 : Fixed(s.u.dx), dv = s.unit ? 0 : Fixed(s.v.dx);
    // The part of the span whose reads all fall inside the texture runs
    // without clamping; the ends (the texture's outer half texels) clamp.
    std::int64_t first = 0, last = hi - lo;
    auto keepInside = [&](std::int64_t c0, std::int64_t dc, int size) {
      const std::int64_t cmin = 0, cmax = ((static_cast<std::int64_t>(size) - (kBilinear ? 1 : 0)) << 16) - 1;
      if (dc == 0) {
        if (c0 < cmin || c0 > cmax) last = first - 1;
      } else if (dc > 0) {
        first = std::max(first, CeilDiv(cmin - c0, dc));
        last = std::min(last, FloorDiv(cmax - c0, dc));
      } else {
        first = std::max(first, CeilDiv(c0 - cmax, -dc));
        last = std::min(last, FloorDiv(c0 - cmin, -dc));
      }
    };
    keepInside(u, du, s.sampler.width);
    keepInside(v, dv, s.sampler.height);
    if (first > last) {
      SpanPixels<kBlend, true, kBilinear, kUniform, true>(row, y, lo, hi, s, u, v, du, dv);
      return;
    }
    const int a = lo + static_cast<int>(first), b = lo + static_cast<int>(last);
    auto at = [&](int x, std::int32_t c, std::int32_t dc) { return static_cast<std::int32_t>(c + dc * (x - lo)); };
    if (a > lo) SpanPixels<kBlend, true, kBilinear, kUniform, true>(row, y, lo, a - 1, s, u, v, du, dv);
#if defined(__SSE2__)
    if constexpr (kBlend == BlendMode::Alpha && kBilinear && kUniform) {
      // Mixing the rows once a texel pays while a pixel reads at most about two.
      if (dv == 0 && b - a >= 7 && std::abs(du) <= 2 * 65536)
        AlphaBilinearRowSpan(row, a, b, s, at(a, u, du), at(a, v, dv), du);
      else
        AlphaBilinearQuadSpan(row, a, b, s, at(a, u, du), at(a, v, dv), du, dv);
    }
    else if (kBlend == BlendMode::Alpha && kUniform && s.unit && s.color == Color32{255, 255, 255, 255})
      UnitAlphaSpan(row, a, b, s.sampler.Texel(at(a, u, du) >> 16, at(a, v, dv) >> 16));
    else
#endif
      SpanPixels<kBlend, true, kBilinear, kUniform, false>(row, y, a, b, s, at(a, u, du), at(a, v, dv), du, dv);
    if (b < hi)
      SpanPixels<kBlend, true, kBilinear, kUniform, true>(row, y, b + 1, hi, s, at(b + 1, u, du), at(b + 1, v, dv), du,
                                                          dv);
  }
}

using SpanFn = void (*)(std::uint32_t*, int, int, int, const Shading&);

template <BlendMode kBlend>
SpanFn PickSpan(bool textured, bool bilinear, bool uniform) {
  if (!textured) return uniform ? &Span<kBlend, false, false, true> : &Span<kBlend, false, false, false>;
  if (bilinear) return uniform ? &Span<kBlend, true, true, true> : &Span<kBlend, true, true, false>;
  return uniform ? &Span<kBlend, true, false, true> : &Span<kBlend, true, false, false>;
}

SpanFn PickSpan(BlendMode blend, bool textured, bool bilinear, bool uniform) {
  switch (blend) {
    case BlendMode::Opaque:
      return PickSpan<BlendMode::Opaque>(textured, bilinear, uniform);
    case BlendMode::Additive:
      return PickSpan<BlendMode::Additive>(textured, bilinear, uniform);
    case BlendMode::Multiply:
      return PickSpan<BlendMode::Multiply>(textured, bilinear, uniform);
    case BlendMode::Alpha:
    default:
      return PickSpan<BlendMode::Alpha>(textured, bilinear, uniform);
  }
}

}  // namespace

SoftwareRasterizer::SoftwareRasterizer(std::uint32_t* pixels, int pitch, int width, int height,
                                       RasterThreads* threads)
    : pixels_(pixels), pitch_(pitch), width_(width), height_(height), threads_(threads), clip_{0, 0, width, height} {}

void SoftwareRasterizer::SetClip(const PixelRect* clip) {
  PixelRect full{0, 0, width_, height_};
  if (!clip) {
    clip_ = full;
    return;
  }
  int x0 = std::max(0, clip->x), y0 = std::max(0, clip->y);
  int x1 = std::min(width_, clip->x + clip->w), y1 = std::min(height_, clip->y + clip->h);
  clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SoftwareRasterizer::DrawTriangles(const Texture* texture, BlendMode blend, const RasterVertex* vertices,
                                       const int* indices, int indexCount) {
  if (clip_.w <= 0 || clip_.h <= 0 || indexCount < 3) return;
  if (texture && (texture->Width() <= 0 || texture->Height() <= 0 || texture->Pixels().empty())) texture = nullptr;
  // The rows the batch can touch.
  float top = 1e30f, bottom = -1e30f, left = 1e30f, right = -1e30f;
  for (int i = 0; i < indexCount; ++i) {
    const RasterVertex& v = vertices[indices[i]];
    top = std::min(top, v.y);
    bottom = std::max(bottom, v.y);
    left = std::min(left, v.x);
    right = std::max(right, v.x);
  }
  const int y0 = std::max(clip_.y, static_cast<int>(std::floor(std::max(top, -kLimit))));
  const int y1 = std::min(clip_.y + clip_.h, static_cast<int>(std::ceil(std::min(bottom, kLimit))) + 1);
  const float w = std::min(right, static_cast<float>(clip_.x + clip_.w)) - std::max(left, static_cast<float>(clip_.x));
  if (y1 <= y0 || w <= 0) return;
  auto draw = [&](const PixelRect& clip) {
    for (int i = 0; i + 2 < indexCount; i += 3)
      DrawTriangle(texture, blend, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], clip);
  };
  // A large batch is drawn in bands of rows at once. Each pixel still sees
  // the triangles in their order, so the frame is the same as drawn whole.
  const double area = static_cast<double>(w) * (y1 - y0);
  const int threads = threads_ ? threads_->Helpers() + 1 : 1;
  const int bands = std::min({kBandsPerThread * threads, static_cast<int>(area / kPixelsPerBand), (y1 - y0) / kMinBandRows});
  if (threads <= 1 || bands <= 1) {
    draw(clip_);
    return;
  }
  auto band = [&](int b) {
    const int from = y0 + (y1 - y0) * b / bands, to = y0 + (y1 - y0) * (b + 1) / bands;
    draw(PixelRect{clip_.x, from, clip_.w, to - from});
  };
  threads_->Run(bands, band);
}

void SoftwareRasterizer::DrawTriangle(const Texture* texture, BlendMode blend, const RasterVertex& a,
                                      const RasterVertex& b, const RasterVertex& c, const PixelRect& clip) {
  auto snap = [](float f) {
    return static_cast<std::int64_t>(std::llround(std::clamp(f, -kLimit, kLimit) * static_cast<float>(kSub)));
  };
  const RasterVertex* v[3] = {&a, &b, &c};
  std::int64_t X[3] = {snap(a.x), snap(b.x), snap(c.x)}, Y[3] = {snap(a.y), snap(b.y), snap(c.y)};
  std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  if (area < 0) {  // one winding, so inside is the positive side of every edge
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
    std::swap(v[1], v[2]);
  }
  // Pixels whose centres (x + 1/2) can be inside, within the clip.
  const std::int64_t half = kSub / 2;
  std::int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
  std::int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
  const int x0 = static_cast<int>(std::max<std::int64_t>(clip.x, CeilDiv(minX - half, kSub)));
  const int x1 = static_cast<int>(std::min<std::int64_t>(clip.x + clip.w - 1, FloorDiv(maxX - half, kSub)));
  const int y0 = static_cast<int>(std::max<std::int64_t>(clip.y, CeilDiv(minY - half, kSub)));
  const int y1 = static_cast<int>(std::min<std::int64_t>(clip.y + clip.h - 1, FloorDiv(maxY - half, kSub)));
  if (x0 > x1 || y0 > y1) return;

  // Edge i runs from vertex i to i + 1; at pixel (x, y) it is e0 + ex x + ey y.
  std::int64_t e0[3], ex[3], ey[3], bias[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const std::int64_t dx = X[j] - X[i], dy = Y[j] - Y[i];
    ex[i] = -dy * kSub;
    ey[i] = dx * kSub;
    e0[i] = dx * (half - Y[i]) - dy * (half - X[i]);
    // A centre exactly on an edge belongs to the triangle on one side only:
    // top and left edges keep theirs (y runs down, the winding is clockwise).
    bias[i] = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : -1;
  }

  // Attribute planes over the snapped corners, at pixel centres.
  const double px0 = static_cast<double>(X[0]) / kSub, py0 = static_cast<double>(Y[0]) / kSub;
  const double dx1 = static_cast<double>(X[1] - X[0]) / kSub, dy1 = static_cast<double>(Y[1] - Y[0]) / kSub;
  const double dx2 = static_cast<double>(X[2] - X[0]) / kSub, dy2 = static_cast<double>(Y[2] - Y[0]) / kSub;
  const double det = dx1 * dy2 - dx2 * dy1;
  auto plane = [&](double q0, double q1, double q2) {
    const double gx = ((q1 - q0) * dy2 - (q2 - q0) * dy1) / det;
    const double gy = ((q2 - q0) * dx1 - (q1 - q0) * dx2) / det;
    return Plane{static_cast<float>(q0 + gx * (0.5 - px0) + gy * (0.5 - py0)), static_cast<float>(gx),
                 static_cast<float>(gy)};
  };
  Shading s;
  const bool textured = texture != nullptr;
  bool bilinear = textured && texture->filterMode != FilterMode::Point;
  if (textured) {
    s.sampler = {texture->Pixels().data(), texture->Width(), texture->Height()};
    const double w = texture->Width(), h = texture->Height();
    s.u = plane(v[0]->u * w, v[1]->u * w, v[2]->u * w);
    s.v = plane(v[0]->v * h, v[1]->v * h, v[2]->v * h);
    // Texel for pixel and upright (text, unscaled sprites): each pixel takes
    // the texel under its centre, as a blit would, rather than a blur of four
    // when the quad sits between whole pixels.
    // Judged over the whole triangle, so every band of it decides alike.
    const float extent = static_cast<float>(std::max(maxX - minX, maxY - minY) / kSub + 1), drift = 1.0f / 64;
    if (bilinear && std::abs(s.u.dx - 1) * extent < drift && std::abs(s.v.dy - 1) * extent < drift &&
        std::abs(s.u.dy) * extent < drift && std::abs(s.v.dx) * extent < drift) {
      bilinear = false;
      s.unit = true;
    }
  }
  const bool uniform = v[0]->color == v[1]->color && v[1]->color == v[2]->color;
  s.color = v[0]->color;
  if (!uniform) {
    s.r = plane(v[0]->color.r, v[1]->color.r, v[2]->color.r);
    s.g = plane(v[0]->color.g, v[1]->color.g, v[2]->color.g);
    s.b = plane(v[0]->color.b, v[1]->color.b, v[2]->color.b);
    s.a = plane(v[0]->color.a, v[1]->color.a, v[2]->color.a);
  }
  const SpanFn span = PickSpan(blend, textured, bilinear, uniform);

  for (int y = y0; y <= y1; ++y) {
    std::int64_t lo = x0, hi = x1;
    for (int i = 0; i < 3 && lo <= hi; ++i) {
      const std::int64_t r = e0[i] + ey[i] * y + bias[i];
      if (ex[i] == 0) {
        if (r < 0) hi = lo - 1;
      } else if (ex[i] > 0) {
        lo = std::max(lo, CeilDiv(-r, ex[i]));
      } else {
        hi = std::min(hi, FloorDiv(r, -ex[i]));
      }
    }
    if (lo > hi) continue;
    span(pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_, y, static_cast<int>(lo), static_cast<int>(hi), s);
  }
}

}  // namespace engine
