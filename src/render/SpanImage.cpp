#include "render/SpanImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace render {

SpanImage SpanImage::Build(const std::uint32_t* src, int stride, int w, int h)
{
  SpanImage image;
  image.width = std::clamp(w, 0, 65535);
  image.height = std::max(h, 0);
  image.rowStart.reserve(static_cast<std::size_t>(image.height) + 1);
  bool opaque = image.width > 0 && image.height > 0;
  for (int y = 0; y < image.height; ++y) {
    image.rowStart.push_back(static_cast<std::uint32_t>(image.runs.size()));
    const std::uint32_t* row = src + static_cast<std::size_t>(y) * stride;
    int x = 0;
    while (x < image.width) {
      const std::uint32_t a = row[x] >> 24;
      if (a == 0) {
        opaque = false;
        ++x;
        continue;
      }
      const bool solid = a == 255;
      const int start = x;
      while (x < image.width && (row[x] >> 24) != 0 && ((row[x] >> 24) == 255) == solid)
        ++x;
      if (!solid)
        opaque = false;
      image.runs.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(x - start), solid});
    }
  }
  image.rowStart.push_back(static_cast<std::uint32_t>(image.runs.size()));
  image.opaque = opaque;
  if (image.runs.empty())
    return image;

  image.blocksW = (image.width + BLOCK - 1) / BLOCK;
  image.blocksH = (image.height + BLOCK - 1) / BLOCK;
  std::vector<std::uint8_t> solid(static_cast<std::size_t>(image.blocksW) * image.blocksH, 1);
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* row = src + static_cast<std::size_t>(y) * stride;
    std::uint8_t* blocks = &solid[static_cast<std::size_t>(y / BLOCK) * image.blocksW];
    for (int x = 0; x < image.width; ++x)
      if ((row[x] >> 24) != 255)
        blocks[x / BLOCK] = 0;
  }
  const int sw = image.blocksW + 1;
  image.solidSums.assign(static_cast<std::size_t>(sw) * (image.blocksH + 1), 0);
  for (int by = 0; by < image.blocksH; ++by)
    for (int bx = 0; bx < image.blocksW; ++bx)
      image.solidSums[static_cast<std::size_t>(by + 1) * sw + bx + 1] =
        solid[static_cast<std::size_t>(by) * image.blocksW + bx] + image.solidSums[static_cast<std::size_t>(by) * sw + bx + 1] +
        image.solidSums[static_cast<std::size_t>(by + 1) * sw + bx] - image.solidSums[static_cast<std::size_t>(by) * sw + bx];
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * image.width], src + static_cast<std::size_t>(y) * stride,
                static_cast<std::size_t>(image.width) * 4);
  return image;
}

bool SpanImage::SolidOver(int x0, int y0, int x1, int y1) const
{
  if (opaque)
    return true;
  if (solidSums.empty() || x0 < 0 || y0 < 0 || x1 > width || y1 > height || x0 >= x1 || y0 >= y1)
    return false;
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

// Per channel a + (b − a) × f / 256 on premultiplied pixels, f in [0, 256].
inline std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t f)
{
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((p & 0x00FF00FF) * g + (q & 0x00FF00FF) * f) >> 8) & 0x00FF00FF;
  const std::uint32_t ag = (((p >> 8) & 0x00FF00FF) * g + ((q >> 8) & 0x00FF00FF) * f) & 0xFF00FF00;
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
  const long long du = std::llround(m.a * ONE), dv = std::llround(m.b * ONE);
  const int W = width, H = height;
  const std::uint32_t* px = pixels.data();
  auto texel = [&](long long i, long long j) -> std::uint32_t {
    return i >= 0 && i < W && j >= 0 && j < H ? px[static_cast<std::size_t>(j) * W + i] : 0u;
  };
  for (int y = top; y < bottom; ++y) {
    // Sample points sit at texel centres, so a texel's own colour lands on its own pixel.
    const double u0 = m.a * 0.5 + m.c * (y + 0.5) + m.tx - 0.5;
    const double v0 = m.b * 0.5 + m.d * (y + 0.5) + m.ty - 0.5;
    double from = left, to = right;
    if (!Inside(u0, m.a, -1, W, from, to) || !Inside(v0, m.b, -1, H, from, to))
      continue;
    const int x0 = std::max(left, static_cast<int>(std::floor(from)));
    const int x1 = std::min(right, static_cast<int>(std::ceil(to)) + 1);
    long long fu = std::llround((u0 + m.a * x0) * ONE), fv = std::llround((v0 + m.b * x0) * ONE);
    std::uint32_t* dst = target + static_cast<std::size_t>(y) * pitch;
    for (int x = x0; x < x1; ++x, fu += du, fv += dv) {
      const long long iu = fu >> 16, iv = fv >> 16;
      if (iu < -1 || iu >= W || iv < -1 || iv >= H)
        continue;
      const std::uint32_t fx = static_cast<std::uint32_t>((fu >> 8) & 0xFF);
      const std::uint32_t fy = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
      std::uint32_t p00, p10, p01, p11;
      if (iu >= 0 && iu < W - 1 && iv >= 0 && iv < H - 1) {
        const std::uint32_t* t = px + static_cast<std::size_t>(iv) * W + iu;
        p00 = t[0];
        p10 = t[1];
        p01 = t[W];
        p11 = t[W + 1];
      } else {
        p00 = texel(iu, iv);
        p10 = texel(iu + 1, iv);
        p01 = texel(iu, iv + 1);
        p11 = texel(iu + 1, iv + 1);
      }
      if ((p00 | p10 | p01 | p11) == 0)
        continue;
      std::uint32_t s = Lerp(Lerp(p00, p10, fx), Lerp(p01, p11, fx), fy);
      if (a8 != 255)
        s = Fade(s, a8);
      const std::uint32_t sa = s >> 24;
      if (sa == 255)
        dst[x] = s;
      else if (s != 0)
        dst[x] = Over(s, dst[x]);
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
