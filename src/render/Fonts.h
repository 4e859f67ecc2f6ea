#pragma once
#include "display/TextField.h"

#include <cairo.h>

struct FT_FaceRec_;

#include <cstddef>
#include <string>
#include <vector>

namespace render {

/// The game's font (Quicksand, FreeType faces wrapped for Cairo), a face for the Chinese it lacks,
/// and the text layout that measures and draws TextFields. One set per process, since the TextField measurer is
/// global. Sizes are pixels of the field's own space; layout never depends on the raster scale.
class Fonts {
public:
  /// Loads Quicksand and installs the TextField measurer. Quicksand is the system's (through
  /// fontconfig), else the copy in the assets (fonts/, found through platform::Paths); with
  /// `dir`, only the files in `dir`. Chinese is drawn with a system face that fontconfig finds.
  /// A missing font is logged once and drawn with the system's sans-serif face instead;
  /// returns whether Quicksand was loaded.
  static bool Install(const std::string& dir = {});
  /// The shared set; installs the default one on first use.
  static Fonts& Shared();

  /// Regular (medium) or bold face; never null.
  cairo_font_face_t* Face(bool bold) const { return bold ? boldFace : regularFace; }
  bool HasQuicksand() const { return quicksand; }
  /// The file the regular or bold face came from; empty for a face fontconfig could not name.
  const std::string& FontFile(bool bold) const { return bold ? boldFile : regularFile; }
  /// The file of the face that draws Chinese; empty when there is none.
  const std::string& ChineseFontFile() const { return chineseFile; }

  /// Size of the text's lines (explicit '\n' breaks only), without the field's gutters.
  display::TextExtent Measure(const std::string& text, const display::TextFormat& format) const;
  /// Draws the field's text in its box (0, 0, width, height) in cr's current space: 2 px
  /// gutters, horizontal alignment, word wrap when multiline, outline beneath the fill.
  void Draw(cairo_t* cr, const display::TextField& field) const;
  /// Extra room an outline needs around the box, in the field's pixels.
  static double OutlineMargin(const display::TextFormat& format) { return format.outlineWidth + 2; }

  /// Lines of `text` as laid out in a box `boxWidth` wide (wrapping only when `wrap`).
  std::vector<std::string> Lines(const std::string& text, const display::TextFormat& format, double boxWidth,
                                 bool wrap) const;

  /// What a field may cost to lay out and draw, whatever its text (a server's texts reach the
  /// screen): code points, marks stacked on one letter, lines.
  static constexpr std::size_t MAX_CODE_POINTS = 4000;
  static constexpr int MAX_MARKS = 4;
  static constexpr std::size_t MAX_LINES = 64;
  /// `text` within those bounds, as Measure, Lines and Draw take it: marks past MAX_MARKS on
  /// one letter are dropped, lines past MAX_LINES too, and past MAX_CODE_POINTS the text ends
  /// with an ellipsis.
  static std::string Budget(const std::string& text);

  // Measure and Lines use one shared scratch context: main thread only. Draw measures with the
  // context it is given, so rasteriser threads may draw text at the same time.

  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

private:
  Fonts() = default;
  void Load(const std::string& dir);
  void SetFont(cairo_t* cr, const display::TextFormat& format) const;
  double TextWidth(cairo_t* cr, const std::string& text, const display::TextFormat& format) const;
  struct Line {
    std::string text;
    double width;
  };
  std::vector<Line> LayOut(cairo_t* cr, const std::string& text, const display::TextFormat& format, double boxWidth,
                           bool wrap) const;
  /// The advance of each code point of `text` (a line), and in `starts` where each begins (one
  /// more: the end).
  std::vector<double> Advances(cairo_t* cr, const std::string& text, const display::TextFormat& format,
                               std::vector<std::size_t>& starts) const;

  struct Run {
    std::string text;
    bool fallback;
  };
  /// `text` cut into runs that Quicksand draws and runs it lacks glyphs for.
  std::vector<Run> Runs(const std::string& text) const;
  void SetRunFont(cairo_t* cr, const display::TextFormat& format, bool fallback) const;

  cairo_font_face_t* regularFace = nullptr;
  cairo_font_face_t* fallbackFace = nullptr;
  ::FT_FaceRec_* regularFt = nullptr;
  cairo_font_face_t* boldFace = nullptr;
  cairo_font_options_t* options = nullptr;
  cairo_surface_t* scratchSurface = nullptr;
  cairo_t* scratch = nullptr;
  std::string regularFile;
  std::string boldFile;
  std::string chineseFile;
  bool quicksand = false;
};

} // namespace render
