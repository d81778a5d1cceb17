#include "play/score/ScoreJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "play/score/edit/ScoreBase.h"
#include "play/score/raw/ScoreBase.h"

namespace Score {

namespace {

using nlohmann::json;
using eAnimType = Raw::Flick::eAnimType;

// ---------------------------------------------------------------- reading

// Reads one chart's fields, keeping the path of the value being read for the error.
template <bool kEdit>
class Reader {
 public:
  template <class TScore>
  void ReadRoot(const json& root, TScore& score) {
    if (!root.is_object()) Fail("", "a chart is a JSON object");
    if (const json* h = Find(root, "Header")) ReadHeader(*h, score.Header);
    ReadList(root, "SpeedList", score.SpeedList, [&](const json& j, auto& e) { ReadSpeed(j, e); });
    ReadList(root, "RhythmList", score.RhythmList, [&](const json& j, auto& e) { ReadRhythm(j, e); });
    ReadList(root, "TapList", score.TapList, [&](const json& j, auto& e) { ReadTap(j, e); });
    ReadList(root, "FlickList", score.FlickList, [&](const json& j, auto& e) { ReadFlick(j, e); });
    ReadList(root, "SlideList", score.SlideList, [&](const json& j, auto& e) { ReadSlide(j, e); });
    ReadList(root, "MeasureLineList", score.MeasureLineList, [&](const json& j, auto& e) { ReadPlain(j, e); });
    ReadList(root, "BackGroundList", score.BackGroundList, [&](const json& j, auto& e) { ReadBackGround(j, e); });
    Float(root, "LastJudgeSecond", score.LastJudgeSecond);
    CheckWhole(score);
  }

 private:
  [[noreturn]] void Fail(std::string_view key, const std::string& why) const {
    std::string where = path_;
    if (!key.empty()) where += (where.empty() ? "" : ".") + std::string(key);
    throw ScoreFormatError((where.empty() ? std::string("chart") : where) + ": " + why);
  }

  static const json* Find(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }

  void Int(const json& obj, const char* key, int& out, long long lo, long long hi) {
    if (const json* v = Find(obj, key)) out = IntValue(*v, key, lo, hi);
  }

  int IntValue(const json& v, std::string_view key, long long lo, long long hi) {
    long long n = 0;
    if (v.is_number_unsigned()) {
      auto u = v.get<unsigned long long>();
      n = u > static_cast<unsigned long long>(hi) ? hi + 1 : static_cast<long long>(u);
    } else if (v.is_number_integer()) {
      n = v.get<long long>();
    } else if (v.is_number_float()) {
      double d = v.get<double>();
      if (!std::isfinite(d) || d != std::floor(d)) Fail(key, "expected a whole number, found " + v.dump());
      n = std::fabs(d) > 1e18 ? (d < 0 ? lo - 1 : hi + 1) : static_cast<long long>(d);
    } else {
      Fail(key, "expected a whole number, found " + v.dump());
    }
    if (n < lo || n > hi) Fail(key, v.dump() + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(n);
  }

  void Float(const json& obj, const char* key, float& out) {
    const json* v = Find(obj, key);
    if (!v) return;
    if (!v->is_number()) Fail(key, "expected a number, found " + v->dump());
    // Rounded to single precision, as the shortest form of a float reads back;
    // from half a step above the largest float on, it would round to infinity.
    constexpr double kFloatEdge = 3.4028235677973366e38;
    double d = v->get<double>();
    if (!(std::fabs(d) < kFloatEdge)) Fail(key, v->dump() + " is no single-precision number");
    out = static_cast<float>(d);
  }

  void Bool(const json& obj, const char* key, bool& out) {
    const json* v = Find(obj, key);
    if (!v) return;
    if (!v->is_boolean()) Fail(key, "expected true or false, found " + v->dump());
    out = v->get<bool>();
  }

  void Grid(const json& obj, const char* key, int& out) { Int(obj, key, out, -ScoreJson::Limit, ScoreJson::Limit); }

  template <class T, class ReadOne>
  void ReadList(const json& obj, const char* key, std::vector<std::shared_ptr<T>>& list, ReadOne readOne,
                const char* legacyKey = nullptr) {
    const json* v = Find(obj, key);
    if (!v && legacyKey) {
      v = Find(obj, legacyKey);
      key = legacyKey;
    }
    if (!v) return;
    if (!v->is_array()) Fail(key, "expected an array");
    const std::string outer = path_;
    list.clear();
    list.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
      path_ = (outer.empty() ? "" : outer + ".") + key + "[" + std::to_string(i) + "]";
      const json& item = (*v)[i];
      if (!item.is_object()) Fail("", "expected an object");
      list.push_back(MakeEvent<T>());
      readOne(item, *list.back());
    }
    path_ = outer;
  }

  template <class T>
  std::shared_ptr<T> MakeEvent() {
    return std::make_shared<T>();
  }

  void ReadHeader(const json& j, Header& h) {
    const std::string outer = path_;
    path_ = "Header";
    if (!j.is_object()) Fail("", "expected an object");
    Float(j, "Length", h.Length);
    Float(j, "AudioStartSecond", h.AudioStartSecond);
    Float(j, "FirstMeasureSecond", h.FirstMeasureSecond);
    Float(j, "AudioEndMarginSecond", h.AudioEndMarginSecond);
    Counts(j, "NoteCount", h.NoteCount);
    Counts(j, "JudgeCount", h.JudgeCount);
    path_ = outer;
  }

  void Counts(const json& j, const char* key, std::shared_ptr<std::vector<int>>& out) {
    const json* v = Find(j, key);
    if (!v) return;
    if (!v->is_array() || v->size() != 3) Fail(key, "expected an array of 3 counts (tap, slide, flick)");
    auto counts = std::make_shared<std::vector<int>>(3, 0);
    for (size_t i = 0; i < 3; ++i)
      (*counts)[i] = IntValue((*v)[i], std::string(key) + "[" + std::to_string(i) + "]", 0,
                              std::numeric_limits<int>::max());
    out = std::move(counts);
  }

  // The editor's flags of most events.
  template <class T>
  void EditFields(const json& j, T& e) {
    if constexpr (kEdit) {
      bool selected = false;
      int layer = 0;
      Bool(j, "_selected", selected);
      Int(j, "_layer", layer, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
      e.Selected(selected);
      e.Layer(layer);
    }
  }

  void LaneFields(const json& j, Raw::LaneBase& e) {
    int start = e.StartPos(), width = e.Width(), lane = e.LaneID().IntValue();
    Int(j, "_startPos", start, -ScoreJson::Limit, ScoreJson::Limit);
    Int(j, "_width", width, -ScoreJson::Limit, ScoreJson::Limit);
    Int(j, "_laneID", lane, 0, 2);
    e.StartPos(start);
    e.Width(width);
    e.LaneID(ID::LaneID(lane));
  }

  void GridField(const json& j, Raw::Base& e) {
    int grid = e.Grid();
    Grid(j, "_grid", grid);
    e.Grid(grid);
  }

  template <class T>
  void ReadPlain(const json& j, T& e) {
    GridField(j, e);
    EditFields(j, e);
  }

  template <class T>
  void ReadSpeed(const json& j, T& e) {
    GridField(j, e);
    Float(j, "Magnification", e.Magnification);
    EditFields(j, e);
  }

  template <class T>
  void ReadRhythm(const json& j, T& e) {
    GridField(j, e);
    Float(j, "Bpm", e.Bpm);
    if (!(e.Bpm >= 0.01f && e.Bpm <= 100000.0f)) Fail("Bpm", "the tempo must lie within 0.01..100000 BPM");
    Int(j, "Denominator", e.Denominator, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    Int(j, "Molecule", e.Molecule, 1, 1024);
    EditFields(j, e);
  }

  template <class T>
  void ReadTap(const json& j, T& e) {
    GridField(j, e);
    LaneFields(j, e);
    Int(j, "ObjectType", e.ObjectType, 0, 2);
    EditFields(j, e);
  }

  template <class T>
  void ReadFlick(const json& j, T& e) {
    GridField(j, e);
    LaneFields(j, e);
    if (const json* d = Find(j, "Direction")) {
      if (!d->is_object()) Fail("Direction", "expected an object {\"Value\": n}");
      int direction = e.Direction.IntValue();
      const std::string outer = path_;
      path_ += ".Direction";
      Int(*d, "Value", direction, -1, 3);
      path_ = outer;
      e.Direction = ID::Direction4ID(direction);
    }
    int anim = static_cast<int>(e.AnimType);
    Int(j, "AnimType", anim, 0, kEdit ? 220 : 4);
    bool known = anim <= 4;
    if constexpr (kEdit) known = known || anim == 100 || anim == 110 || anim == 120 || anim == 200 || anim == 210 ||
                                 anim == 220;
    if (!known) Fail("AnimType", std::to_string(anim) + " is no animation type");
    e.AnimType = static_cast<eAnimType>(anim);
    Grid(j, "AnimGrid", e.AnimGrid);
    EditFields(j, e);
  }

  template <class TSlide>
  void ReadSlide(const json& j, TSlide& slide) {
    GridField(j, slide);
    ReadList(
        j, "_vertexList", slide.VertexList(), [&](const json& v, auto& vertex) { ReadVertex(v, vertex); },
        "VertexList");
    ReadList(
        j, "_judgeList", slide.JudgeList(),
        [&](const json& p, auto& point) {
          GridField(p, point);
          if constexpr (kEdit) {
            int layer = 0;
            Int(p, "_layer", layer, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            point.Layer(layer);
          }
        },
        "JudgeList");
    if (slide.VertexList().empty()) Fail("_vertexList", "a slide needs at least one vertex");
    for (auto& v : slide.VertexList()) v->Root(&slide);
    if constexpr (kEdit) {
      EditFields(j, slide);
      Bool(j, "IsDirty", slide.IsDirty);
    }
  }

  template <class T>
  void ReadVertex(const json& j, T& v) {
    GridField(j, v);
    LaneFields(j, v);
    int type = v.ObjectType.IntValue();
    Int(j, "ObjectType", type, 0, ID::SlideVertexID::Count() - 1);
    v.ObjectType = ID::SlideVertexID(type);
    if constexpr (kEdit) {
      bool selected = false;
      Bool(j, "_selected", selected);
      v.Selected(selected);
    }
  }

  template <class T>
  void ReadBackGround(const json& j, T& e) {
    GridField(j, e);
    Int(j, "Index", e.Index, 0, std::numeric_limits<int>::max());
    int transit = static_cast<int>(e.TransitType);
    Int(j, "TransitType", transit, 0, 1);
    e.TransitType = static_cast<Raw::BackGround::eTransitType>(transit);
    Grid(j, "TransitionGrid", e.TransitionGrid);
    EditFields(j, e);
  }

  template <class TScore>
  void CheckWhole(const TScore& score) {
    for (size_t i = 1; i < score.RhythmList.size(); ++i)
      if (score.RhythmList[i]->Grid() < score.RhythmList[i - 1]->Grid())
        Fail("RhythmList[" + std::to_string(i) + "]",
             "grid " + std::to_string(score.RhythmList[i]->Grid()) + " comes before the previous rhythm's grid " +
                 std::to_string(score.RhythmList[i - 1]->Grid()) + "; rhythms must be in grid order");
    if constexpr (!kEdit) {
      if (score.RhythmList.empty()) Fail("RhythmList", "a play chart needs at least one rhythm");
      if (score.SpeedList.empty()) Fail("SpeedList", "a play chart needs at least one speed");
    }
  }

  std::string path_;
};

// An editable slide vertex belongs to its slide from the start.
template <>
template <>
std::shared_ptr<Edit::SlideVertex> Reader<true>::MakeEvent<Edit::SlideVertex>() {
  return std::make_shared<Edit::SlideVertex>(nullptr, false);
}

json Parse(std::string_view text) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    throw ScoreFormatError(std::string("chart: not valid JSON: ") + e.what());
  }
}

// ---------------------------------------------------------------- writing

// JSON text with keys in the order they are written.
class Writer {
 public:
  explicit Writer(bool indented) : indented_(indented) { text_.reserve(1 << 16); }

  void Begin(char bracket) {
    text_ += bracket;
    counts_.push_back(0);
  }
  void End(char bracket) {
    bool any = counts_.back() > 0;
    counts_.pop_back();
    if (any) NewLine();
    text_ += bracket;
  }
  void Key(std::string_view key) {
    Next();
    text_ += '"';
    text_ += key;
    text_ += indented_ ? "\": " : "\":";
  }
  // An array element starts.
  void Item() { Next(); }

  void Int(int value) { text_ += std::to_string(value); }
  void Float(float value) {
    if (!std::isfinite(value)) throw ScoreFormatError("chart: cannot write the number " + std::to_string(value));
    char buf[32];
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

  std::string Take() { return std::move(text_); }

 private:
  void Next() {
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
      LaneFields(e);
      w_.Int("ObjectType", e.ObjectType);
      EditFields(e);
    });
    List("FlickList", s.FlickList, [&](const auto& e) {
      LaneFields(e);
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
      writeOne(*e);
      w_.End('}');
    }
    w_.End(']');
  }

  void LaneFields(const Raw::LaneBase& e) {
    w_.Int("_grid", e.Grid());
    w_.Int("_startPos", e.StartPos());
    w_.Int("_width", e.Width());
    w_.Int("_laneID", e.LaneID().IntValue());
  }

  template <class T>
  void EditFields(const T& e) {
    if constexpr (kEdit) {
      w_.Bool("_selected", e.Selected());
      w_.Int("_layer", e.Layer());
    }
  }

  Writer& w_;
};

}  // namespace

std::unique_ptr<Raw::ScoreBase> ScoreJson::ReadScore(std::string_view text) {
  json root = Parse(text);
  auto score = std::make_unique<Raw::ScoreBase>();
  Reader<false>().ReadRoot(root, *score);
  return score;
}

std::unique_ptr<Edit::ScoreBase> ScoreJson::ReadEditScore(std::string_view text) {
  json root = Parse(text);
  auto score = std::make_unique<Edit::ScoreBase>();
  Reader<true>().ReadRoot(root, *score);
  return score;
}

std::string ScoreJson::WriteScore(const Raw::ScoreBase& score, bool indented) {
  Writer w(indented);
  ScoreWriter<false>(w).WriteRoot(score);
  return w.Take();
}

std::string ScoreJson::WriteEditScore(const Edit::ScoreBase& score) {
  Writer w(true);
  ScoreWriter<true>(w).WriteRoot(score);
  return w.Take() + "\n";
}

}  // namespace Score
