/*
 * Reads vectors, lists and colours from text, tests circles for overlap with flat and extended
 * shapes, and shifts colours in hue, saturation or value. Vector parsing takes the text in the
 * first brackets, splits it at commas and reads the pieces through TextParse. The colour shifts
 * convert to Hsv, change one field and convert back. The overlap test for two rectangles reuses
 * the one for a segment on each pair of matching corners.
 */
#include "framework/core/PrimitiveTypeExtensions.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "framework/core/TextParse.h"

namespace {

// The text captured by the first match of VectorRegex, or empty text. The
// leftmost match starts at the first "(" and ends at the first ")" after it
// (a later "(" could only match if that one did), so no regex engine is needed.
std::string Captured(std::string_view text) {
  std::size_t open = text.find('(');
  if (open == std::string_view::npos) return {};
  std::size_t close = text.find(')', open + 1);
  if (close == std::string_view::npos) return {};
  return std::string(text.substr(open + 1, close - open - 1));
}

std::vector<std::string_view> SplitComma(std::string_view s) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // Empty pieces are kept: "1,,2" gives three and empty text gives one, so the result is never
  // empty.
  for (;;) {
    std::size_t comma = s.find(',', start);
    pieces.push_back(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

// Parses pieces into components, stopping at the first that fails.
bool ParseComponents(std::string_view text, float* components, int count) {
  // The pieces are views into inner, which therefore has to outlive them.
  std::string inner = Captured(text);
  std::vector<std::string_view> pieces = SplitComma(inner);
  for (int i = 0; i < count; ++i) {
    // Too few pieces fail, while extra ones are ignored: "(1,2,3)" also reads as a two-part
    // vector.
    if (static_cast<std::size_t>(i) >= pieces.size()) return false;
    auto v = TextParse::TrySingle(pieces[static_cast<std::size_t>(i)]);
    if (!v) return false;
    components[i] = *v;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHtmlHex(std::string_view code, engine::Color& out) {
  std::size_t n = code.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  int digits[8];
  for (std::size_t i = 0; i < n; ++i)
    if ((digits[i] = HexDigit(code[i])) < 0) return false;
  // Alpha keeps this 1 in the forms of three and six digits.
  float c[4] = {0, 0, 0, 1};
  bool shortForm = n <= 4;
  std::size_t channels = shortForm ? n : n / 2;
  for (std::size_t k = 0; k < channels; ++k) {
    // A short digit stands for itself twice, d * 16 + d: "8" becomes 136 and "f" becomes 255.
    int byte = shortForm ? digits[k] * 17 : digits[2 * k] * 16 + digits[2 * k + 1];
    c[k] = static_cast<float>(byte) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// Rectangle edge setters that keep the opposite edge.
void SetXMin(engine::Rect& r, float v) {
  // The far edge must be read before x moves. With x 2 and width 5, moving the left edge to 1
  // gives width 6.
  float xMax = r.xMax();
  r.x = v;
  r.width = xMax - r.x;
}
void SetXMax(engine::Rect& r, float v) { r.width = v - r.x; }
void SetYMin(engine::Rect& r, float v) {
  float yMax = r.yMax();
  r.y = v;
  r.height = yMax - r.y;
}
void SetYMax(engine::Rect& r, float v) { r.height = v - r.y; }

engine::Rect WidenX(engine::Rect r, float radius) {
  SetXMin(r, r.xMin() - radius);
  SetXMax(r, r.xMax() + radius);
  return r;
}
engine::Rect WidenY(engine::Rect r, float radius) {
  SetYMin(r, r.yMin() - radius);
  SetYMax(r, r.yMax() + radius);
  return r;
}

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
engine::Vector3 Cross(engine::Vector3 a, engine::Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Hsv {
  float h, s, v;
};

Hsv ToHsv(const engine::Color& c) {
  float max = std::fmax(c.r, std::fmax(c.g, c.b));
  float min = std::fmin(c.r, std::fmin(c.g, c.b));
  float delta = max - min;
  // Grey keeps hue 0 and black also saturation 0, so neither divides by zero below.
  Hsv out{0, 0, max};
  if (max > 0) out.s = delta / max;
  if (delta > 0) {
    float h;
    if (max == c.r) h = (c.g - c.b) / delta;
    else if (max == c.g) h = (c.b - c.r) / delta + 2.0f;
    else h = (c.r - c.g) / delta + 4.0f;
    // h counts sixths of the colour circle, from -1 to 5. For (1, 0, 0.5) it is -0.5, which
    // becomes about -0.083 and wraps to 0.917.
    h /= 6.0f;
    if (h < 0) h += 1.0f;
    out.h = h;
  }
  return out;
}

engine::Color FromHsv(const Hsv& hsv) {
  float v = hsv.v, s = hsv.s;
  if (s == 0) return {v, v, v, 1};
  float h6 = hsv.h * 6.0f;
  float i = std::floor(h6);
  float f = h6 - i;
  // p is the lowest channel; as f goes from 0 to 1 within a sector, q falls from v to p and t
  // rises from p to v.
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  // The second fmod brings negative sectors into 0 to 5 as well: a hue of -0.25 has i = -2 and
  // lands in sector 4.
  int sector = static_cast<int>(std::fmod(std::fmod(i, 6.0f) + 6.0f, 6.0f));
  switch (sector) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

}  // namespace

bool PrimitiveTypeExtensions::TryParseVector2(std::string_view text, engine::Vector2& result) {
  result = {0, 0};
  float c[2] = {0, 0};
  bool ok = ParseComponents(text, c, 2);
  // Components read before a failure are kept: "(4,x)" returns false with (4, 0).
  result = {c[0], c[1]};
  return ok;
}

bool PrimitiveTypeExtensions::TryParseVector3(std::string_view text, engine::Vector3& result) {
  result = {0, 0, 0};
  float c[3] = {0, 0, 0};
  bool ok = ParseComponents(text, c, 3);
  result = {c[0], c[1], c[2]};
  return ok;
}

std::string PrimitiveTypeExtensions::ParseString(const std::vector<int>& arr) {
  std::string out;
  for (std::size_t i = 0; i < arr.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(arr[i]);
  }
  return out;
}

bool PrimitiveTypeExtensions::TryParseIntArray(std::string_view text, std::optional<std::vector<int>>& result) {
  // Filled only once every piece has parsed, so a failure leaves no partial list.
  result.reset();
  std::vector<int> values;
  for (std::string_view piece : SplitComma(text)) {
    auto v = TextParse::TryInt32(piece);
    if (!v) return false;
    values.push_back(*v);
  }
  result = std::move(values);
  return true;
}

bool PrimitiveTypeExtensions::TryParseStringArray(std::string_view text,
                                                  std::optional<std::vector<std::string>>& result) {
  std::vector<std::string> pieces;
  for (std::string_view piece : SplitComma(text)) pieces.emplace_back(piece);
  result = std::move(pieces);
  return true;
}

engine::Color PrimitiveTypeExtensions::ToColor(std::string_view code) {
  engine::Color c;
  // The code must come without a leading '#', which is no hex digit; "#fff" ends in the warning
  // and a fully transparent black.
  if (ParseHtmlHex(code, c)) return c;
  engine::Log::Warning("Unknown color code... " + std::string(code));
  return {0, 0, 0, 0};
}

bool PrimitiveTypeExtensions::CheckOverlap(const engine::Rect& rect, const engine::Vector2& point, float radius) {
  // The two widened rectangles and the corner circles together form a rectangle with rounded
  // corners. A point 3 beyond and 4 above a corner is 5 away, so a radius of 4.5 misses it.
  if (WidenX(rect, radius).Contains(point)) return true;
  if (WidenY(rect, radius).Contains(point)) return true;
  const engine::Vector2 corners[] = {
      {rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
  for (const auto& corner : corners)
    if (Length(point - corner) < radius) return true;
  return false;
}

bool PrimitiveTypeExtensions::CheckOverlap(const engine::Vector3& circle, float radius, const engine::Vector3& p1,
                                           const engine::Vector3& p2) {
  // The length of a × v over that of v is the distance from the centre to the endless line through
  // p1 and p2. The tests after it narrow the line down to the segment.
  engine::Vector3 v = p2 - p1;
  engine::Vector3 a = circle - p1;
  engine::Vector3 b = circle - p2;
  // With p1 = p2 this is 0 / 0, which rejects nothing.
  if (Length(Cross(a, v)) / Length(v) > radius) return false;
  if (Length(a) < radius) return true;
  // Opposite signs mean the centre projects between the ends: on a segment from 0 to 10 with the
  // centre at 4, the products are 40 and -60.
  if (Dot(a, v) * Dot(b, v) <= 0) return true;
  return Length(b) < radius;
}

bool PrimitiveTypeExtensions::CheckOverlap(const engine::Rect& rect1, const engine::Rect& rect2, float rectDistance,
                                           const engine::Vector2& point, float radius) {
  auto corners = [](const engine::Rect& r) {
    return std::array<engine::Vector2, 4>{engine::Vector2{r.xMin(), r.yMin()}, engine::Vector2{r.xMax(), r.yMin()},
                                          engine::Vector2{r.xMax(), r.yMax()}, engine::Vector2{r.xMin(), r.yMax()}};
  };
  // Both lists use the same corner order, so index i joins matching corners of rect1 at depth 0
  // and rect2 at rectDistance.
  auto near = corners(rect1);
  auto far = corners(rect2);
  engine::Vector3 centre{point.x, point.y, 0};
  for (std::size_t i = 0; i < 4; ++i) {
    if (CheckOverlap(centre, radius, engine::Vector3{near[i].x, near[i].y, 0},
                     engine::Vector3{far[i].x, far[i].y, rectDistance}))
      return true;
  }
  // The corners of rect1 need no circle test here, as each is an end of a segment tested above.
  if (WidenX(rect1, radius).Contains(point)) return true;
  if (WidenY(rect1, radius).Contains(point)) return true;
  return false;
}

int PrimitiveTypeExtensions::GetSum(const std::vector<int>& array) {
  // Unsigned addition wraps on overflow, where signed addition would be undefined.
  std::uint32_t sum = 0;
  for (int v : array) sum += static_cast<std::uint32_t>(v);
  return static_cast<int>(sum);
}

engine::Color PrimitiveTypeExtensions::HueShift(const engine::Color& color, float shift) {
  Hsv hsv = ToHsv(color);
  // The hue may leave the range 0 to 1; FromHsv wraps it, so 0.9 shifted by 0.2 equals 0.1.
  hsv.h += shift;
  return FromHsv(hsv);
}

engine::Color PrimitiveTypeExtensions::SaturationShift(const engine::Color& color, float shift) {
  Hsv hsv = ToHsv(color);
  hsv.s += shift;
  return FromHsv(hsv);
}

engine::Color PrimitiveTypeExtensions::ValueShift(const engine::Color& color, float shift) {
  Hsv hsv = ToHsv(color);
  // FromHsv scales every channel by v, so (1, 0.5, 0) shifted by -0.5 becomes (0.5, 0.25, 0).
  hsv.v += shift;
  return FromHsv(hsv);
}
