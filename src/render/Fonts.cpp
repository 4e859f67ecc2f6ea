#include "render/Fonts.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

namespace render {

namespace {

// The next code point of UTF-8 `s` at `i`, advancing `i`; a broken byte reads as itself.
char32_t NextCodePoint(const std::string& s, std::size_t& i)
{
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
  ++i;
  for (; extra > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --extra, ++i)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

// A system face that draws what the bundled one cannot (Chinese, full-width punctuation),
// as fontconfig picks it for Chinese text: whatever Chinese face the system has.
std::string FallbackFontPath()
{
  // A configuration of our own, destroyed after, so nothing of fontconfig outlives the call.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config)
    return {};
  std::string path;
  if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"))) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The best matches first: the first that really has Chinese (and the full-width question
    // mark of the quit question) is the one.
    if (FcFontSet* set = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
      for (int i = 0; i < set->nfont && path.empty(); ++i) {
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
            FcCharSetHasChar(charset, 0x9000) && FcCharSetHasChar(charset, 0xFF1F))
          path = reinterpret_cast<const char*>(file);
      }
      FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return path;
}

// Where a line without spaces may break: on either side of a wide (Chinese, Japanese, Korean)
// character, never inside a run of narrow ones, so an identifier such as com.quillet.game
// stays whole; and never before closing punctuation nor after opening punctuation.
bool Wide(char32_t cp)
{
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool ClosesText(char32_t cp)
{
  static constexpr char32_t closing[] = {U',', U'.', U':', U';', U'!', U'?', U')', U']', U'}', U'%',
                                         U'，', U'。', U'、', U'：', U'；', U'！', U'？', U'）', U'」', U'』',
                                         U'》', U'〉', U'】', U'…', U'ー'};
  return std::find(std::begin(closing), std::end(closing), cp) != std::end(closing);
}

bool OpensText(char32_t cp)
{
  static constexpr char32_t opening[] = {U'(', U'[', U'{', U'（', U'「', U'『', U'《', U'〈', U'【'};
  return std::find(std::begin(opening), std::end(opening), cp) != std::end(opening);
}

bool BreakBetween(char32_t before, char32_t after)
{
  return (Wide(before) || Wide(after)) && !ClosesText(after) && !OpensText(before);
}

// Text must lay out the same at 1× and at 3×, so metrics are never hinted.
constexpr double GUTTER = 2;
const cairo_user_data_key_t FT_FACE_KEY{};

FT_Library FreeType()
{
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0)
      platform::Log::Write("render", "FreeType could not start; using the system font");
    return lib;
  }();
  return library;
}

cairo_font_face_t* LoadFace(const std::string& path)
{
  FT_Library lib = FreeType();
  if (!lib || path.empty())
    return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    platform::Log::Format("render", "could not load font %s", path.c_str());
    return nullptr;
  }
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
  // The FreeType face must outlive every Cairo user of it.
  if (cairo_font_face_set_user_data(cf, &FT_FACE_KEY, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) !=
      CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cf);
    FT_Done_Face(face);
    return nullptr;
  }
  return cf;
}

std::string FindFont(const std::string& dir, const char* file)
{
  if (!dir.empty()) {
    std::string p = dir + "/" + file;
    if (FILE* f = std::fopen(p.c_str(), "rb")) {
      std::fclose(f);
      return p;
    }
    return {};
  }
  return platform::Paths::AssetPath(std::string("fonts/") + file);
}

std::unique_ptr<Fonts>& Instance()
{
  static std::unique_ptr<Fonts> fonts;
  return fonts;
}

std::vector<std::string> SplitLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::string line;
  for (char ch : text) {
    if (ch == '\n' || ch == '\r') {
      lines.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  lines.push_back(line);
  return lines;
}

} // namespace

bool Fonts::Install(const std::string& dir)
{
  std::unique_ptr<Fonts> fonts(new Fonts());
  fonts->Load(dir);
  const bool ok = fonts->Bundled();
  Instance() = std::move(fonts);
  display::TextField::SetMeasurer(
    [](const std::string& text, const display::TextFormat& format) { return Shared().Measure(text, format); });
  return ok;
}

Fonts& Fonts::Shared()
{
  if (!Instance())
    Install();
  return *Instance();
}

Fonts::~Fonts()
{
  if (scratch)
    cairo_destroy(scratch);
  if (scratchSurface)
    cairo_surface_destroy(scratchSurface);
  if (options)
    cairo_font_options_destroy(options);
  if (regularFace)
    cairo_font_face_destroy(regularFace);
  if (boldFace)
    cairo_font_face_destroy(boldFace);
  if (fallbackFace)
    cairo_font_face_destroy(fallbackFace);
}

void Fonts::Load(const std::string& dir)
{
  regularFace = LoadFace(FindFont(dir, "Quicksand-Medium.ttf"));
  boldFace = LoadFace(FindFont(dir, "Quicksand-Bold.ttf"));
  bundled = regularFace && boldFace;
  if (!bundled) {
    platform::Log::Write("render", "bundled font not found in assets/fonts; using the system sans font");
    // DejaVu ships with every Debian desktop; fontconfig is only the last resort.
    const std::string system = "/usr/share/fonts/truetype/dejavu/";
    if (!regularFace)
      regularFace = LoadFace(FindFont(system, "DejaVuSans.ttf"));
    if (!boldFace)
      boldFace = LoadFace(FindFont(system, "DejaVuSans-Bold.ttf"));
  }
  if (regularFace)
    regularFt = static_cast<FT_Face>(cairo_font_face_get_user_data(regularFace, &FT_FACE_KEY));
  const std::string fallbackPath = FallbackFontPath();
  if (!fallbackPath.empty())
    fallbackFace = LoadFace(fallbackPath);
  if (!regularFace)
    regularFace = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  if (!boldFace)
    boldFace = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);

  options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  scratchSurface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  scratch = cairo_create(scratchSurface);
}

void Fonts::SetFont(cairo_t* cr, const display::TextFormat& format) const
{
  cairo_set_font_face(cr, Face(format.bold));
  cairo_set_font_size(cr, std::max(format.size, 0.5));
  cairo_set_font_options(cr, options);
}

std::vector<Fonts::Run> Fonts::Runs(const std::string& text) const
{
  std::vector<Run> runs;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    const bool fallback = fallbackFace && regularFt && cp > 0x7F && FT_Get_Char_Index(regularFt, cp) == 0;
    if (runs.empty() || runs.back().fallback != fallback)
      runs.push_back({std::string(), fallback});
    runs.back().text.append(text, start, i - start);
  }
  return runs;
}

void Fonts::SetRunFont(cairo_t* cr, const display::TextFormat& format, bool fallback) const
{
  if (fallback) {
    cairo_set_font_face(cr, fallbackFace);
    cairo_set_font_size(cr, std::max(format.size, 0.5));
    cairo_set_font_options(cr, options);
  } else {
    SetFont(cr, format);
  }
}

double Fonts::TextWidth(cairo_t* cr, const std::string& text, const display::TextFormat& format) const
{
  if (text.empty())
    return 0;
  double width = 0;
  for (const Run& run : Runs(text)) {
    SetRunFont(cr, format, run.fallback);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, run.text.c_str(), &ext);
    width += ext.x_advance;
  }
  SetFont(cr, format);
  return width;
}

display::TextExtent Fonts::Measure(const std::string& text, const display::TextFormat& format) const
{
  SetFont(scratch, format);
  cairo_font_extents_t fe;
  cairo_font_extents(scratch, &fe);
  const std::vector<std::string> lines = SplitLines(text);
  double width = 0;
  for (const std::string& line : lines)
    width = std::max(width, TextWidth(scratch, line, format));
  return {width, (fe.ascent + fe.descent) * static_cast<double>(lines.size())};
}

std::vector<std::string> Fonts::Lines(const std::string& text, const display::TextFormat& format, double boxWidth,
                                      bool wrap) const
{
  return LayOut(scratch, text, format, boxWidth, wrap);
}

std::vector<std::string> Fonts::LayOut(cairo_t* cr, const std::string& text, const display::TextFormat& format,
                                       double boxWidth, bool wrap) const
{
  std::vector<std::string> paragraphs = SplitLines(text);
  if (!wrap)
    return paragraphs;
  const double room = std::max(boxWidth - 2 * GUTTER, 1.0);
  std::vector<std::string> lines;
  for (const std::string& para : paragraphs) {
    std::string line;
    std::size_t pos = 0;
    bool any = false;
    while (pos <= para.size()) {
      std::size_t end = para.find(' ', pos);
      if (end == std::string::npos)
        end = para.size();
      std::string word = para.substr(pos, end - pos);
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && TextWidth(cr, candidate, format) > room) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      // Text without spaces (Chinese) breaks where BreakBetween allows; a narrow run too long
      // for a line on its own breaks anywhere, as the last resort.
      while (TextWidth(cr, line, format) > room) {
        std::size_t cut = 0, anywhere = 0;
        char32_t previous = 0;
        for (std::size_t i = 0; i < line.size();) {
          std::size_t next = i;
          const char32_t cp = NextCodePoint(line, next);
          if (i > 0 && TextWidth(cr, line.substr(0, i), format) > room)
            break;
          if (i > 0 && BreakBetween(previous, cp))
            cut = i;
          if (i > 0)
            anywhere = i;
          previous = cp;
          i = next;
        }
        if (cut == 0)
          cut = anywhere;
        if (cut == 0 || cut >= line.size())
          break;
        lines.push_back(line.substr(0, cut));
        line = line.substr(cut);
      }
      any = true;
      pos = end + 1;
    }
    if (any)
      lines.push_back(line);
  }
  return lines;
}

void Fonts::Draw(cairo_t* cr, const display::TextField& field) const
{
  const display::TextFormat& format = field.Format();
  const std::string& text = field.Text();
  if (text.empty() || format.size <= 0)
    return;
  cairo_save(cr);
  const std::vector<std::string> lines = LayOut(cr, text, format, field.width, field.multiline);
  SetFont(cr, format);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double lineHeight = fe.ascent + fe.descent;

  cairo_new_path(cr);
  double baseline = GUTTER + fe.ascent;
  for (const std::string& line : lines) {
    const double w = TextWidth(cr, line, format);
    double x = GUTTER;
    if (format.align == display::TextFormat::Align::Center)
      x = (field.width - w) / 2;
    else if (format.align == display::TextFormat::Align::Right)
      x = field.width - GUTTER - w;
    cairo_move_to(cr, x, baseline);
    for (const Run& run : Runs(line)) {
      SetRunFont(cr, format, run.fallback);
      cairo_text_path(cr, run.text.c_str());
    }
    SetFont(cr, format);
    baseline += lineHeight;
  }
  if (format.outlineWidth > 0) {
    const std::uint32_t oc = format.outlineColor;
    cairo_set_source_rgb(cr, ((oc >> 16) & 255) / 255.0, ((oc >> 8) & 255) / 255.0, (oc & 255) / 255.0);
    cairo_set_line_width(cr, format.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
  }
  const std::uint32_t c = format.color;
  cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_restore(cr);
}

} // namespace render
