/*
 * Turns a display tree into Cairo drawing, applying each object's transform, alpha and glow
 * filters on the way down. DrawObject is the recursive step: it draws directly, through a Cairo
 * group for alpha, or through DrawFiltered, which renders into an image of its own, runs ApplyGlow
 * over the pixels and paints the result back. DrawContent leaves out the object's own transform,
 * alpha and filters, which lets RasterizeRect draw a piece by itself. Big rasters are cut into
 * tiles by DrawChunked, and the whole drawing runs once per tile, possibly on several threads, so
 * it must not change shared state.
 */
#include "render/Rasterizer.h"

#include "display/Bitmap.h"
#include "display/Container.h"
#include "display/Graphics.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "render/Fonts.h"
#include "render/Workers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace render {

namespace {

// The longest side Cairo's image surfaces accept. DrawFiltered skips an object that would need
// more, and RasterizeRect clamps to it.
constexpr int MAX_SURFACE = 32767;

// Replaces whatever path cr had. Only Cubic uses all three points: p1 and p2 are the control
// points, p3 the end.
void AddPath(cairo_t* cr, const std::vector<display::PathCommand>& commands)
{
  cairo_new_path(cr);
  for (const display::PathCommand& c : commands) {
    switch (c.op) {
    case display::PathCommand::Op::Move: cairo_move_to(cr, c.p1.x, c.p1.y); break;
    case display::PathCommand::Op::Line: cairo_line_to(cr, c.p1.x, c.p1.y); break;
    case display::PathCommand::Op::Cubic: cairo_curve_to(cr, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y); break;
    case display::PathCommand::Op::Close: cairo_close_path(cr); break;
    }
  }
}

// An open path is filled as if closed (Cairo's fill closes it too); only its stroke shows the gap.
void SetPaint(cairo_t* cr, const display::Paint& paint)
{
  cairo_pattern_t* pattern = nullptr;
  if (paint.kind == display::Paint::Kind::Linear)
    pattern = cairo_pattern_create_linear(paint.p0.x, paint.p0.y, paint.p1.x, paint.p1.y);
  else if (paint.kind == display::Paint::Kind::Radial)
    pattern = cairo_pattern_create_radial(paint.p0.x, paint.p0.y, paint.r0, paint.p1.x, paint.p1.y, paint.r1);
  // Kinds other than the two gradients are painted as a flat colour.
  if (!pattern) {
    Rasterizer::SetSource(cr, paint.color, paint.alpha);
    return;
  }
  for (const display::GradientStop& s : paint.stops)
    cairo_pattern_add_color_stop_rgba(pattern, s.offset, ((s.color >> 16) & 255) / 255.0,
                                      ((s.color >> 8) & 255) / 255.0, (s.color & 255) / 255.0, s.alpha);
  // Beyond its ends the gradient carries on with the end colours.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pattern);
  // cr holds its own reference by now, so the local one can go.
  cairo_pattern_destroy(pattern);
}

void SetStroke(cairo_t* cr, const display::Stroke& s)
{
  cairo_set_line_width(cr, s.width);
  switch (s.cap) {
  case display::Stroke::Cap::Round: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
  case display::Stroke::Cap::Butt: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
  case display::Stroke::Cap::Square: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
  }
  switch (s.join) {
  case display::Stroke::Join::Round: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
  case display::Stroke::Join::Miter: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
  case display::Stroke::Join::Bevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
  }
  // At a limit of 3, miter corners sharper than about 39 degrees are drawn as bevels, which stops
  // long spikes.
  cairo_set_miter_limit(cr, 3);
  Rasterizer::SetSource(cr, s.color, s.alpha);
}

// Separable box blur of a float plane, `passes` times; radius in pixels (fractions rounded).
// `outside` is the value beyond the edges (1 for an inner glow's inverted plane).
void BoxBlur(std::vector<float>& plane, int w, int h, double rx, double ry, int passes, float outside)
{
  // A radius under half a pixel rounds to 0, and that axis is then left unblurred.
  const int irx = static_cast<int>(std::lround(rx));
  const int iry = static_cast<int>(std::lround(ry));
  std::vector<float> line(static_cast<std::size_t>(std::max(w, h)));
  for (int pass = 0; pass < passes; ++pass) {
    if (irx > 0) {
      // The window is the pixel and irx neighbours on each side: radius 2 averages 5 values.
      const float inv = 1.0f / static_cast<float>(2 * irx + 1);
      for (int y = 0; y < h; ++y) {
        float* row = &plane[static_cast<std::size_t>(y) * w];
        // A running sum: each step adds the value entering the window and takes off the one
        // leaving, so the cost per pixel does not grow with the radius.
        double sum = 0;
        for (int i = -irx; i <= irx; ++i)
          sum += (i >= 0 && i < w) ? row[i] : outside;
        for (int x = 0; x < w; ++x) {
          // Results go to a separate line because the row's old values are still needed when they
          // leave the window.
          line[x] = static_cast<float>(sum) * inv;
          // With radius 2 at x = 3 the window is 1 to 5, so moving on adds 6 and drops 1.
          const int add = x + irx + 1, sub = x - irx;
          sum += (add < w ? row[add] : outside) - (sub >= 0 ? row[sub] : outside);
        }
        std::copy(line.begin(), line.begin() + w, row);
      }
    }
    if (iry > 0) {
      const float inv = 1.0f / static_cast<float>(2 * iry + 1);
      for (int x = 0; x < w; ++x) {
        // The columns start from the rows' result, which makes the two one-dimensional blurs equal
        // to one rectangular blur.
        auto at = [&](int y) -> float& { return plane[static_cast<std::size_t>(y) * w + x]; };
        double sum = 0;
        for (int i = -iry; i <= iry; ++i)
          sum += (i >= 0 && i < h) ? at(i) : outside;
        for (int y = 0; y < h; ++y) {
          line[y] = static_cast<float>(sum) * inv;
          const int add = y + iry + 1, sub = y - iry;
          sum += (add < h ? at(add) : outside) - (sub >= 0 ? at(sub) : outside);
        }
        for (int y = 0; y < h; ++y)
          at(y) = line[y];
      }
    }
  }
}

} // namespace

// Takes a plain colour, not a premultiplied one, and limits alpha to 0..1.
void Rasterizer::SetSource(cairo_t* cr, std::uint32_t rgb, double alpha)
{
  cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0,
                        std::clamp(alpha, 0.0, 1.0));
}

void Rasterizer::DrawGraphics(cairo_t* cr, const display::Graphics& graphics)
{
  // Paths are painted in list order, later ones over earlier ones.
  for (const display::VectorPath& path : graphics.Paths()) {
    if (path.commands.empty())
      continue;
    const bool fill = path.fill.kind != display::Paint::Kind::None;
    const bool stroke = path.stroke && path.stroke->width > 0;
    if (!fill && !stroke)
      continue;
    AddPath(cr, path.commands);
    if (fill) {
      cairo_set_fill_rule(cr, path.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      SetPaint(cr, path.fill);
      // Filling normally consumes the path; it is kept when the stroke, drawn on top, still needs
      // it.
      if (stroke)
        cairo_fill_preserve(cr);
      else
        cairo_fill(cr);
    }
    if (stroke) {
      SetStroke(cr, *path.stroke);
      cairo_stroke(cr);
    }
  }
  cairo_new_path(cr);
}

// The surface shares the bitmap's pixels without a copy, so `data` must outlive it and keep its
// pixel storage in place. The caller destroys the surface.
cairo_surface_t* Rasterizer::WrapBitmap(const display::BitmapData& data)
{
  // Cairo only reads from a source surface, so dropping const here is safe.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data.pixels.data()));
  return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, data.width, data.height, data.width * 4);
}

void Rasterizer::DrawBitmap(cairo_t* cr, const display::Bitmap& bitmap)
{
  const display::BitmapData* data = bitmap.data.get();
  // The pixel count is checked against the size because Cairo would otherwise read past the end of
  // the vector.
  if (!data || data->width <= 0 || data->height <= 0 ||
      data->pixels.size() < static_cast<std::size_t>(data->width) * data->height)
    return;
  cairo_surface_t* surface = WrapBitmap(*data);
  cairo_save(cr);
  // Brings bitmap pixels to the object's units: 200 pixels at pixelScale 2 cover 100 units. A
  // scale of zero or less counts as 1.
  const double inv = 1.0 / (data->pixelScale > 0 ? data->pixelScale : 1.0);
  cairo_scale(cr, inv, inv);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), bitmap.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
  cairo_rectangle(cr, 0, 0, data->width, data->height);
  cairo_fill(cr);
  // Puts the earlier source back, so cr no longer refers to the shared pixels when the surface is
  // dropped.
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

// Draws what the object itself holds, without children. A type that matches none of the cases
// draws nothing.
void Rasterizer::DrawOwnContent(cairo_t* cr, const display::DisplayObject& object)
{
  if (const display::Container* container = object.AsContainer()) {
    DrawGraphics(cr, container->graphics);
  } else if (auto* shape = dynamic_cast<const display::Shape*>(&object)) {
    DrawGraphics(cr, shape->graphics);
    if (shape->painter) {
      // Whatever the painter does to the transform, clip or source is undone afterwards.
      cairo_save(cr);
      shape->painter->Paint(cr);
      cairo_restore(cr);
    }
  } else if (auto* text = dynamic_cast<const display::TextField*>(&object)) {
    Fonts::Shared().Draw(cr, *text);
  } else if (auto* bitmap = dynamic_cast<const display::Bitmap*>(&object)) {
    DrawBitmap(cr, *bitmap);
  }
}

// The object's own content goes first and its children follow in order, so later children lie on
// top. Null entries are skipped.
void Rasterizer::DrawContent(cairo_t* cr, const display::DisplayObject& object)
{
  DrawOwnContent(cr, object);
  if (const display::Container* container = object.AsContainer())
    for (const display::DisplayPtr& child : container->Children())
      if (child)
        DrawObject(cr, *child);
}

void Rasterizer::DrawObject(cairo_t* cr, const display::DisplayObject& object)
{
  // A hidden or fully transparent object takes its whole subtree with it.
  if (!object.visible || object.alpha <= 0)
    return;
  cairo_save(cr);
  const cairo_matrix_t local = ToCairo(object.LocalMatrix());
  cairo_transform(cr, &local);
  const double alpha = std::min(object.alpha, 1.0);
  if (!object.filters.empty()) {
    DrawFiltered(cr, object, alpha);
  } else if (alpha < 1) {
    // The group fades the subtree as one picture. Two overlapping opaque children at alpha 0.5
    // come out at 0.5 everywhere; faded one by one, their overlap would reach 0.75.
    cairo_push_group(cr);
    DrawContent(cr, object);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  } else {
    DrawContent(cr, object);
  }
  cairo_restore(cr);
}

// How far the filters can spread past the content, in the object's own units. Margins add up
// because each filter works on the result of the one before. An outer glow with blur 8 by 4 and
// quality 2 needs 8 * 0.5 * 2 + 2 = 10.
double Rasterizer::FilterMargin(const display::DisplayObject& object)
{
  double margin = 0;
  for (const display::GlowFilter& f : object.filters)
    margin += f.inner ? 1 : std::max(f.blurX, f.blurY) * 0.5 * std::clamp(f.quality, 1, 3) + 2;
  return margin;
}

// Expects cr to carry the object's transform already. Content and glow are made in device pixels,
// so the blur runs along the target's axes even when the object is turned.
void Rasterizer::DrawFiltered(cairo_t* cr, const display::DisplayObject& object, double alpha)
{
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  const display::Matrix m = FromCairo(ctm);
  // The lengths of the transformed unit axes, which turn blur sizes from object units into pixels.
  const double scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
  // Written as a negation so that a NaN scale is turned away as well.
  if (!(scaleX > 0 && scaleY > 0))
    return;
  display::Rect local = object.ContentBounds(true);
  if (local.IsEmpty())
    return;
  const double margin = FilterMargin(object);
  local = {local.x - margin, local.y - margin, local.width + 2 * margin, local.height + 2 * margin};
  const display::Rect device = m.Apply(local);

  // Only the part that can land on the target is drawn, with room for the blur to reach in.
  double cx0, cy0, cx1, cy1;
  cairo_save(cr);
  // Clip extents come back in user space; under the identity matrix they are device pixels,
  // comparable with `device`.
  cairo_identity_matrix(cr);
  cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
  cairo_restore(cr);
  // Content just off the target can still glow into it, so the clip grows by the margin in pixels.
  const double reach = margin * std::max(scaleX, scaleY);
  cx0 -= reach, cy0 -= reach, cx1 += reach, cy1 += reach;
  // Rounded outwards to whole pixels: a span from 10.3 to 20.2 becomes 10 to 21.
  const int x0 = static_cast<int>(std::floor(std::max(device.x, cx0)));
  const int y0 = static_cast<int>(std::floor(std::max(device.y, cy0)));
  const int x1 = static_cast<int>(std::ceil(std::min(device.Right(), cx1)));
  const int y1 = static_cast<int>(std::ceil(std::min(device.Bottom(), cy1)));
  if (x1 <= x0 || y1 <= y0 || x1 - x0 > MAX_SURFACE || y1 - y0 > MAX_SURFACE)
    return;

  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
  cairo_t* layer = cairo_create(image);
  // Points go through ctm first and are then shifted, so device pixel (x0, y0) becomes the image's
  // (0, 0) and both pixel grids line up.
  cairo_translate(layer, -x0, -y0);
  cairo_transform(layer, &ctm);
  DrawContent(layer, object);
  cairo_destroy(layer);
  // The filters run in list order, each on the output of the one before.
  for (const display::GlowFilter& f : object.filters)
    ApplyGlow(image, f, scaleX, scaleY);

  cairo_save(cr);
  // The image is already in device pixels; without the identity it would be transformed a second
  // time.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, image, x0, y0);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

// Works in place on premultiplied pixels: the alpha plane is blurred into a glow mask, which is
// then tinted and combined with the object.
void Rasterizer::ApplyGlow(cairo_surface_t* image, const display::GlowFilter& glow, double scaleX, double scaleY)
{
  cairo_surface_flush(image);
  const int w = cairo_image_surface_get_width(image);
  const int h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  unsigned char* bytes = cairo_image_surface_get_data(image);
  if (!bytes || w <= 0 || h <= 0)
    return;
  auto pixel = [&](int x, int y) -> std::uint32_t& {
    return *reinterpret_cast<std::uint32_t*>(bytes + static_cast<std::size_t>(y) * stride + 4 * x);
  };

  std::vector<float> plane(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float a = static_cast<float>(pixel(x, y) >> 24) / 255.0f;
      // An inner glow blurs the inverse of the coverage, so that it seeps in from the edges.
      plane[static_cast<std::size_t>(y) * w + x] = glow.inner ? 1.0f - a : a;
    }
  // The blur setting is a full width, so half of it is the radius: blurX 8 at scale 2 gives 8
  // pixels. Beyond the image counts as uncovered, which is 1 in the inverted plane.
  BoxBlur(plane, w, h, glow.blurX * scaleX * 0.5, glow.blurY * scaleY * 0.5, std::clamp(glow.quality, 1, 3),
          glow.inner ? 1.0f : 0.0f);

  const float gr = static_cast<float>((glow.color >> 16) & 255);
  const float gg = static_cast<float>((glow.color >> 8) & 255);
  const float gb = static_cast<float>(glow.color & 255);
  const float strength = static_cast<float>(std::max(glow.strength, 0.0));
  const float glowAlpha = static_cast<float>(std::clamp(glow.alpha, 0.0, 1.0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t& p = pixel(x, y);
      const float oa = static_cast<float>(p >> 24), orr = static_cast<float>((p >> 16) & 255),
                  og = static_cast<float>((p >> 8) & 255), ob = static_cast<float>(p & 255);
      // Strength is capped at full before alpha applies: a blurred 0.4 at strength 2 and alpha 0.5
      // gives 0.8, then 0.4.
      const float g = std::min(plane[static_cast<std::size_t>(y) * w + x] * strength, 1.0f) * glowAlpha;
      float ra, rr, rg, rb;
      if (!glow.inner) {
        // The glow lies beneath the object; knockout keeps only the part outside it.
        const float ga = g * (255.0f - oa) / 255.0f;
        if (glow.knockout) {
          ra = ga * 255.0f;
          rr = gr * ga, rg = gg * ga, rb = gb * ga;
        } else {
          // Where the object is opaque ga is 0 and the pixel keeps its values; where nothing is
          // drawn the glow shows in full.
          ra = oa + ga * 255.0f;
          rr = orr + gr * ga, rg = og + gg * ga, rb = ob + gb * ga;
        }
      } else {
        // Inner glow is painted on top, inside the object's own coverage.
        const float ga = g * oa / 255.0f;
        if (glow.knockout) {
          ra = ga * 255.0f;
          rr = gr * ga, rg = gg * ga, rb = gb * ga;
        } else {
          // Coverage stays as it was and only the colour moves. On an opaque pixel with g = 0.25,
          // a quarter is glow colour and three quarters the object's own.
          ra = oa;
          rr = gr * ga + orr * (1 - g), rg = gg * ga + og * (1 - g), rb = gb * ga + ob * (1 - g);
        }
      }
      // Adding a half makes the cast round to nearest instead of down.
      auto q = [](float v) { return static_cast<std::uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
      const std::uint32_t a8 = q(ra);
      // In premultiplied ARGB32 no channel may exceed alpha, and rounding each on its own could
      // push one above it.
      p = (a8 << 24) | (std::min(q(rr), a8) << 16) | (std::min(q(rg), a8) << 8) | std::min(q(rb), a8);
    }
  // Cairo has to be told that the pixels changed behind its back.
  cairo_surface_mark_dirty(image);
}

// Tiles pay only for a raster larger than two of them, and only with more than one worker.
bool Rasterizer::Chunked(int pw, int ph)
{
  return static_cast<long long>(pw) * ph > 2ll * CHUNK * CHUNK && Workers::Count() > 1;
}

// `stride` is in pixels here, not bytes. The tiles write to separate parts of the buffer, so they
// need no lock.
void Rasterizer::DrawChunked(std::uint32_t* pixels, int stride, int pw, int ph,
                             const std::function<void(cairo_t*)>& draw)
{
  if (pw <= 0 || ph <= 0)
    return;
  Fonts::Shared(); // loaded here, never first on a worker thread
  // Rounded up, so a remainder gets a tile of its own.
  const int cols = (pw + CHUNK - 1) / CHUNK, rows = (ph + CHUNK - 1) / CHUNK;
  const bool split = Chunked(pw, ph);
  const int count = split ? cols * rows : 1;
  Workers::For(count, [&](int i) {
    // Tiles are numbered row by row: with 3 columns, tile 4 is column 1 of row 1.
    const int x = split ? (i % cols) * CHUNK : 0, y = split ? (i / cols) * CHUNK : 0;
    // Tiles in the last column and row shrink to what is left.
    const int w = split ? std::min(CHUNK, pw - x) : pw, h = split ? std::min(CHUNK, ph - y) : ph;
    auto* start = reinterpret_cast<unsigned char*>(pixels + static_cast<std::size_t>(y) * stride + x);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(start, CAIRO_FORMAT_ARGB32, w, h, stride * 4);
    cairo_t* cr = cairo_create(surface);
    // Lets `draw` work in coordinates of the whole raster, whichever tile it is filling.
    cairo_translate(cr, -x, -y);
    draw(cr);
    cairo_destroy(cr);
    // Ends Cairo's access to the buffer, which belongs to the caller.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
  });
}

// Draws the object without its own transform and alpha, so that `rect` is in its own space. Throws
// RasterTooLarge when the clamped size passes MAX_PIXELS, before any memory is taken.
display::BitmapDataPtr Rasterizer::RasterizeRect(const display::DisplayObject& object, const display::Rect& rect,
                                                 double pixelScale, int pw, int ph, bool withFilters)
{
  pw = std::clamp(pw, 0, MAX_SURFACE);
  ph = std::clamp(ph, 0, MAX_SURFACE);
  if (static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph) > MAX_PIXELS)
    throw RasterTooLarge("a raster of " + std::to_string(pw) + " x " + std::to_string(ph) + " px is more than the " +
                         std::to_string(MAX_PIXELS) + " px one raster may have");
  auto data = std::make_shared<display::BitmapData>(pw, ph, pixelScale);
  // Makes sure there is a pixel for every position; 0 is transparent.
  if (data->pixels.size() != static_cast<std::size_t>(pw) * ph)
    data->pixels.assign(static_cast<std::size_t>(pw) * ph, 0u);
  DrawChunked(data->pixels.data(), pw, pw, ph, [&](cairo_t* cr) {
    // The scale is set first and so applies last: with rect.x 10 and pixelScale 2, a point at x =
    // 15 lands on pixel 10.
    cairo_scale(cr, pixelScale, pixelScale);
    cairo_translate(cr, -rect.x, -rect.y);
    if (withFilters && !object.filters.empty())
      DrawFiltered(cr, object, 1);
    else
      DrawContent(cr, object);
  });
  data->Touch();
  return data;
}

// `withStrokes` only decides the bounds; strokes are drawn either way and cut off at the raster's
// edge.
display::BitmapDataPtr Rasterizer::RasterizeContent(const display::DisplayObject& object, double pixelScale,
                                                    bool withStrokes, display::Rect* bounds)
{
  display::Rect r = object.ContentBounds(withStrokes);
  if (bounds)
    *bounds = r;
  // The small allowance absorbs floating-point noise, so 30.0000001 gives 30 pixels and not 31.
  // Empty bounds give a bitmap of 0 by 0.
  const int pw = r.IsEmpty() ? 0 : static_cast<int>(std::ceil(r.width * pixelScale - 1e-6));
  const int ph = r.IsEmpty() ? 0 : static_cast<int>(std::ceil(r.height * pixelScale - 1e-6));
  return RasterizeRect(object, r, pixelScale, pw, ph);
}

bool Rasterizer::WritePng(const display::BitmapData& data, const std::string& path)
{
  if (data.width <= 0 || data.height <= 0)
    return false;
  cairo_surface_t* surface = WrapBitmap(data);
  const bool ok = WritePng(surface, path);
  cairo_surface_destroy(surface);
  return ok;
}

// Returns false for any Cairo error, be it in the surface or in writing the file.
bool Rasterizer::WritePng(cairo_surface_t* surface, const std::string& path)
{
  cairo_surface_flush(surface);
  return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace render
