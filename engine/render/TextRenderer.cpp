/*
 * Lays out styled text and paints it into an RGBA texture with SDL_ttf. A layout is built in fixed
 * order: parsing splits the text into runs and pieces, measuring gives the pieces widths, and line
 * breaking groups them; each step reads what the one before stored. Lines refer to pieces, and
 * pieces to runs, by index, so those vectors must not be reordered afterwards. Measuring and
 * rendering share this path, works in pixels throughout, and divide by the scale only in what they
 * return.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/RichTextTag.h"
#include "engine/render/ColorOps.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct RunStyle {
  Color color;
  float size;  // units
  bool bold;
};

// The smallest unit line breaking moves: a word, one space, one CJK character with any closing
// punctuation joined on, or a newline marker. All of its text lies in one run, so one face
// measures and draws it.
struct Piece {
  std::string text;
  int run = 0;
  bool space = false;
  bool newline = false;
  bool cjk = false;
  float width = 0;  // pixels
};

struct Line {
  std::vector<int> pieces;
  float width = 0;  // without trailing spaces
  float ascent = 0;
  float descent = 0;
  float skip = 0;
};

// Decodes one UTF-8 code point at s[i], advancing i; bad bytes read as themselves.
std::uint32_t NextCodePoint(const std::string& s, size_t& i) {
  auto c = static_cast<unsigned char>(s[i]);
  // The lead byte's top bits tell how many bytes follow: 0xE3 >> 4 is 14, so two more are
  // expected.
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
  std::uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
  size_t start = i++;
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // A cut or broken sequence uses up its lead byte alone; the bytes after it are decoded
      // afresh on the next calls.
      i = start + 1;
      return c;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// Takes everything from 0x2E80 up, so emoji above 0x1F000 also break one by one. The range left
// out holds the variation selectors, which are no characters of their own.
bool IsCjk(std::uint32_t cp) { return cp >= 0x2E80 && !(cp >= 0xFE00 && cp <= 0xFE0F); }

// Characters that must not begin a line: they stay with the one before.
bool IsClosingPunctuation(std::uint32_t cp) {
  static const std::uint32_t list[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF09, 0x300D, 0x300F, 0x3011, 0xFF01,
                                       0xFF1F, 0x30FC, 0x3063, 0x30C3, 0x3083, 0x3085, 0x3087, 0x30E3, 0x30E5,
                                       0x30E7, 0x2026, 0xFF5E, 0x301C};
  return std::find(std::begin(list), std::end(list), cp) != std::end(list);
}

// Reads a tag at text[i] == '<'; true (and style changes applied) when it is one we know.
bool ReadTag(const std::string& text, size_t& i, std::vector<RunStyle>& stack, std::vector<int>& sizeDepth,
             std::vector<int>& colorDepth, std::vector<int>& boldDepth, float baseSize) {
  const std::optional<RichTextTag> tag = ReadRichTextTag(text, i);
  if (!tag) return false;
  // The stack only grows, even on closing tags, so the indices held in the depth lists stay valid.
  // Its last entry is the style in force.
  RunStyle cur = stack.back();
  std::vector<int>& depth = tag->kind == RichTextTag::Kind::Bold    ? boldDepth
                            : tag->kind == RichTextTag::Kind::Color ? colorDepth
                                                                    : sizeDepth;
  if (tag->closing) {
    // A closing tag with nothing open is refused with i unmoved, and the caller then reads the
    // bracket as plain text.
    if (depth.empty()) return false;
    // Undo only this kind of change: later styles keep their other settings.
    int at = depth.back();
    depth.pop_back();
    // The entry below the opening one holds the style from before that tag; it exists because the
    // base style sits at 0. With bold opened at 1 and a colour at 2, closing bold takes its
    // setting from entry 0 and keeps the colour from entry 2.
    RunStyle before = stack[static_cast<size_t>(at) - 1];
    RunStyle now = stack.back();
    if (&depth == &colorDepth) now.color = before.color;
    if (&depth == &sizeDepth) now.size = before.size;
    if (&depth == &boldDepth) now.bold = before.bold;
    stack.push_back(now);
  } else {
    const std::string& v = tag->value;
    switch (tag->kind) {
      case RichTextTag::Kind::Bold: cur.bold = true; break;
      case RichTextTag::Kind::Color:
        // A bad colour leaves before anything is pushed or i moves, so the tag shows up as text.
        if (!ParseHexColor(v.c_str(), v.size(), cur.color)) return false;
        break;
      case RichTextTag::Kind::Size: {
        const float n = std::strtof(v.c_str(), nullptr);
        // Percentages refer to the base size, not the enclosing one: 50% of a base of 24 is 12 at
        // any nesting.
        cur.size = v.back() == '%' ? baseSize * n / 100.0f : n;
        break;
      }
    }
    stack.push_back(cur);
    depth.push_back(static_cast<int>(stack.size()) - 1);
  }
  i += tag->length;
  return true;
}

struct Layout {
  std::vector<RunStyle> runs;
  std::vector<Piece> pieces;
  std::vector<Line> lines;
  float width = 0;   // pixels
  float height = 0;  // pixels
  bool ok = true;
};

// Rounds to whole pixels and never goes below one: size 13 at scale 1.5 is 19.5 and becomes 20.
int PixelSize(const RunStyle& r, float scale) { return std::max(1, static_cast<int>(std::lround(r.size * scale))); }

TTF_Font* FaceOf(FontLibrary& lib, const TextStyle& style, const RunStyle& r, float scale, int outline = 0) {
  return lib.Face(style.font, PixelSize(r, scale), r.bold, outline);
}

void Parse(const std::string& text, const TextStyle& style, Layout& out) {
  RunStyle base{style.color, style.fontSize,
                style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic};
  std::vector<RunStyle> stack{base};
  std::vector<int> sizeDepth, colorDepth, boldDepth;
  // The base style is always run 0, even for text that opens with a tag; line breaking relies on
  // it for lines without pieces.
  out.runs.push_back(base);
  int run = 0;
  auto currentRun = [&]() {
    const RunStyle& s = stack.back();
    const RunStyle& r = out.runs[static_cast<size_t>(run)];
    // Styles are compared only when a character arrives, so tags with no text between them leave
    // no run behind.
    if (!(s.color == r.color) || s.size != r.size || s.bold != r.bold) {
      out.runs.push_back(s);
      run = static_cast<int>(out.runs.size()) - 1;
    }
    return run;
  };
  size_t i = 0;
  while (i < text.size()) {
    if (style.richText && text[i] == '<' &&
        ReadTag(text, i, stack, sizeDepth, colorDepth, boldDepth, style.fontSize))
      continue;
    size_t start = i;
    std::uint32_t cp = NextCodePoint(text, i);
    std::string ch = text.substr(start, i - start);
    int r = currentRun();
    // Dropped, so a carriage return and line feed pair makes one line break.
    if (cp == '\r') continue;
    if (cp == '\n') {
      out.pieces.push_back({"", r, false, true, false, 0});
      continue;
    }
    bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
    bool cjk = !space && IsCjk(cp);
    Piece* last = out.pieces.empty() ? nullptr : &out.pieces.back();
    bool sameRun = last && last->run == r && !last->newline;
    // Joining the mark to the piece before keeps a wrap from falling between them. Across a style
    // change it must stand alone, since a piece has one run.
    if (cjk && IsClosingPunctuation(cp) && sameRun && !last->space) {
      last->text += ch;
    } else if (!space && !cjk && sameRun && !last->space && !last->cjk) {
      last->text += ch;  // the word goes on
    } else {
      // Each space and each CJK character starts a piece, as does the first letter of a word: two
      // words with one space between them make three pieces.
      out.pieces.push_back({ch, r, space, false, cjk, 0});
    }
  }
}

void Measure(FontLibrary& lib, const TextStyle& style, float scale, Layout& l) {
  for (Piece& p : l.pieces) {
    if (p.newline) continue;
    TTF_Font* f = FaceOf(lib, style, l.runs[static_cast<size_t>(p.run)], scale);
    // One missing face gives up the whole layout; Build reports it and the callers return an empty
    // result.
    if (!f) {
      l.ok = false;
      return;
    }
    int w = 0, h = 0;
    TTF_SizeUTF8(f, p.text.c_str(), &w, &h);
    p.width = static_cast<float>(w);
  }
}

// Fills lines greedily: each piece goes on the current line unless it would pass the wrap width,
// and then it opens the next one. Line heights follow in a second loop, once it is known which
// runs each line holds.
void BreakLines(FontLibrary& lib, const TextStyle& style, float scale, float wrapPx, Layout& l) {
  Line line;
  bool wrappedStart = false;
  auto finish = [&]() {
    float w = 0, trailingFrom = 0;
    for (int idx : line.pieces) {
      const Piece& p = l.pieces[static_cast<size_t>(idx)];
      w += p.width;
      // Remembers the width up to the last visible piece: 40, 5, 30, 5 with the fives as spaces
      // gives 75, not 80, so trailing spaces do not shift aligned text.
      if (!p.space) trailingFrom = w;
    }
    line.width = trailingFrom;
    l.lines.push_back(line);
    line = Line{};
  };
  for (size_t k = 0; k < l.pieces.size(); ++k) {
    const Piece& p = l.pieces[k];
    if (p.newline) {
      if (line.pieces.empty()) line.pieces.push_back(static_cast<int>(k));  // keeps the line's height
      finish();
      wrappedStart = false;
      continue;
    }
    // Spaces never cause a wrap; they hang over the edge. A piece too wide for any line is not
    // split: it gets a line to itself, as an empty line accepts anything.
    if (wrapPx > 0 && !p.space && !line.pieces.empty()) {
      float w = 0;
      for (int idx : line.pieces) w += l.pieces[static_cast<size_t>(idx)].width;
      if (w + p.width > wrapPx + 0.01f) {
        finish();
        wrappedStart = true;
      }
    }
    if (p.space && wrappedStart && line.pieces.empty()) continue;
    line.pieces.push_back(static_cast<int>(k));
  }
  // Closes the last line, which has no newline after it. Text that ends in a newline thus gains an
  // empty line.
  finish();
  // Line metrics from the faces of their runs.
  float total = 0;
  for (size_t n = 0; n < l.lines.size(); ++n) {
    Line& ln = l.lines[n];
    for (int idx : ln.pieces) {
      TTF_Font* f = FaceOf(lib, style, l.runs[static_cast<size_t>(l.pieces[static_cast<size_t>(idx)].run)], scale);
      if (!f) continue;
      ln.ascent = std::max(ln.ascent, static_cast<float>(TTF_FontAscent(f)));
      // SDL_ttf gives the descent as a negative number; it is kept here as a positive depth below
      // the baseline.
      ln.descent = std::max(ln.descent, static_cast<float>(-TTF_FontDescent(f)));
      ln.skip = std::max(ln.skip, static_cast<float>(TTF_FontLineSkip(f)));
    }
    // Such a line has no pieces to take a height from, so it borrows that of the base style.
    if (ln.skip == 0) {
      if (TTF_Font* f = FaceOf(lib, style, l.runs[0], scale)) {
        ln.ascent = static_cast<float>(TTF_FontAscent(f));
        ln.descent = static_cast<float>(-TTF_FontDescent(f));
        ln.skip = static_cast<float>(TTF_FontLineSkip(f));
      }
    }
    l.width = std::max(l.width, ln.width);
    // Line spacing applies between lines only; the last adds just its own height. Two lines with
    // skip 30, ascent 22 and descent 6 at spacing 1 come to 30 + 28 = 58.
    total += n + 1 < l.lines.size() ? ln.skip * style.lineSpacing : ln.ascent + ln.descent;
  }
  l.height = total;
}

bool Build(const std::string& text, const TextStyle& style, float wrapWidth, float scale, Layout& l) {
  FontLibrary& lib = FontLibrary::Get();
  if (scale <= 0) scale = 1;
  Parse(text, style, l);
  Measure(lib, style, scale, l);
  if (!l.ok) return false;
  // A wrap width of zero or less turns wrapping off.
  BreakLines(lib, style, scale, wrapWidth > 0 ? wrapWidth * scale : 0, l);
  return true;
}

// Source-over of a coverage mask in one colour onto straight-alpha RGBA.
void Composite(SDL_Surface* s, int dx, int dy, Color color, Texture& out) {
  // SDL_ttf returns null when it cannot render a text; that piece is then left out.
  if (!s) return;
  SDL_Surface* conv = s;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!conv) return;
  SDL_LockSurface(conv);
  int W = out.Width(), H = out.Height();
  auto& px = out.MutablePixels();
  float cr = std::clamp(color.r, 0.0f, 1.0f), cg = std::clamp(color.g, 0.0f, 1.0f), cb = std::clamp(color.b, 0.0f, 1.0f);
  float ca = std::clamp(color.a, 0.0f, 1.0f);
  for (int y = 0; y < conv->h; ++y) {
    int ty = dy + y;
    if (ty < 0 || ty >= H) continue;
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(conv->pixels) + y * conv->pitch);
    for (int x = 0; x < conv->w; ++x) {
      int tx = dx + x;
      if (tx < 0 || tx >= W) continue;
      // The glyphs are rendered in white, so only the mask's alpha matters; the colour comes from
      // the argument.
      float sa = static_cast<float>(row[x] >> 24) / 255.0f * ca;
      if (sa <= 0) continue;
      size_t i = (static_cast<size_t>(ty) * static_cast<size_t>(W) + static_cast<size_t>(tx)) * 4;
      float da = px[i + 3] / 255.0f;
      // As sa is above zero here, oa is too, and mix can divide by it. On a clear pixel da is 0,
      // so the colour goes in undimmed: full coverage at colour alpha 0.5 stores the plain colour
      // with alpha 128.
      float oa = sa + da * (1 - sa);
      auto mix = [&](float sc, std::uint8_t dc) {
        float v = (sc * sa + dc / 255.0f * da * (1 - sa)) / oa;
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
      };
      px[i] = mix(cr, px[i]);
      px[i + 1] = mix(cg, px[i + 1]);
      px[i + 2] = mix(cb, px[i + 2]);
      px[i + 3] = static_cast<std::uint8_t>(std::lround(oa * 255.0f));
    }
  }
  SDL_UnlockSurface(conv);
  // Only the converted copy is freed here; the surface passed in stays the caller's.
  if (conv != s) SDL_FreeSurface(conv);
}

}  // namespace

// The layout is made at the real pixel size and then scaled back, because glyph widths are whole
// pixels and do not grow evenly. Pass the same scale as for rendering, or lines may break
// elsewhere.
Vector2 TextRenderer::Measure(const std::string& text, const TextStyle& style, float wrapWidth, float pixelScale) {
  if (text.empty()) return {0, 0};
  Layout l;
  if (!Build(text, style, wrapWidth, pixelScale, l)) return {0, 0};
  float s = pixelScale > 0 ? pixelScale : 1;
  return {l.width / s, l.height / s};
}

TextImage TextRenderer::Render(const std::string& text, const TextStyle& style, float wrapWidth, float maxHeight,
                               float pixelScale, Texture& out) {
  float scale = pixelScale > 0 ? pixelScale : 1;
  Layout l;
  if (text.empty() || !Build(text, style, wrapWidth, scale, l)) {
    out.Resize(0, 0);
    return {};
  }
  // Lines that do not fit are left out, but never the first: the face's
  // line (ascent and descent, about 1.45 times the size for the CJK face) is
  // taller than its glyphs, and a box sized to the font would show nothing.
  if (maxHeight > 0) {
    float limit = maxHeight * scale + 0.5f, used = 0;
    size_t keep = 0;
    for (size_t n = 0; n < l.lines.size(); ++n) {
      float h = l.lines[n].ascent + l.lines[n].descent;
      if (n > 0 && used + h > limit) break;
      used += l.lines[n].skip * style.lineSpacing;
      keep = n + 1;
    }
    if (keep < l.lines.size()) {
      l.lines.resize(keep);
      // The width is taken again as well, since a dropped line may have been the widest and the
      // others are aligned within it.
      l.width = 0;
      l.height = 0;
      for (size_t n = 0; n < keep; ++n) {
        l.width = std::max(l.width, l.lines[n].width);
        l.height += n + 1 < keep ? l.lines[n].skip * style.lineSpacing : l.lines[n].ascent + l.lines[n].descent;
      }
    }
  }
  // Any outline asked for is at least one pixel wide, however small the scale.
  int o = style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * scale))) : 0;
  int W = static_cast<int>(std::ceil(l.width)) + 2 * o, H = static_cast<int>(std::ceil(l.height)) + 2 * o;
  // Text of spaces alone has width 0 and lands here: the texture is emptied, but the measured
  // height is still returned.
  if (l.lines.empty() || W <= 2 * o || H <= 2 * o) {
    out.Resize(0, 0);
    return {{l.width / scale, l.height / scale}, 0};
  }
  out.Resize(W, H);
  FontLibrary& lib = FontLibrary::Get();
  float ax = AnchorX(style.alignment);
  SDL_Color white{255, 255, 255, 255};
  // Pass 0 draws all outlines and pass 1 all fills, so the outline of one glyph cannot cover the
  // fill of its neighbour. Without an outline only pass 1 runs.
  for (int pass = o > 0 ? 0 : 1; pass < 2; ++pass) {
    float top = static_cast<float>(o);
    for (const Line& ln : l.lines) {
      // The anchor shares out the free width: a line of 60 in a text of 100 starts at 20 when ax
      // is 0.5.
      float x = static_cast<float>(o) + (l.width - ln.width) * ax;
      float baseline = top + ln.ascent;
      for (int idx : ln.pieces) {
        const Piece& p = l.pieces[static_cast<size_t>(idx)];
        if (p.newline) continue;
        const RunStyle& r = l.runs[static_cast<size_t>(p.run)];
        TTF_Font* f = FaceOf(lib, style, r, scale);
        if (f && !p.space) {
          int gx = static_cast<int>(std::lround(x));
          // A rendered piece has its baseline one ascent below its top edge, so subtracting the
          // face's own ascent puts runs of different sizes on a common baseline.
          int gy = static_cast<int>(std::lround(baseline)) - TTF_FontAscent(f);
          if (pass == 0) {
            if (TTF_Font* of = FaceOf(lib, style, r, scale, o)) {
              SDL_Surface* s = TTF_RenderUTF8_Blended(of, p.text.c_str(), white);
              // The outlined surface is larger by o on every side; moving it back by o centres it
              // behind the fill.
              Composite(s, gx - o, gy - o, style.outlineColor, out);
              SDL_FreeSurface(s);
            }
          } else {
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), white);
            Composite(s, gx, gy, r.color, out);
            SDL_FreeSurface(s);
          }
        }
        // Spaces advance the pen too, though nothing is drawn for them. The pen stays unrounded,
        // and only the drawing position is snapped to pixels.
        x += p.width;
      }
      top += ln.skip * style.lineSpacing;
    }
  }
  // The size leaves out the outline's margin, which is returned beside it, so the texture is
  // larger than the size by that margin on each side.
  return {{l.width / scale, l.height / scale}, static_cast<float>(o) / scale};
}

}  // namespace engine
