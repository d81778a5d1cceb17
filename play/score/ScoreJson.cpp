/*
 * Turns chart text into the model and back, for the play form and the authoring form, with kEdit
 * choosing between them at compile time. For reading, the parser calls SaxReader, whose stack of
 * frames follows the open objects and lists while scalars go straight into the chart. KeyNode
 * decides what a key may hold, SetField stores it, and CheckWhole tests the rules that need the
 * complete chart. For writing, ScoreWriter fixes the key order and Writer handles commas,
 * indentation and number forms. A new scalar field needs matching changes in IsScalarKey, SetField
 * and ScoreWriter.
 */
#include "play/score/ScoreJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/JsonRead.h"
#include "play/score/edit/ScoreBase.h"
#include "play/score/raw/ScoreBase.h"

namespace Score {

namespace {

using nlohmann::json;
using eAnimType = Raw::Flick::eAnimType;

// ---------------------------------------------------------------- reading

// The model's types of each form.
template <bool kEdit>
struct Forms;
// Each event type here must be the element type of the matching list in Score, because Append
// casts an untyped list pointer back to a vector of that type.
template <>
struct Forms<false> {
  using Score = Raw::ScoreBase;
  using Speed = Raw::Speed;
  using Rhythm = Raw::Rhythm;
  using Tap = Raw::Tap;
  using Flick = Raw::Flick;
  using Slide = Raw::Slide;
  using Vertex = Raw::SlideVertex;
  using Judge = Raw::Base;
  using MeasureLine = Raw::MeasureLine;
  using BackGround = Raw::BackGround;
};
template <>
struct Forms<true> {
  using Score = Edit::ScoreBase;
  using Speed = Edit::Speed;
  using Rhythm = Edit::Rhythm;
  using Tap = Edit::Tap;
  using Flick = Edit::Flick;
  using Slide = Edit::Slide;
  using Vertex = Edit::SlideVertex;
  using Judge = Edit::Base;
  using MeasureLine = Edit::MeasureLine;
  using BackGround = Edit::BackGround;
};

// What an object or array holds.
enum class Node { Root, Header, Counts, Speed, Rhythm, Tap, Flick, Direction, Slide, Vertex, Judge, MeasureLine, BackGround };

// One scalar as the parser reports it.
struct Scalar {
  // Tells which field below holds the value; the others keep their defaults. The text is a view
  // into the parser's string, so a Scalar must not outlive the callback that made it.
  enum Kind { Null, Bool, Integer, Unsigned, Float, String } kind;
  explicit Scalar(Kind k) : kind(k) {}
  long long integer = 0;
  unsigned long long unsignedInteger = 0;
  double number = 0;
  bool boolean = false;
  std::string_view text;  // the number as written, or the string

  std::string Shown() const {
    switch (kind) {
      case Null: return "null";
      case Bool: return boolean ? "true" : "false";
      case Integer: return std::to_string(integer);
      case Unsigned: return std::to_string(unsignedInteger);
      // Quotes the number as the chart has it, so 1.50 is not reported as 1.500000.
      case Float: return std::string(text);
      case String: return "\"" + std::string(text) + "\"";
    }
    return "";
  }
};

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Reads a chart straight from the parser's events into the model, keeping the
// path of the value being read for the error. Unknown keys are skipped with
// all they hold; a known key with a wrong kind of value is an error.
template <bool kEdit>
class SaxReader {
  using F = Forms<kEdit>;

 public:
  explicit SaxReader(typename F::Score& score) : score_(score) {}

  // The callbacks answer true to let the parse go on. Errors leave by exception, so none of them
  // answers false.
  bool null() { return Value(Scalar(Scalar::Null)); }
  bool boolean(bool b) {
    Scalar v{Scalar::Bool};
    v.boolean = b;
    return Value(v);
  }
  bool number_integer(json::number_integer_t n) {
    Scalar v{Scalar::Integer};
    v.integer = n;
    return Value(v);
  }
  // The parser reports whole numbers without a minus sign here and negative ones as signed
  // integers, hence the two kinds.
  bool number_unsigned(json::number_unsigned_t n) {
    Scalar v{Scalar::Unsigned};
    v.unsignedInteger = n;
    return Value(v);
  }
  bool number_float(json::number_float_t n, const json::string_t& text) {
    Scalar v{Scalar::Float};
    v.number = n;
    v.text = text;
    return Value(v);
  }
  bool string(json::string_t& text) {
    Scalar v{Scalar::String};
    v.text = text;
    return Value(v);
  }
  // JSON text has no binary values, but the parser's interface requires the callback.
  bool binary(json::binary_t&) { return Value(Scalar(Scalar::Null)); }

  bool start_object(std::size_t) {
    // Depth is counted so that the matching close ends the skip. For an unknown key holding {"a":
    // [1]}, the object sets 1, the array raises it to 2, and the two closing brackets bring it
    // back to 0.
    if (skip_) return ++skip_, true;
    if (stack_.empty()) {
      if (done_) Fail("", "a chart is one JSON object");
      stack_.push_back(Frame(Node::Root, false, &score_));
      return true;
    }
    // The push_back calls below may move the stack, so this reference must not be used after them.
    Frame& top = stack_.back();
    if (top.isArray) {
      // Advanced before the element is opened, so that error paths and size limits see its own
      // position; from -1 the first element becomes 0.
      ++top.index;
      OpenEvent(top);
      return true;
    }
    switch (KeyNode(top)) {
      case Expect::Header: stack_.push_back(Frame(Node::Header, false, &score_.Header)); break;
      // The nested object has no model object of its own: its frame points at the flick, and
      // SetField stores "Value" in the flick's Direction.
      case Expect::Direction: stack_.push_back(Frame(Node::Direction, false, top.target)); break;
      case Expect::Unknown: skip_ = 1; break;
      default: FailKind(top);
    }
    return true;
  }

  bool end_object() {
    if (skip_) return --skip_, true;
    // Copied, not referenced, because the frame is still consulted after it is popped.
    Frame top = stack_.back();
    if (top.node == Node::Slide) {
      auto& slide = *static_cast<typename F::Slide*>(top.target);
      // PathBelowTop leaves out the slide's own frame and with it the last key read there, so the
      // message names "SlideList[2]._vertexList" even if "_judgeList" came last.
      if (slide.VertexList().empty()) Fail(PathBelowTop() + "._vertexList", "a slide needs at least one vertex");
      // Linked when the slide closes, once its final vertex list is known; a repeated key may have
      // replaced earlier vertices. The slide is held by a shared pointer, so its address stays the
      // same when SlideList grows.
      for (auto& v : slide.VertexList()) v->Root(&slide);
    }
    stack_.pop_back();
    if (top.node == Node::Root) {
      // Keys may come in any order, so rules across lists wait until the root object closes.
      CheckWhole();
      done_ = true;
    }
    return true;
  }

  bool start_array(std::size_t) {
    if (skip_) return ++skip_, true;
    if (stack_.empty()) Fail("", "a chart is a JSON object");
    Frame& top = stack_.back();
    if (top.isArray) {
      ++top.index;
      Fail(Path(), top.node == Node::Counts ? "expected a count" : "expected an object");
    }
    Expect e = KeyNode(top);
    if (e == Expect::Unknown) {
      skip_ = 1;
      return true;
    }
    if (e == Expect::Counts) {
      // Collected in a new array and handed to the header at the end, so an array that a copied
      // header shares is never written into.
      counts_ = std::make_shared<std::vector<int>>();
      stack_.push_back(Frame(Node::Counts, true, nullptr));
      return true;
    }
    if (e != Expect::List) FailKind(top);
    Node element = ListElement(top);
    void* list = ClearList(top, element);
    if (!list) {  // a former key after the current one: the current one stands
      skip_ = 1;
      return true;
    }
    // A list and its elements carry the same node; isArray tells them apart.
    stack_.push_back(Frame(element, true, list));
    return true;
  }

  bool end_array() {
    if (skip_) return --skip_, true;
    Frame top = stack_.back();
    stack_.pop_back();
    if (top.node == Node::Counts) {
      // Value already refuses a fourth entry, so this catches arrays that are too short. With the
      // array's frame popped, Path() names the header key without an index.
      if (counts_->size() != 3) Fail(Path(), "expected an array of 3 counts (tap, slide, flick)");
      // The header frame is on top again and still holds the key under which the array was opened.
      Frame& header = stack_.back();
      (header.key == "NoteCount" ? score_.Header.NoteCount : score_.Header.JudgeCount) = std::move(counts_);
    }
    return true;
  }

  bool key(json::string_t& k) {
    // During a skip the top frame is the object around the skipped value, so inner keys must not
    // replace its key.
    if (!skip_) stack_.back().key = k;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const json::exception& e) {
    throw ScoreFormatError("chart: not valid JSON: " + engine::ShortParserMessage(e.what()));
  }

 private:
  // One open object or array. An object frame uses key, the last one read; an array frame uses
  // index, which is -1 until its first element starts.
  struct Frame {
    Frame(Node n, bool array, void* t) : node(n), isArray(array), target(t) {}
    Node node;
    bool isArray;
    void* target;  // the object being filled, or the list
    std::string key;
    int index = -1;
    // Set when the list is read under its current key, "_vertexList" or "_judgeList"; the former
    // spelling does not set it.
    bool sawVertexList = false;
    bool sawJudgeList = false;
  };

  // The shape of value a key accepts. Unknown makes the caller ignore the value, while a mismatch
  // with one of the others is an error.
  enum class Expect { Scalar, Header, Counts, List, Direction, Unknown };

  [[noreturn]] void Fail(const std::string& where, const std::string& why) const {
    throw ScoreFormatError((where.empty() ? std::string("chart") : where) + ": " + why);
  }

  // The path to the value being read: keys joined by ".", array positions in brackets.
  std::string PathOf(size_t frames) const {
    // Walks from the root outwards. Frames with key "SlideList", index 2, key "_vertexList", index
    // 0 and key "_width" give "SlideList[2]._vertexList[0]._width".
    std::string path;
    for (size_t i = 0; i < frames; ++i) {
      const Frame& f = stack_[i];
      if (f.isArray) {
        // A list that has not reached its first element adds no brackets.
        if (f.index >= 0) path += "[" + std::to_string(f.index) + "]";
      } else if (!f.key.empty()) {
        path += (path.empty() ? "" : ".") + f.key;
      }
    }
    return path;
  }
  std::string Path() const { return PathOf(stack_.size()); }
  std::string PathBelowTop() const { return PathOf(stack_.size() - 1); }

  // Asks KeyNode again to say what the key wanted. Callers have ruled out unknown keys by then, so
  // the default case stands for scalars.
  [[noreturn]] void FailKind(const Frame& top) const {
    switch (KeyNode(top)) {
      case Expect::Header:
      case Expect::Direction: Fail(Path(), top.node == Node::Flick ? "expected an object {\"Value\": n}" : "expected an object");
      case Expect::Counts: Fail(Path(), "expected an array of 3 counts (tap, slide, flick)");
      case Expect::List: Fail(Path(), "expected an array");
      default: Fail(Path(), "expected a single value");
    }
  }

  // What the current key of an object frame holds.
  Expect KeyNode(const Frame& f) const {
    const std::string& k = f.key;
    switch (f.node) {
      case Node::Root:
        if (k == "Header") return Expect::Header;
        if (k == "SpeedList" || k == "RhythmList" || k == "TapList" || k == "FlickList" || k == "SlideList" ||
            k == "MeasureLineList" || k == "BackGroundList")
          return Expect::List;
        if (k == "LastJudgeSecond") return Expect::Scalar;
        return Expect::Unknown;
      case Node::Header:
        if (k == "NoteCount" || k == "JudgeCount") return Expect::Counts;
        if (k == "Length" || k == "AudioStartSecond" || k == "FirstMeasureSecond" || k == "AudioEndMarginSecond")
          return Expect::Scalar;
        return Expect::Unknown;
      case Node::Flick:
        if (k == "Direction") return Expect::Direction;
        break;
      case Node::Slide:
        if (k == "_vertexList" || k == "VertexList" || k == "_judgeList" || k == "JudgeList") return Expect::List;
        break;
      default: break;
    }
    // Flick and slide keys that are not nested values also end up here, along with the nodes that
    // hold nothing but scalars.
    return IsScalarKey(f.node, k) ? Expect::Scalar : Expect::Unknown;
  }

  static bool IsScalarKey(Node node, const std::string& k) {
    auto any = [&](std::initializer_list<const char*> keys) {
      for (const char* key : keys)
        if (k == key) return true;
      return false;
    };
    const bool lane = any({"_startPos", "_width", "_laneID"});
    // False in the play form, so there the authoring keys count as unknown and are skipped without
    // an error.
    const bool edit = kEdit && any({"_selected", "_layer"});
    switch (node) {
      case Node::Speed: return any({"_grid", "Magnification"}) || edit;
      case Node::Rhythm: return any({"_grid", "Bpm", "Denominator", "Molecule"}) || edit;
      case Node::Tap: return any({"_grid", "ObjectType"}) || lane || edit;
      case Node::Flick: return any({"_grid", "AnimType", "AnimGrid"}) || lane || edit;
      case Node::Slide: return k == "_grid" || edit || (kEdit && k == "IsDirty");
      // Agrees with the writer: an authoring vertex carries "_selected" but no "_layer", and a
      // judge point the reverse.
      case Node::Vertex: return any({"_grid", "ObjectType"}) || lane || (kEdit && k == "_selected");
      case Node::Judge: return k == "_grid" || (kEdit && k == "_layer");
      case Node::MeasureLine: return k == "_grid" || edit;
      case Node::BackGround: return any({"_grid", "Index", "TransitType", "TransitionGrid"}) || edit;
      case Node::Direction: return k == "Value";
      default: return false;
    }
  }

  Node ListElement(const Frame& f) const {
    const std::string& k = f.key;
    // Both spellings of a slide's list lead to the same element type; ClearList settles which one
    // wins.
    if (f.node == Node::Slide) return k == "_vertexList" || k == "VertexList" ? Node::Vertex : Node::Judge;
    if (k == "SpeedList") return Node::Speed;
    if (k == "RhythmList") return Node::Rhythm;
    if (k == "TapList") return Node::Tap;
    if (k == "FlickList") return Node::Flick;
    if (k == "SlideList") return Node::Slide;
    if (k == "MeasureLineList") return Node::MeasureLine;
    // KeyNode has let just the known list keys through, so BackGroundList is the one left.
    return Node::BackGround;
  }

  // Empties the list the key names and answers it; none for a former key
  // whose current key was read already.
  void* ClearList(Frame& f, Node element) {
    // Clearing makes a repeated key replace what was read before instead of adding to it.
    auto clear = [](auto& list) {
      list.clear();
      return static_cast<void*>(&list);
    };
    if (f.node == Node::Slide) {
      auto& slide = *static_cast<typename F::Slide*>(f.target);
      const bool former = f.key == "VertexList" || f.key == "JudgeList";
      bool& saw = element == Node::Vertex ? f.sawVertexList : f.sawJudgeList;
      // The current spelling wins in either order: "VertexList" after "_vertexList" is skipped,
      // and the other way round the later "_vertexList" clears what "VertexList" had filled.
      if (former && saw) return nullptr;
      if (!former) saw = true;
      return element == Node::Vertex ? clear(slide.VertexList()) : clear(slide.JudgeList());
    }
    switch (element) {
      case Node::Speed: return clear(score_.SpeedList);
      case Node::Rhythm: return clear(score_.RhythmList);
      case Node::Tap: return clear(score_.TapList);
      case Node::Flick: return clear(score_.FlickList);
      case Node::Slide: return clear(score_.SlideList);
      case Node::MeasureLine: return clear(score_.MeasureLineList);
      default: return clear(score_.BackGroundList);
    }
  }

  template <class T>
  T* Append(void* list) {
    // Valid only when T is the list's real element type. ClearList picked the list and OpenEvent
    // picks T from the same node, so the two switches must stay in step.
    auto& events = *static_cast<std::vector<std::shared_ptr<T>>*>(list);
    // The authoring vertex is built with a null root; end_object sets the root when the slide
    // closes.
    if constexpr (std::is_same_v<T, Edit::SlideVertex>)
      events.push_back(std::make_shared<T>(nullptr, false));
    else
      events.push_back(std::make_shared<T>());
    return events.back().get();
  }

  // Refuses a list grown past what any chart needs, before it is held whole.
  void CheckSize(const Frame& list) const {
    // The note limit is shared by taps, flicks and slides together. The test runs before the
    // append, so with a limit of 10 the tenth note passes with 9 held and the eleventh fails.
    const auto notes = score_.TapList.size() + score_.FlickList.size() + score_.SlideList.size();
    const auto& limits = ScoreJson::Limits;
    switch (list.node) {
      case Node::Tap:
      case Node::Flick:
      case Node::Slide:
        if (notes >= limits.Notes)
          Fail(PathBelowTop(), "more than the limit of " + std::to_string(limits.Notes) + " notes in a chart");
        break;
      case Node::Vertex:
        // The index is the zero-based position of the vertex about to be added, so it equals the
        // number already read in this list.
        if (static_cast<size_t>(list.index) >= limits.VerticesPerSlide)
          Fail(PathBelowTop(),
               "more than the limit of " + std::to_string(limits.VerticesPerSlide) + " vertices in one slide");
        break;
      case Node::Judge:
        if (static_cast<size_t>(list.index) >= limits.JudgePointsPerSlide)
          Fail(PathBelowTop(),
               "more than the limit of " + std::to_string(limits.JudgePointsPerSlide) + " judge points in one slide");
        break;
      default: break;
    }
  }

  void OpenEvent(Frame& list) {
    CheckSize(list);
    void* e = nullptr;
    switch (list.node) {
      case Node::Speed: e = Append<typename F::Speed>(list.target); break;
      case Node::Rhythm: e = Append<typename F::Rhythm>(list.target); break;
      case Node::Tap: e = Append<typename F::Tap>(list.target); break;
      case Node::Flick: e = Append<typename F::Flick>(list.target); break;
      case Node::Slide: e = Append<typename F::Slide>(list.target); break;
      case Node::Vertex: e = Append<typename F::Vertex>(list.target); break;
      case Node::Judge: e = Append<typename F::Judge>(list.target); break;
      case Node::MeasureLine: e = Append<typename F::MeasureLine>(list.target); break;
      case Node::BackGround: e = Append<typename F::BackGround>(list.target); break;
      // Reached by an object inside a count array.
      default: Fail(Path(), "expected a count");
    }
    // The new frame is built from list.node before the push; afterwards list may refer to storage
    // the stack has given up.
    stack_.push_back(Frame(list.node, false, e));
  }

  // ---- scalars

  bool Value(const Scalar& v) {
    if (skip_) return true;
    if (stack_.empty()) Fail("", "a chart is a JSON object");
    Frame& top = stack_.back();
    if (top.isArray) {
      ++top.index;
      if (top.node != Node::Counts) Fail(Path(), "expected an object");
      // Refused at the fourth entry, so an overlong array is not collected first. The path stops
      // at the header key, for the whole array is at fault.
      if (counts_->size() >= 3) Fail(PathBelowTop(), "expected an array of 3 counts (tap, slide, flick)");
      counts_->push_back(Int(v, 0, kIntMax));
      return true;
    }
    Expect e = KeyNode(top);
    // Nothing to skip for a scalar: it has no closing event to wait for.
    if (e == Expect::Unknown) return true;
    if (e != Expect::Scalar) FailKind(top);
    SetField(top, v);
    return true;
  }

  // Brings the three number forms into one long long and then tests the range once. Values too
  // large to convert are replaced by one just outside the range, which works because lo and hi are
  // int-sized and leave room for the extra step.
  int Int(const Scalar& v, long long lo, long long hi) const {
    long long n = 0;
    switch (v.kind) {
      case Scalar::Integer: n = v.integer; break;
      case Scalar::Unsigned:
        // For hi 2147483647, the value 18446744073709551615 becomes 2147483648 and fails the range
        // test; a plain cast would have turned it into -1.
        n = v.unsignedInteger > static_cast<unsigned long long>(hi) ? hi + 1 : static_cast<long long>(v.unsignedInteger);
        break;
      case Scalar::Float:
        // Whole numbers written as floats are accepted: 3.0 reads as 3, while 3.5 is refused.
        if (!std::isfinite(v.number) || v.number != std::floor(v.number))
          Fail(Path(), "expected a whole number, found " + v.Shown());
        // Converting a double outside the range of long long is undefined, so values beyond 1e18
        // are not cast.
        n = std::fabs(v.number) > 1e18 ? (v.number < 0 ? lo - 1 : hi + 1) : static_cast<long long>(v.number);
        break;
      default: Fail(Path(), "expected a whole number, found " + v.Shown());
    }
    // Shows the value from the text, not n, which may be a substitute from above.
    if (n < lo || n > hi) Fail(Path(), v.Shown() + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(n);
  }

  // Grids may be negative down to the same distance as they may be positive.
  int Grid(const Scalar& v) const { return Int(v, -ScoreJson::Limit, ScoreJson::Limit); }

  float Float(const Scalar& v) const {
    double d = 0;
    switch (v.kind) {
      case Scalar::Integer: d = static_cast<double>(v.integer); break;
      case Scalar::Unsigned: d = static_cast<double>(v.unsignedInteger); break;
      case Scalar::Float: d = v.number; break;
      default: Fail(Path(), "expected a number, found " + v.Shown());
    }
    // Rounded to single precision, as the shortest form of a float reads back;
    // from half a step above the largest float on, it would round to infinity.
    constexpr double kFloatEdge = 3.4028235677973366e38;
    // Negating the comparison makes NaN fail as well, which d >= kFloatEdge would let through.
    if (!(std::fabs(d) < kFloatEdge)) Fail(Path(), v.Shown() + " is no single-precision number");
    return static_cast<float>(d);
  }

  bool Bool(const Scalar& v) const {
    if (v.kind != Scalar::Bool) Fail(Path(), "expected true or false, found " + v.Shown());
    return v.boolean;
  }

  // Takes the two keys that authoring events share and answers whether the key was one of them. In
  // the play form the body reduces to false, so T needs no such members there.
  template <class T>
  bool EditField(T& e, const std::string& k, const Scalar& v) {
    if constexpr (kEdit) {
      if (k == "_selected") {
        e.Selected(Bool(v));
        return true;
      }
      if (k == "_layer") {
        e.Layer(Int(v, kIntMin, kIntMax));
        return true;
      }
    }
    return false;
  }

  // Answers false for a key that is not a lane field, which lets the callers go on to the
  // authoring fields. "_grid" is handled by the callers.
  bool LaneField(Raw::LaneBase& e, const std::string& k, const Scalar& v) {
    if (k == "_startPos") e.StartPos(Int(v, -ScoreJson::Limit, ScoreJson::Limit));
    else if (k == "_width") e.Width(Int(v, -ScoreJson::Limit, ScoreJson::Limit));
    else if (k == "_laneID") e.LaneID(ID::LaneID(Int(v, 0, 2)));
    else return false;
    return true;
  }

  // Stores a scalar that KeyNode has already accepted. Several branches end in a plain else that
  // takes whatever key is left, so a key added to IsScalarKey without a branch here would be
  // written to the wrong field or dropped.
  void SetField(Frame& f, const Scalar& v) {
    const std::string& k = f.key;
    switch (f.node) {
      // LastJudgeSecond is the root's one scalar key.
      case Node::Root: score_.LastJudgeSecond = Float(v); return;
      case Node::Header: {
        Header& h = score_.Header;
        float value = Float(v);
        if (k == "Length") h.Length = value;
        else if (k == "AudioStartSecond") h.AudioStartSecond = value;
        else if (k == "FirstMeasureSecond") h.FirstMeasureSecond = value;
        else h.AudioEndMarginSecond = value;
        return;
      }
      case Node::Speed: {
        auto& e = *static_cast<typename F::Speed*>(f.target);
        if (k == "_grid") e.Grid(Grid(v));
        else if (k == "Magnification") e.Magnification = Float(v);
        else EditField(e, k, v);
        return;
      }
      case Node::Rhythm: {
        auto& e = *static_cast<typename F::Rhythm*>(f.target);
        if (k == "_grid") e.Grid(Grid(v));
        else if (k == "Bpm") e.Bpm = Float(v);
        else if (k == "Denominator") e.Denominator = Int(v, kIntMin, kIntMax);
        else if (k == "Molecule") e.Molecule = Int(v, 1, 1024);
        else EditField(e, k, v);
        // Runs after each rhythm key, not just the tempo. The comparison is in single precision,
        // so the text 0.01 rounds to 0.01f and passes.
        if (!(e.Bpm >= 0.01f && e.Bpm <= 100000.0f)) Fail(Path(), "the tempo must lie within 0.01..100000 BPM");
        return;
      }
      case Node::Tap: {
        auto& e = *static_cast<typename F::Tap*>(f.target);
        if (k == "_grid") e.Grid(Grid(v));
        else if (k == "ObjectType") e.ObjectType = Int(v, 0, 2);
        else if (!LaneField(e, k, v)) EditField(e, k, v);
        return;
      }
      case Node::Flick: {
        auto& e = *static_cast<typename F::Flick*>(f.target);
        if (k == "_grid") e.Grid(Grid(v));
        else if (k == "AnimGrid") e.AnimGrid = Grid(v);
        else if (k == "AnimType") e.AnimType = AnimType(v);
        else if (!LaneField(e, k, v)) EditField(e, k, v);
        return;
      }
      case Node::Direction: {
        // The target is the flick that owns the direction, as set up in start_object.
        auto& e = *static_cast<typename F::Flick*>(f.target);
        e.Direction = ID::Direction4ID(Int(v, -1, 3));
        return;
      }
      case Node::Slide: {
        auto& e = *static_cast<typename F::Slide*>(f.target);
        if (k == "_grid") e.Grid(Grid(v));
        else if constexpr (kEdit) {
          if (k == "IsDirty") e.IsDirty = Bool(v);
          else EditField(e, k, v);
        }
        return;
      }
      case Node::Vertex: {
        auto& e = *static_cast<typename F::Vertex*>(f.target);
        if (k == "_grid") e.Grid(Grid(v));
        else if (k == "ObjectType") e.ObjectType = ID::SlideVertexID(Int(v, 0, ID::SlideVertexID::Count() - 1));
        else if (!LaneField(e, k, v)) {
          // The key left over is "_selected", which KeyNode accepts in the authoring form alone; a
          // play vertex has nothing further to store.
          if constexpr (kEdit) e.Selected(Bool(v));
        }
        return;
      }
      case Node::Judge: {
        auto& e = *static_cast<typename F::Judge*>(f.target);
        if (k == "_grid") e.Grid(Grid(v));
        else if constexpr (kEdit) e.Layer(Int(v, kIntMin, kIntMax));
        return;
      }
      case Node::MeasureLine: {
        auto& e = *static_cast<typename F::MeasureLine*>(f.target);
        if (k == "_grid") e.Grid(Grid(v));
        else EditField(e, k, v);
        return;
      }
      case Node::BackGround: {
        auto& e = *static_cast<typename F::BackGround*>(f.target);
        if (k == "_grid") e.Grid(Grid(v));
        else if (k == "Index") e.Index = Int(v, 0, kIntMax);
        else if (k == "TransitType") e.TransitType = static_cast<Raw::BackGround::eTransitType>(Int(v, 0, 1));
        else if (k == "TransitionGrid") e.TransitionGrid = Grid(v);
        else EditField(e, k, v);
        return;
      }
      default: return;
    }
  }

  // The range test comes first, then the gaps. In the authoring form 150 lies within 0..220 but is
  // none of the listed values, so it is refused by the second test; in the play form the range
  // 0..4 already decides.
  eAnimType AnimType(const Scalar& v) const {
    int anim = Int(v, 0, kEdit ? 220 : 4);
    bool known = anim <= 4;
    if constexpr (kEdit)
      known = known || anim == 100 || anim == 110 || anim == 120 || anim == 200 || anim == 210 || anim == 220;
    if (!known) Fail(Path(), std::to_string(anim) + " is no animation type");
    return static_cast<eAnimType>(anim);
  }

  void CheckWhole() const {
    const auto& rhythms = score_.RhythmList;
    // Equal grids are allowed; just a step backwards is refused. The rhythm searches take the
    // entry before the first later one, which needs ascending order.
    for (size_t i = 1; i < rhythms.size(); ++i)
      if (rhythms[i]->Grid() < rhythms[i - 1]->Grid())
        Fail("RhythmList[" + std::to_string(i) + "]",
             "grid " + std::to_string(rhythms[i]->Grid()) + " comes before the previous rhythm's grid " +
                 std::to_string(rhythms[i - 1]->Grid()) + "; rhythms must be in grid order");
    // An authoring chart may have neither a rhythm nor a speed yet.
    if constexpr (!kEdit) {
      if (rhythms.empty()) Fail("RhythmList", "a play chart needs at least one rhythm");
      if (score_.SpeedList.empty()) Fail("SpeedList", "a play chart needs at least one speed");
    }
  }

  typename F::Score& score_;
  // The open objects and lists from the root to the innermost. Targets that are events stay valid
  // while their lists grow, since the lists hold shared pointers and the events themselves do not
  // move.
  std::vector<Frame> stack_;
  int skip_ = 0;  // depth inside the value of an unknown key
  bool done_ = false;
  // The count array being read; end_array moves it into the header, leaving this null.
  std::shared_ptr<std::vector<int>> counts_;
};

template <bool kEdit>
void Read(std::string_view text, typename Forms<kEdit>::Score& score) {
  try {
    // Nesting is checked on the raw text before the parser sees it. The helper's own error type is
    // converted, so a caller has just ScoreFormatError to catch for bad text.
    engine::CheckJsonDepth(text);
  } catch (const engine::JsonReadError& e) {
    throw ScoreFormatError(std::string("chart: not valid JSON: ") + e.what());
  }
  SaxReader<kEdit> reader(score);
  // The result needs no test: the reader never asks to stop, and its parse_error throws.
  json::sax_parse(text.begin(), text.end(), &reader);
}

// ---------------------------------------------------------------- writing

// JSON text with keys in the order they are written.
class Writer {
 public:
  // The reservation is an estimate that spares regrowth, not a bound. For 1000 events on one line
  // it is 256 + 1000 * 96 = 96256 bytes.
  Writer(bool indented, size_t events) : indented_(indented) { text_.reserve(256 + events * (indented ? 160 : 96)); }

  void Begin(char bracket) {
    text_ += bracket;
    // One counter per open bracket: its value tells Next whether a comma is due, and the number of
    // counters gives the indentation depth.
    counts_.push_back(0);
  }
  void End(char bracket) {
    bool any = counts_.back() > 0;
    // Popped before the line break, so the closing bracket is indented one level less than its
    // contents. An empty list gets no break and stays "[]".
    counts_.pop_back();
    if (any) NewLine();
    text_ += bracket;
  }
  void Key(std::string_view key) {
    Next();
    text_ += '"';
    // Copied without escaping, so keys must be plain text with no quotes, backslashes or control
    // characters.
    text_ += key;
    text_ += indented_ ? "\": " : "\":";
  }
  // An array element starts.
  void Item() { Next(); }

  void Int(int value) { text_ += std::to_string(value); }
  void Float(float value) {
    // JSON has no infinity or NaN, and to_chars would write them as words that the parser refuses.
    if (!std::isfinite(value)) throw ScoreFormatError("chart: cannot write the number " + std::to_string(value));
    char buf[32];
    // Gives the shortest text that reads back as the same float, whatever the locale: 0.1f becomes
    // 0.1. A whole value such as 120.0f becomes 120, which the reader's Float accepts as an
    // integer.
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    text_.append(buf, end);
  }
  void Bool(bool value) { text_ += value ? "true" : "false"; }

  void Int(std::string_view key, int value) {
    Key(key);
    Int(value);
  }
  void Float(std::string_view key, float value) {
    Key(key);
    Float(value);
  }
  void Bool(std::string_view key, bool value) {
    Key(key);
    Bool(value);
  }

  // Moves the text out, so this is the last call on a writer.
  std::string Take() { return std::move(text_); }

 private:
  void Next() {
    // The comma goes before each element except the first, so none trails at the end.
    if (counts_.back()++ > 0) text_ += ',';
    NewLine();
  }
  void NewLine() {
    if (!indented_) return;
    text_ += '\n';
    text_.append(counts_.size() * 4, ' ');
  }

  bool indented_;
  std::string text_;
  std::vector<int> counts_;
};

// Walks a chart and names its fields in a fixed order; the authoring fields exist in the output
// just when kEdit is set. The Writer is borrowed and holds the finished text.
template <bool kEdit>
class ScoreWriter {
 public:
  explicit ScoreWriter(Writer& w) : w_(w) {}

  template <class TScore>
  void WriteRoot(const TScore& s) {
    w_.Begin('{');
    WriteHeader(s.Header);
    List("SpeedList", s.SpeedList, [&](const auto& e) {
      w_.Int("_grid", e.Grid());
      w_.Float("Magnification", e.Magnification);
      EditFields(e);
    });
    List("RhythmList", s.RhythmList, [&](const auto& e) {
      w_.Int("_grid", e.Grid());
      w_.Float("Bpm", e.Bpm);
      w_.Int("Denominator", e.Denominator);
      w_.Int("Molecule", e.Molecule);
      EditFields(e);
    });
    List("TapList", s.TapList, [&](const auto& e) {
      // Writes the grid too, so lane events have no separate "_grid" line here.
      LaneFields(e);
      w_.Int("ObjectType", e.ObjectType);
      EditFields(e);
    });
    List("FlickList", s.FlickList, [&](const auto& e) {
      LaneFields(e);
      // Written as a nested object with a single "Value", the form that the reader's Direction
      // frame expects.
      w_.Key("Direction");
      w_.Begin('{');
      w_.Int("Value", e.Direction.IntValue());
      w_.End('}');
      w_.Int("AnimType", static_cast<int>(e.AnimType));
      w_.Int("AnimGrid", e.AnimGrid);
      EditFields(e);
    });
    List("SlideList", s.SlideList, [&](const auto& slide) {
      w_.Int("_grid", slide.Grid());
      // The lists go out under their current names; the former spellings are for reading alone.
      List("_vertexList", slide.VertexList(), [&](const auto& v) {
        LaneFields(v);
        w_.Int("ObjectType", v.ObjectType.IntValue());
        if constexpr (kEdit) w_.Bool("_selected", v.Selected());
      });
      List("_judgeList", slide.JudgeList(), [&](const auto& p) {
        w_.Int("_grid", p.Grid());
        if constexpr (kEdit) w_.Int("_layer", p.Layer());
      });
      if constexpr (kEdit) {
        EditFields(slide);
        w_.Bool("IsDirty", slide.IsDirty);
      }
    });
    List("MeasureLineList", s.MeasureLineList, [&](const auto& e) {
      w_.Int("_grid", e.Grid());
      EditFields(e);
    });
    List("BackGroundList", s.BackGroundList, [&](const auto& e) {
      w_.Int("_grid", e.Grid());
      w_.Int("Index", e.Index);
      w_.Int("TransitType", static_cast<int>(e.TransitType));
      w_.Int("TransitionGrid", e.TransitionGrid);
      EditFields(e);
    });
    w_.Float("LastJudgeSecond", s.LastJudgeSecond);
    w_.End('}');
  }

 private:
  void WriteHeader(const Header& h) {
    w_.Key("Header");
    w_.Begin('{');
    w_.Float("Length", h.Length);
    w_.Float("AudioStartSecond", h.AudioStartSecond);
    w_.Float("FirstMeasureSecond", h.FirstMeasureSecond);
    w_.Float("AudioEndMarginSecond", h.AudioEndMarginSecond);
    // Both count arrays must exist, as they do in a default header. Their entries are written as
    // they stand, and the reader takes back exactly three.
    Counts("NoteCount", *h.NoteCount);
    Counts("JudgeCount", *h.JudgeCount);
    w_.End('}');
  }

  void Counts(std::string_view key, const std::vector<int>& counts) {
    w_.Key(key);
    w_.Begin('[');
    for (int c : counts) {
      w_.Item();
      w_.Int(c);
    }
    w_.End(']');
  }

  template <class T, class WriteOne>
  void List(std::string_view key, const std::vector<std::shared_ptr<T>>& list, WriteOne writeOne) {
    w_.Key(key);
    w_.Begin('[');
    for (const auto& e : list) {
      w_.Item();
      w_.Begin('{');
      // The callback writes just the fields; the braces and commas are handled here. Entries must
      // not be null.
      writeOne(*e);
      w_.End('}');
    }
    w_.End(']');
  }

  // Takes the common base of the lane events, so taps, flicks and vertices of either form share
  // it.
  void LaneFields(const Raw::LaneBase& e) {
    w_.Int("_grid", e.Grid());
    w_.Int("_startPos", e.StartPos());
    w_.Int("_width", e.Width());
    w_.Int("_laneID", e.LaneID().IntValue());
  }

  template <class T>
  void EditFields(const T& e) {
    // Discarded at compile time in the play form, whose events need not have these members.
    if constexpr (kEdit) {
      w_.Bool("_selected", e.Selected());
      w_.Int("_layer", e.Layer());
    }
  }

  Writer& w_;
};

}  // namespace

std::unique_ptr<Raw::ScoreBase> ScoreJson::ReadScore(std::string_view text) {
  auto score = std::make_unique<Raw::ScoreBase>();
  // If reading throws, the partly filled chart is freed with the pointer, so a caller gets a
  // complete chart or an exception.
  Read<false>(text, *score);
  return score;
}

std::unique_ptr<Edit::ScoreBase> ScoreJson::ReadEditScore(std::string_view text) {
  auto score = std::make_unique<Edit::ScoreBase>();
  // Accepts the authoring keys and the wider set of animation types.
  Read<true>(text, *score);
  return score;
}

namespace {

// About how many objects a chart's text holds, to make room for it at once.
template <class TScore>
size_t EventCount(const TScore& s) {
  size_t n = s.SpeedList.size() + s.RhythmList.size() + s.TapList.size() + s.FlickList.size() +
             s.MeasureLineList.size() + s.BackGroundList.size();
  // A slide counts itself and its nested objects: with 4 vertices and 10 judge points it adds 15.
  for (const auto& slide : s.SlideList) n += 1 + slide->VertexList().size() + slide->JudgeList().size();
  return n;
}

}  // namespace

std::string ScoreJson::WriteScore(const Raw::ScoreBase& score, bool indented) {
  Writer w(indented, EventCount(score));
  ScoreWriter<false>(w).WriteRoot(score);
  return w.Take();
}

std::string ScoreJson::WriteEditScore(const Edit::ScoreBase& score) {
  Writer w(true, EventCount(score));
  ScoreWriter<true>(w).WriteRoot(score);
  // The indented file ends with a line break, while WriteScore's text ends at the closing brace.
  return w.Take() + "\n";
}

}  // namespace Score
