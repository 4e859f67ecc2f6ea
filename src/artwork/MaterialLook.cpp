/*
 * Paints level pieces into a Graphics from an outline or an ellipse size. Of turns the look into
 * colours, which `fill` and `line` may override, and both draw methods then lay a top-lit gradient
 * and an outline. DrawPolygon adds the details of the look around that: wood seams and the water
 * surface go under the outline, the grass band and steel rivets over it. TopRuns finds the edges
 * that carry grass or the water line.
 */
#include "artwork/MaterialLook.h"

#include "artwork/Style.h"

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

using display::Point;

bool Is(std::string_view look, std::string_view name) { return look == name; }

// A new look has to be listed here as well as in Of, or DrawPolygon gives it a grass band.
bool Known(std::string_view look)
{
  for (std::string_view k : {"grass", "earth", "wood", "steel", "sandstone", "sand", "stone", "ice", "water", "killer"})
    if (look == k)
      return true;
  return false;
}

// The top byte is the opacity: 0x80 gives about 0.5, and a colour written without that byte is
// fully transparent.
double Alpha(std::uint32_t argb) { return ((argb >> 24) & 0xFF) / 255.0; }
std::uint32_t Rgb(std::uint32_t argb) { return argb & 0xFFFFFF; }

display::Paint TopLit(const display::Rect& r, std::uint32_t fill, double alpha)
{
  return display::Paint::Linear({0, r.y}, {0, r.Bottom()},
                                {{0, Style::Lighter(fill, 0.18), alpha}, {1, Style::Darker(fill, 0.12), alpha}});
}

// Runs of consecutive edges that face upward (outward normal within 60° of straight up).
std::vector<std::vector<Point>> TopRuns(const std::vector<Point>& p)
{
  // An edge counts as upward when it runs right with dx / len above 0.5. The top edge of a
  // clockwise box gives 1, its sides 0, its bottom -1; a counter-clockwise outline would pick the
  // bottom instead.
  const std::size_t n = p.size();
  std::vector<bool> up(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Point a = p[i], b = p[(i + 1) % n];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Clockwise on screen, the outward normal of a→b is (dy, −dx).
    up[i] = len > 0 && -dx / len < -0.5;
  }
  std::vector<std::vector<Point>> runs;
  // Starts the walk at an edge that is not upward, so a run crossing index 0 stays whole. With
  // edges 3 and 0 of 4 upward, start is 1 and the walk 2, 3, 0, 1 joins them.
  std::size_t start = 0;
  while (start < n && up[start])
    ++start;
  if (start == n)
    return runs;
  std::vector<Point> run;
  for (std::size_t k = 1; k <= n; ++k) {
    const std::size_t i = (start + k) % n;
    if (up[i]) {
      if (run.empty())
        run.push_back(p[i]);
      run.push_back(p[(i + 1) % n]);
    } else if (!run.empty()) {
      runs.push_back(std::move(run));
      // A moved-from vector has unspecified contents, so it is emptied before the next run.
      run.clear();
    }
  }
  if (!run.empty())
    runs.push_back(std::move(run));
  return runs;
}

// Reads p[0], so `p` must not be empty.
void Path(display::Graphics& g, const std::vector<Point>& p, bool close)
{
  g.MoveTo(p[0].x, p[0].y);
  for (std::size_t i = 1; i < p.size(); ++i)
    g.LineTo(p[i].x, p[i].y);
  if (close)
    g.ClosePath();
}

} // namespace

MaterialLook::Colours MaterialLook::Of(std::string_view look)
{
  if (Is(look, "earth"))
    return {Style::EARTH, Style::EARTH_DARK, 1};
  if (Is(look, "wood"))
    return {Style::WOOD, Style::WOOD_DARK, 1};
  if (Is(look, "steel"))
    return {Style::STEEL, Style::STEEL_DARK, 1};
  if (Is(look, "sandstone") || Is(look, "sand"))
    return {Style::SAND, Style::SAND_DARK, 1};
  if (Is(look, "stone"))
    return {Style::STONE, Style::STONE_DARK, 1};
  if (Is(look, "ice"))
    return {0xCDEFFF, 0x6FB6D8, 0.92};
  if (Is(look, "water"))
    return {Style::WATER, Style::Darker(Style::WATER, 0.25), 0.55};
  if (Is(look, "killer"))
    return {Style::DANGER, Style::OutlineOf(Style::DANGER), 1};
  return {Style::EARTH, Style::EARTH_DARK, 1}; // grass: earth under a green band
}

void MaterialLook::DrawPolygon(display::Graphics& g, const std::vector<Point>& outline, std::string_view look,
                               std::optional<std::uint32_t> fill, std::optional<std::uint32_t> line)
{
  if (outline.size() < 3)
    return;
  Colours c = Of(look);
  if (fill) {
    c.fill = Rgb(*fill);
    c.alpha = Alpha(*fill);
  }
  const std::uint32_t lineColour = line ? Rgb(*line) : c.outline;
  // The outline is more opaque than the fill: water's 0.55 gives 0.85, ice's 0.92 is capped at 1.
  const double lineAlpha = line ? Alpha(*line) : std::min(1.0, c.alpha + 0.3);
  const display::Rect r = display::BoundsOf(outline);
  // A `fill` override also drops the grass band.
  const bool grass = !fill && (Is(look, "grass") || !Known(look));

  g.NoLine();
  g.BeginFill(TopLit(r, c.fill, c.alpha));
  Path(g, outline, true);
  g.EndFill();

  if (Is(look, "wood") && r.height > 14) {
    // Plank seams across the piece's height.
    g.LineStyle(1.5, Style::Darker(c.fill, 0.2), 0.6);
    // A piece 50 px high gets seams 12, 24 and 36 px below its top.
    for (double y = r.y + 12; y < r.Bottom() - 4; y += 12) {
      g.MoveTo(r.x + 3, y);
      g.LineTo(r.Right() - 3, y);
    }
  }
  if (Is(look, "water")) {
    g.LineStyle(2, Style::WATER_LIGHT, 0.8);
    for (const auto& run : TopRuns(outline))
      Path(g, run, false);
  }

  g.LineStyle(2.5, lineColour, lineAlpha);
  Path(g, outline, true);

  if (grass) {
    // The band hangs just below the surface: static pieces are rasterised to their fill's
    // bounds, so anything drawn above the outline would be cut off.
    for (auto run : TopRuns(outline)) {
      // Shifted 4 px down, the 9 px stroke covers about -0.5 to 8.5 px below the edge, and the 6
      // px one 1 to 7, leaving a dark rim.
      for (Point& p : run)
        p.y += 4;
      g.LineStyle(9, Style::GRASS_DARK, 1);
      Path(g, run, false);
      g.LineStyle(6, Style::GRASS, 1);
      Path(g, run, false);
      for (Point& p : run)
        p.y -= 2;
      g.LineStyle(1.5, Style::Lighter(Style::GRASS, 0.35), 0.9);
      Path(g, run, false);
    }
  }
  if (Is(look, "steel")) {
    // Rivets just inside each corner.
    Point centre{r.x + r.width / 2, r.y + r.height / 2};
    g.NoLine();
    for (const Point& p : outline) {
      const double dx = centre.x - p.x, dy = centre.y - p.y, len = std::hypot(dx, dy);
      // Leaves out corners too close to the centre, which also keeps the divisions by len away
      // from zero.
      if (len < 14)
        continue;
      g.BeginFill(Style::Darker(c.fill, 0.25), 1);
      g.DrawCircle(p.x + dx / len * 6, p.y + dy / len * 6, 1.8);
      g.EndFill();
    }
  }
}

void MaterialLook::DrawEllipse(display::Graphics& g, double w, double h, std::string_view look,
                               std::optional<std::uint32_t> fill, std::optional<std::uint32_t> line)
{
  // Written as a negated test so that NaN sizes are rejected too.
  if (!(w > 0) || !(h > 0))
    return;
  Colours c = Of(look);
  if (fill) {
    c.fill = Rgb(*fill);
    c.alpha = Alpha(*fill);
  }
  const display::Rect r{-w / 2, -h / 2, w, h};
  g.LineStyle(2.5, line ? Rgb(*line) : c.outline, line ? Alpha(*line) : std::min(1.0, c.alpha + 0.3));
  g.BeginFill(TopLit(r, c.fill, c.alpha));
  g.DrawEllipse(r.x, r.y, w, h);
  g.EndFill();
  // A hub so that a turning wheel shows its spin.
  g.NoLine();
  g.BeginFill(Style::Darker(c.fill, 0.25), 1);
  g.DrawCircle(0, 0, std::min(w, h) * 0.12);
  g.EndFill();
  g.BeginFill(Style::Lighter(c.fill, 0.4), 0.8);
  // The round hub looks the same at every angle; this off-centre mark shows the turn. At 50 x 50
  // it is 4 px wide and runs from y -22 to -7.
  g.DrawRect(-std::min(w, h) * 0.04, -h / 2 + 3, std::min(w, h) * 0.08, h * 0.3);
  g.EndFill();
}

} // namespace artwork
