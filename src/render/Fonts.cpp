#include "render/Fonts.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <system_error>

namespace render {

namespace {

// The next code point of UTF-8 `s` at `i`, advancing `i`; a broken byte reads as itself.
char32_t NextCodePoint(const std::string& s, std::size_t& i)
{
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte tells how many continuation bytes follow, each adding six bits. For E4 B8 AD,
  // extra is 2 and cp goes from 4 to 0x138 to 0x4E2D.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
  // At least one byte is consumed per call, which is what makes the loops in Runs and LayOut end.
  ++i;
  // Stopping at the first byte that is no continuation keeps a cut-off sequence from swallowing
  // the character after it.
  for (; extra > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --extra, ++i)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

// A face to load: a file, and the face in it (a collection's member or a variable font's instance).
struct FaceFile {
  std::string path;
  int index = 0;
};

// Fontconfig, in a configuration of our own that is destroyed after the lookups, so nothing of
// fontconfig outlives them.
class FontConfig {
public:
  FontConfig() : config(FcInitLoadConfigAndFonts()) {}
  ~FontConfig()
  {
    if (config)
      FcConfigDestroy(config);
  }
  FontConfig(const FontConfig&) = delete;
  FontConfig& operator=(const FontConfig&) = delete;

  // The installed face that `pattern` lists ("Quicksand:weight=100") with exactly its weight
  // where it names one (a variable font's whole range does not count), first by file name so
  // the choice does not depend on the order fontconfig scanned its folders in.
  FaceFile Find(const char* pattern) const
  {
    FaceFile found;
    FcPattern* wanted = config ? FcNameParse(reinterpret_cast<const FcChar8*>(pattern)) : nullptr;
    if (!wanted)
      return found;
    double weight = -1;
    FcPatternGetDouble(wanted, FC_WEIGHT, 0, &weight);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_OUTLINE, nullptr);
    if (FcFontSet* set = objects ? FcFontList(config, wanted, objects) : nullptr) {
      for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        FcChar8* file = nullptr;
        FcBool outline = FcFalse;
        double w = -1;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline)
          continue;
        if (weight >= 0 && (FcPatternGetDouble(font, FC_WEIGHT, 0, &w) != FcResultMatch || w != weight))
          continue;
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        const std::string path = reinterpret_cast<const char*>(file);
        if (found.path.empty() || path < found.path || (path == found.path && index < found.index))
          found = {path, index};
      }
      FcFontSetDestroy(set);
    }
    if (objects)
      FcObjectSetDestroy(objects);
    FcPatternDestroy(wanted);
    return found;
  }

  // Whatever fontconfig would draw `pattern` with ("sans-serif:bold"): some face, if there is any.
  FaceFile Match(const char* pattern) const
  {
    FaceFile found;
    FcPattern* wanted = config ? FcNameParse(reinterpret_cast<const FcChar8*>(pattern)) : nullptr;
    if (!wanted)
      return found;
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        found.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    return found;
  }

private:
  FcConfig* config;
};

// Quicksand as a system package has it: Debian's fonts-quicksand names its medium face a family
// of its own, newer releases give one family with every weight.
FaceFile SystemQuicksand(const FontConfig& fc, bool bold)
{
  if (bold)
    return fc.Find("Quicksand:weight=bold");
  FaceFile face = fc.Find("Quicksand:weight=medium");
  return face.path.empty() ? fc.Find("Quicksand Medium:weight=medium") : face;
}

// A face for what Quicksand cannot draw (Chinese, full-width punctuation): the font that the
// Debian package depends on first (fonts-droid-fallback, or its alternatives), so the game looks
// the same wherever it is installed, else any face fontconfig knows to cover Chinese.
FaceFile ChineseFace(const FontConfig& fc)
{
  for (const char* pattern : {"Droid Sans Fallback", "Noto Sans CJK SC:weight=regular", "WenQuanYi Micro Hei",
                              ":lang=zh-cn:weight=regular", ":lang=zh-cn"})
    if (FaceFile face = fc.Find(pattern); !face.path.empty())
      return face;
  return {};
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
// Cairo tells user data apart by the key's address. LoadFace stores the FreeType face under it and
// Load fetches it again.
const cairo_user_data_key_t FT_FACE_KEY{};

FT_Library FreeType()
{
  // Initialised once; if that fails the null stays, and every LoadFace then returns null.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0)
      platform::Log::Write("render", "FreeType could not start; using the system font");
    return lib;
  }();
  return library;
}

cairo_font_face_t* LoadFace(const FaceFile& file)
{
  FT_Library lib = FreeType();
  if (!lib || file.path.empty())
    return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.path.c_str(), file.index, &face) != 0) {
    platform::Log::Format("render", "could not load font %s", file.path.c_str());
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

// The copy of Quicksand that comes with the game's assets (for systems without the font), or the
// one in `dir` when a folder is given.
FaceFile AssetQuicksand(const std::string& dir, const char* file)
{
  if (dir.empty())
    return {platform::Paths::AssetPath(std::string("fonts/") + file)};
  std::error_code ec;
  const std::string path = dir + "/" + file;
  return std::filesystem::is_regular_file(path, ec) ? FaceFile{path} : FaceFile{};
}

std::unique_ptr<Fonts>& Instance()
{
  static std::unique_ptr<Fonts> fonts;
  return fonts;
}

// Code points drawn over the letter before them or not at all (combining marks, zero-width
// spaces and joiners, variation selectors) in the scripts the game's texts come in.
bool IsMark(char32_t cp)
{
  static constexpr std::pair<char32_t, char32_t> MARKS[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05C7}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06ED}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x2060, 0x206F}, {0x20D0, 0x20FF}, {0x302A, 0x302F}, {0x3099, 0x309A}, {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0000, 0xE01EF}};
  for (const auto& [first, last] : MARKS)
    if (cp >= first && cp <= last)
      return true;
  return false;
}

// Gives at least one line, even for empty text, and keeps blank ones: "a\n\nb" becomes "a", "" and
// "b".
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
  const bool ok = fonts->HasQuicksand();
  Instance() = std::move(fonts);
  display::TextField::SetMeasurer(
    [](const std::string& text, const display::TextFormat& format) { return Shared().Measure(text, format); });
  return ok;
}

// The check takes no lock, so the first call must be over before several threads draw text;
// Rasterizer::DrawChunked sees to that.
Fonts& Fonts::Shared()
{
  if (!Instance())
    Install();
  return *Instance();
}

// regularFt is not released here, since it belongs to regularFace.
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
  const FontConfig fc;
  // A folder given is the one place to look; otherwise the system's Quicksand comes first.
  FaceFile regular = dir.empty() ? SystemQuicksand(fc, false) : FaceFile{};
  FaceFile bold = dir.empty() ? SystemQuicksand(fc, true) : FaceFile{};
  if (regular.path.empty())
    regular = AssetQuicksand(dir, "Quicksand-Medium.ttf");
  if (bold.path.empty())
    bold = AssetQuicksand(dir, "Quicksand-Bold.ttf");
  regularFace = LoadFace(regular);
  boldFace = LoadFace(bold);
  quicksand = regularFace && boldFace;
  if (!quicksand) {
    if (dir.empty())
      platform::Log::Write("render", "the game's font, Quicksand, is not installed (on Debian: the package "
                                     "fonts-quicksand); drawing text with the system's sans-serif font");
    else
      platform::Log::Format("render", "Quicksand not found in %s; drawing text with the system's sans-serif font",
                            dir.c_str());
    if (!regularFace)
      regularFace = LoadFace(regular = fc.Match("sans-serif:weight=medium"));
    if (!boldFace)
      boldFace = LoadFace(bold = fc.Match("sans-serif:weight=bold"));
  }
  regularFile = regularFace ? regular.path : std::string();
  boldFile = boldFace ? bold.path : std::string();
  if (regularFace)
    regularFt = static_cast<FT_Face>(cairo_font_face_get_user_data(regularFace, &FT_FACE_KEY));
  const FaceFile chinese = ChineseFace(fc);
  fallbackFace = LoadFace(chinese);
  if (fallbackFace)
    chineseFile = chinese.path;
  else
    platform::Log::Write("render", "no font with Chinese characters is installed (on Debian: the package "
                                   "fonts-droid-fallback or fonts-noto-cjk); Chinese text cannot be drawn");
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
  // The floor keeps a zero or negative size away from Cairo, so Measure still gets usable metrics.
  cairo_set_font_size(cr, std::max(format.size, 0.5));
  cairo_set_font_options(cr, options);
}

// If the regular face lacks 中, "A中B" gives three runs, the middle one marked fallback. Bytes are
// copied unchanged, so the runs joined together are the text again.
std::vector<Fonts::Run> Fonts::Runs(const std::string& text) const
{
  std::vector<Run> runs;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    // ASCII skips the lookup and stays with the main face. Bold text is judged by the regular
    // face's glyphs too.
    const bool fallback = fallbackFace && regularFt && cp > 0x7F && FT_Get_Char_Index(regularFt, cp) == 0;
    if (runs.empty() || runs.back().fallback != fallback)
      runs.push_back({std::string(), fallback});
    runs.back().text.append(text, start, i - start);
  }
  return runs;
}

// There is one fallback face, so `bold` makes no difference to a fallback run.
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
    // The advance, unlike the ink width, counts spaces at the ends and is where the next run
    // starts.
    width += ext.x_advance;
  }
  // The last run may have left the fallback face set; callers get the format's own face back.
  SetFont(cr, format);
  return width;
}

std::string Fonts::Budget(const std::string& text)
{
  std::string out;
  out.reserve(std::min(text.size(), MAX_CODE_POINTS * 4));
  std::size_t codePoints = 0, lines = 1;
  int marks = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    if (cp == '\n' || cp == '\r') {
      if (++lines > MAX_LINES)
        return out;
    } else if (IsMark(cp)) {
      // A stack of marks on one letter costs a glyph each and shows as a smudge.
      if (++marks > MAX_MARKS)
        continue;
    } else {
      marks = 0;
    }
    if (++codePoints > MAX_CODE_POINTS)
      return out + "\xE2\x80\xA6";
    out.append(text, start, i - start);
  }
  return out;
}

display::TextExtent Fonts::Measure(const std::string& text, const display::TextFormat& format) const
{
  SetFont(scratch, format);
  cairo_font_extents_t fe;
  cairo_font_extents(scratch, &fe);
  const std::vector<std::string> lines = SplitLines(Budget(text));
  double width = 0;
  for (const std::string& line : lines)
    width = std::max(width, TextWidth(scratch, line, format));
  return {width, (fe.ascent + fe.descent) * static_cast<double>(lines.size())};
}

std::vector<std::string> Fonts::Lines(const std::string& text, const display::TextFormat& format, double boxWidth,
                                      bool wrap) const
{
  std::vector<std::string> lines;
  for (Line& line : LayOut(scratch, Budget(text), format, boxWidth, wrap))
    lines.push_back(std::move(line.text));
  return lines;
}

std::vector<double> Fonts::Advances(cairo_t* cr, const std::string& text, const display::TextFormat& format,
                                    std::vector<std::size_t>& starts) const
{
  std::vector<double> advances;
  starts.clear();
  bool face = false, fallbackSet = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    const bool fallback = fallbackFace && regularFt && cp > 0x7F && FT_Get_Char_Index(regularFt, cp) == 0;
    if (!face || fallback != fallbackSet)
      SetRunFont(cr, format, fallback);
    face = true;
    fallbackSet = fallback;
    const std::string one = text.substr(start, i - start);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, one.c_str(), &ext);
    starts.push_back(start);
    advances.push_back(ext.x_advance);
  }
  starts.push_back(text.size());
  SetFont(cr, format);
  return advances;
}

// Breaks at spaces, and inside a word only when the word alone is wider than the box. Every
// code point is measured once, so a long text costs its length, not its length squared.
std::vector<Fonts::Line> Fonts::LayOut(cairo_t* cr, const std::string& text, const display::TextFormat& format,
                                       double boxWidth, bool wrap) const
{
  std::vector<Line> lines;
  const double room = std::max(boxWidth - 2 * GUTTER, 1.0);
  std::vector<std::size_t> starts;
  for (const std::string& para : SplitLines(text)) {
    const std::vector<double> advances = Advances(cr, para, format, starts);
    // widthTo[k]: the width of the first k code points.
    std::vector<double> widthTo(advances.size() + 1, 0.0);
    for (std::size_t k = 0; k < advances.size(); ++k)
      widthTo[k + 1] = widthTo[k] + advances[k];
    auto width = [&](std::size_t from, std::size_t to) { return widthTo[to] - widthTo[from]; };
    auto push = [&](std::size_t from, std::size_t to) {
      lines.push_back({para.substr(starts[from], starts[to] - starts[from]), width(from, to)});
    };
    if (!wrap) {
      push(0, advances.size());
      continue;
    }
    // The line so far is code points [lineFrom, lineTo); words are separated by single spaces.
    std::size_t lineFrom = 0, lineTo = 0;
    bool lineEmpty = true;
    std::size_t pos = 0;
    const std::size_t count = advances.size();
    while (pos <= count && lines.size() < MAX_LINES) {
      std::size_t end = pos;
      while (end < count && para[starts[end]] != ' ')
        ++end;
      if (!lineEmpty && width(lineFrom, end) > room) {
        push(lineFrom, lineTo);
        lineFrom = pos;
      } else if (lineEmpty) {
        lineFrom = pos;
      }
      lineTo = end;
      lineEmpty = lineFrom == lineTo;
      // Text without spaces (Chinese) breaks where BreakBetween allows; a narrow run too long
      // for a line on its own breaks anywhere, as the last resort.
      while (width(lineFrom, lineTo) > room && lines.size() < MAX_LINES) {
        std::size_t anywhere = lineFrom + 1;
        while (anywhere < lineTo && width(lineFrom, anywhere + 1) <= room)
          ++anywhere;
        if (anywhere >= lineTo)
          break;
        const auto codePoint = [&](std::size_t k) {
          std::size_t at = starts[k];
          return NextCodePoint(para, at);
        };
        std::size_t cut = anywhere;
        while (cut > lineFrom + 1 && !BreakBetween(codePoint(cut - 1), codePoint(cut)))
          --cut;
        if (!BreakBetween(codePoint(cut - 1), codePoint(cut)))
          cut = anywhere;
        push(lineFrom, cut);
        lineFrom = cut;
      }
      pos = end + 1;
    }
    if (lines.size() < MAX_LINES)
      push(lineFrom, lineTo);
  }
  if (lines.size() > MAX_LINES)
    lines.resize(MAX_LINES);
  return lines;
}

void Fonts::Draw(cairo_t* cr, const display::TextField& field) const
{
  const display::TextFormat& format = field.Format();
  const std::string& text = field.Text();
  if (text.empty() || format.size <= 0)
    return;
  cairo_save(cr);
  std::vector<Line> lines = LayOut(cr, Budget(text), format, field.width, field.multiline);
  SetFont(cr, format);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double lineHeight = fe.ascent + fe.descent;
  // A wrapped text in a box of fixed size shows the lines that fit, the last one ending in an
  // ellipsis when there were more, instead of running out over what lies below.
  if (field.multiline && !field.autoSize && lineHeight > 0) {
    const auto fit = static_cast<std::size_t>(std::max(1.0, std::floor((field.height - GUTTER) / lineHeight + 1e-6)));
    if (lines.size() > fit) {
      lines.resize(fit);
      Line& last = lines.back();
      const double room = std::max(field.width - 2 * GUTTER, 1.0);
      std::string kept = last.text;
      while (!kept.empty() && TextWidth(cr, kept + "\xE2\x80\xA6", format) > room) {
        std::size_t end = kept.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80)
          --end;
        kept.resize(end);
      }
      while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
      last.text = kept + "\xE2\x80\xA6";
      last.width = TextWidth(cr, last.text, format);
    }
  }

  cairo_new_path(cr);
  double baseline = GUTTER + fe.ascent;
  for (const Line& line : lines) {
    const double w = line.width;
    double x = GUTTER;
    if (format.align == display::TextFormat::Align::Center)
      x = (field.width - w) / 2;
    else if (format.align == display::TextFormat::Align::Right)
      x = field.width - GUTTER - w;
    cairo_move_to(cr, x, baseline);
    for (const Run& run : Runs(line.text)) {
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
