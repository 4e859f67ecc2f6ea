/*
 * Turns premultiplied pixels into per-row runs and draws them onto a 32-bit target. Build scans
 * the source once, recording runs of non-transparent pixels together with a table that counts
 * fully opaque 8×8 blocks. Blit walks the runs, so transparent pixels cost nothing and solid ones
 * can be copied, while BlitAffine ignores the runs and samples the stored pixels directly.
 * SolidOver answers from the block table alone. The drawing methods and SolidOver are const and
 * only read what Build left behind.
 */
#include "render/SpanImage.h"

#include "render/Workers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace render {

SpanImage SpanImage::Build(const std::uint32_t* src, int stride, int w, int h)
{
  SpanImage image;
  // Run keeps start and length in 16 bits, so columns past 65535 are dropped. Rows still step by
  // the caller's stride, so the remaining columns stay aligned.
  image.width = std::clamp(w, 0, 65535);
  image.height = std::max(h, 0);
  const int W = image.width, H = image.height;
  if (W == 0 || H == 0) {
    image.rowStart.assign(static_cast<std::size_t>(H) + 1, 0);
    return image;
  }
  image.blocksW = (W + BLOCK - 1) / BLOCK;
  image.blocksH = (H + BLOCK - 1) / BLOCK;
  const int blocksW = image.blocksW;
  // Each block starts as solid and is cleared by the first pixel in it that is not fully opaque. A
  // block cut by the right or bottom edge is judged on the pixels it has.
  std::vector<std::uint8_t> solid(static_cast<std::size_t>(blocksW) * image.blocksH, 1);
  image.pixels.reset(new std::uint32_t[static_cast<std::size_t>(W) * H]);

  // Large images are scanned in bands of whole block rows on the worker threads.
  struct Band {
    std::vector<Run> runs;
    std::vector<std::uint32_t> rowStart;
    bool opaque = true;
  };
  const bool large = static_cast<long long>(W) * H >= (1 << 17);
  // Aims at about two bands per worker: 64 block rows with a count of 4 give 8 rows per band and 8
  // bands. The lower limit of 1 keeps the division below from dividing by zero.
  const int perBand = large ? std::max(1, image.blocksH / (2 * Workers::Count())) : image.blocksH;
  const int bandCount = (image.blocksH + perBand - 1) / perBand;
  std::vector<Band> bands(static_cast<std::size_t>(bandCount));
  // Bands may run at the same time without locks, because each writes only its own Band, its own
  // pixel rows and its own block rows. Splitting inside a block row would let two bands write the
  // same flags.
  auto scan = [&](int b) {
    Band& band = bands[static_cast<std::size_t>(b)];
    const int y0 = b * perBand * BLOCK, y1 = std::min(H, (b + 1) * perBand * BLOCK);
    band.rowStart.reserve(static_cast<std::size_t>(y1 - y0));
    for (int y = y0; y < y1; ++y) {
      // This index counts from the start of the band's own runs; it is rebased when the bands are
      // joined.
      band.rowStart.push_back(static_cast<std::uint32_t>(band.runs.size()));
      const std::uint32_t* row = src + static_cast<std::size_t>(y) * stride;
      std::memcpy(&image.pixels[static_cast<std::size_t>(y) * W], row, static_cast<std::size_t>(W) * 4);
      std::uint8_t* blocks = &solid[static_cast<std::size_t>(y / BLOCK) * blocksW];
      int x = 0;
      while (x < W) {
        const std::uint32_t a = row[x] >> 24;
        if (a == 0) {
          band.opaque = false;
          blocks[x / BLOCK] = 0;
          ++x;
          continue;
        }
        const bool isSolid = a == 255;
        const int start = x;
        // A run ends at a transparent pixel or where solid changes to translucent. Alphas 255,
        // 255, 128, 0, 255 give a solid run at 0 of length 2, a blended one at 2 of length 1 and a
        // solid one at 4 of length 1.
        while (x < W && (row[x] >> 24) != 0 && ((row[x] >> 24) == 255) == isSolid)
          ++x;
        if (!isSolid) {
          band.opaque = false;
          for (int k = start / BLOCK; k <= (x - 1) / BLOCK; ++k)
            blocks[k] = 0;
        }
        band.runs.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(x - start), isSolid});
      }
    }
  };
  if (bandCount > 1)
    Workers::For(bandCount, scan);
  else
    scan(0);

  bool opaque = true;
  image.rowStart.reserve(static_cast<std::size_t>(H) + 1);
  // Bands are joined from top to bottom, so the runs stay in row order and each row's runs end
  // where the next row's begin.
  for (const Band& band : bands) {
    const auto offset = static_cast<std::uint32_t>(image.runs.size());
    for (std::uint32_t r : band.rowStart)
      image.rowStart.push_back(r + offset);
    image.runs.insert(image.runs.end(), band.runs.begin(), band.runs.end());
    opaque = opaque && band.opaque;
  }
  // The extra last entry lets the bottom row find its end through rowStart[sy + 1] like any other
  // row.
  image.rowStart.push_back(static_cast<std::uint32_t>(image.runs.size()));
  image.opaque = opaque;
  if (image.runs.empty()) {
    image.pixels.reset();
    image.blocksW = image.blocksH = 0;
    return image;
  }

  // One extra row and column of zeros lets lookups at the top and left edges work without special
  // cases.
  const std::size_t sw = static_cast<std::size_t>(blocksW) + 1;
  std::vector<std::uint32_t>& sums = image.solidSums;
  sums.assign(sw * (static_cast<std::size_t>(image.blocksH) + 1), 0);
  for (std::size_t by = 0; by < static_cast<std::size_t>(image.blocksH); ++by)
    for (std::size_t bx = 0; bx < static_cast<std::size_t>(blocksW); ++bx)
      sums[(by + 1) * sw + bx + 1] =
        solid[by * blocksW + bx] + sums[by * sw + bx + 1] + sums[(by + 1) * sw + bx] - sums[by * sw + bx];
  return image;
}

bool SpanImage::SolidOver(int x0, int y0, int x1, int y1) const
{
  if (opaque)
    return true;
  if (solidSums.empty() || x0 < 0 || y0 < 0 || x1 > width || y1 > height || x0 >= x1 || y0 >= y1)
    return false;
  // Rounds outward to whole blocks: columns 3 to 17 (exclusive) touch blocks 0 to 2, so all three
  // must be solid. A translucent pixel outside the rectangle but in a touched block therefore
  // gives false.
  const int bx0 = x0 / BLOCK, by0 = y0 / BLOCK, bx1 = (x1 - 1) / BLOCK + 1, by1 = (y1 - 1) / BLOCK + 1;
  const std::size_t sw = static_cast<std::size_t>(blocksW) + 1;
  const std::uint32_t count = solidSums[by1 * sw + bx1] - solidSums[by0 * sw + bx1] - solidSums[by1 * sw + bx0] +
                              solidSums[by0 * sw + bx0];
  return count == static_cast<std::uint32_t>((bx1 - bx0) * (by1 - by0));
}

namespace {

// Premultiplied "over": out = src + dst × (255 − srcAlpha) / 255, per channel.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d)
{
  const std::uint32_t inv = 255 - (s >> 24);
  // Two channels are multiplied at once in 16-bit lanes; 255 × 255 + 128 still fits, so nothing
  // carries over. Adding the high byte back before the shift gives a rounded division by 255: 200
  // × 127 becomes 25528, then 25627, then 100.
  std::uint32_t rb = (d & 0x00FF00FF) * inv + 0x00800080;
  rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
  std::uint32_t ag = ((d >> 8) & 0x00FF00FF) * inv + 0x00800080;
  ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
  return s + (rb | ag);
}

// Source scaled by alpha8 / 255.
inline std::uint32_t Fade(std::uint32_t s, std::uint32_t alpha8)
{
  std::uint32_t rb = (s & 0x00FF00FF) * alpha8 + 0x00800080;
  rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
  std::uint32_t ag = ((s >> 8) & 0x00FF00FF) * alpha8 + 0x00800080;
  ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
  return rb | ag;
}

// Where along a row (continuous x) a coordinate starting at `at0` and moving by `step` per
// pixel lies strictly inside (lo, hi); false when nowhere.
inline bool Inside(double at0, double step, double lo, double hi, double& from, double& to)
{
  if (std::abs(step) < 1e-12) {
    if (at0 <= lo || at0 >= hi)
      return false;
    return true;
  }
  // A negative step crosses hi first, hence the swap. The result narrows the caller's from and to,
  // so successive calls for u and v intersect.
  double t1 = (lo - at0) / step, t2 = (hi - at0) / step;
  if (t1 > t2)
    std::swap(t1, t2);
  from = std::max(from, t1);
  to = std::min(to, t2);
  return from < to;
}

} // namespace

void SpanImage::BlitAffine(std::uint32_t* target, int pitch, int left, int top, int right, int bottom,
                           const display::Matrix& m, int alpha8) const
{
  if (runs.empty() || alpha8 <= 0 || width <= 0 || height <= 0)
    return;
  const std::uint32_t a8 = static_cast<std::uint32_t>(std::min(alpha8, 255));
  const double ONE = 65536;
  // Steps per target pixel in 16.16 fixed point, so the inner loop needs only integer additions.
  const long long du = std::llround(m.a * ONE), dv = std::llround(m.b * ONE);
  const int W = width, H = height;
  const std::uint32_t* px = pixels.get();
  // Texels outside the image read as transparent, which makes its edges fade out smoothly.
  auto texel = [&](long long i, long long j) -> std::uint32_t {
    return i >= 0 && i < W && j >= 0 && j < H ? px[static_cast<std::size_t>(j) * W + i] : 0u;
  };
  auto put = [a8](std::uint32_t* d, std::uint32_t s) {
    if (a8 != 255)
      s = Fade(s, a8);
    if ((s >> 24) == 255)
      *d = s;
    else if (s != 0)
      *d = Over(s, *d);
  };
  // One sample: the four texels around (fu, fv) in 16.16, mixed with 16-bit lanes in 64 bits.
  auto sample = [](std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11, long long fu,
                   long long fv) -> std::uint32_t {
    if (p00 == p10 && p00 == p01 && p00 == p11)
      return p00; // a flat area, or nothing at all
    // The top 8 fraction bits are the weights. At -0.25 the shifted index is -1 and the weight
    // 192, three quarters of the way to texel 0.
    const auto fx = static_cast<std::uint64_t>((fu >> 8) & 0xFF), fy = static_cast<std::uint64_t>((fv >> 8) & 0xFF);
    constexpr std::uint64_t LANES = 0x00FF00FF00FF00FFull;
    auto wide = [](std::uint32_t p) {
      return (p & 0x00FF00FFull) | (static_cast<std::uint64_t>(p & 0xFF00FF00u) << 24);
    };
    auto mix = [](std::uint64_t p, std::uint64_t q, std::uint64_t f) { return ((p * (256 - f) + q * f) >> 8) & LANES; };
    const std::uint64_t r = mix(mix(wide(p00), wide(p10), fx), mix(wide(p01), wide(p11), fx), fy);
    return static_cast<std::uint32_t>((r & 0x00FF00FFull) | ((r >> 24) & 0xFF00FF00ull));
  };
  for (int y = top; y < bottom; ++y) {
    // Sample points sit at texel centres, so a texel's own colour lands on its own pixel.
    const double u0 = m.a * 0.5 + m.c * (y + 0.5) + m.tx - 0.5;
    const double v0 = m.b * 0.5 + m.d * (y + 0.5) + m.ty - 0.5;
    double from = left, to = right;
    if (!Inside(u0, m.a, -1, W, from, to) || !Inside(v0, m.b, -1, H, from, to))
      continue;
    // Clamped before the cast: a nearly flat transform puts these far outside int range.
    const int x0 = static_cast<int>(std::max<double>(left, std::floor(from)));
    const int x1 = static_cast<int>(std::min<double>(right, std::ceil(to) + 1));
    // Each row starts afresh from the exact position, so the rounding of du and dv builds up only
    // along one row.
    long long fu = std::llround((u0 + m.a * x0) * ONE), fv = std::llround((v0 + m.b * x0) * ONE);
    std::uint32_t* dst = target + static_cast<std::size_t>(y) * pitch;
    for (int x = x0; x < x1; ++x, fu += du, fv += dv) {
      const long long iu = fu >> 16, iv = fv >> 16;
      // All four texels lie inside here, so they are read without bounds checks. The branch below
      // handles the border, and samples just beyond it, let in by the widened x range, are
      // skipped.
      if (iu >= 0 && iu < W - 1 && iv >= 0 && iv < H - 1) {
        const std::uint32_t* t = px + static_cast<std::size_t>(iv) * W + iu;
        put(dst + x, sample(t[0], t[1], t[W], t[W + 1], fu, fv));
      } else if (iu >= -1 && iu < W && iv >= -1 && iv < H) {
        put(dst + x, sample(texel(iu, iv), texel(iu + 1, iv), texel(iu, iv + 1), texel(iu + 1, iv + 1), fu, fv));
      }
    }
  }
}

void SpanImage::Blit(std::uint32_t* target, int pitch, int left, int top, int right, int bottom, int x, int y,
                     int alpha8) const
{
  if (runs.empty() || alpha8 <= 0)
    return;
  const std::uint32_t a8 = static_cast<std::uint32_t>(std::min(alpha8, 255));
  const int y0 = std::max(0, top - y), y1 = std::min(height, bottom - y);
  const int clipL = left - x, clipR = right - x; // visible source columns: [clipL, clipR)
  for (int sy = y0; sy < y1; ++sy) {
    const std::uint32_t* src = &pixels[static_cast<std::size_t>(sy) * width];
    std::uint32_t* dst = target + static_cast<std::size_t>(sy + y) * pitch + x;
    // Rows are short and far apart in the target: fetch a few rows ahead.
    if (sy + 4 < y1) {
      const std::uint32_t* ahead = dst + 4 * static_cast<std::size_t>(pitch);
      for (int i = std::max(0, clipL); i < std::min(width, clipR); i += 16)
        __builtin_prefetch(ahead + i, 1);
    }
    for (std::uint32_t r = rowStart[sy]; r < rowStart[sy + 1]; ++r) {
      const Run& run = runs[r];
      const int from = std::max<int>(run.start, clipL);
      const int to = std::min<int>(run.start + run.length, clipR);
      if (from >= to)
        continue;
      // Only a solid run at full alpha can replace the target outright; once faded, it has to be
      // blended.
      if (run.solid && a8 == 255) {
        std::memcpy(dst + from, src + from, static_cast<std::size_t>(to - from) * 4);
      } else if (a8 == 255) {
        for (int i = from; i < to; ++i)
          dst[i] = Over(src[i], dst[i]);
      } else {
        for (int i = from; i < to; ++i)
          dst[i] = Over(Fade(src[i], a8), dst[i]);
      }
    }
  }
}

} // namespace render
