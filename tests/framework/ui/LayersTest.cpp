// Group fades of the UI utilities, the layer matrix and the layer manager,
// frame by frame at 0.1 s a frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Enum.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/UIExtensions.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/LayerMatrixTemplate.h"
#include "tests/support/UiTest.h"

namespace {

TW_ENUM(eLayer, Header, List, Detail)
TW_ENUM(eTab, Browse, Inspect)

// Entry state Hidden; "In" and "Out" from any state; "Jump_Idle" to Idle.
constexpr const char* kLayersController = R"({
  "parameters": [{"name": "In"}, {"name": "Out"}, {"name": "Jump_Idle"}],
  "layers": [{"defaultState": "Hidden",
    "anyStateTransitions": [
      {"destination": "In", "conditions": [{"parameter": "In"}], "canTransitionToSelf": false},
      {"destination": "Out", "conditions": [{"parameter": "Out"}], "canTransitionToSelf": false},
      {"destination": "Idle", "conditions": [{"parameter": "Jump_Idle"}]}],
    "states": [{"name": "Hidden"}, {"name": "In"}, {"name": "Out"}, {"name": "Idle"}]}]})";

class Layers : public tw::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetFrameDelta(0.1f);
    canvas = MakeCanvas();
    UIExtensions::Init();
  }
  engine::CanvasGroup* MakeGroup(const std::string& name) {
    return MakeRect(name, canvas->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<engine::CanvasGroup>();
  }
  engine::Animator* MakeAnimated(const std::string& name) {
    auto* go = MakeRect(name, canvas->transform(), {0, 0}, {10, 10})->gameObject();
    go->AddComponent<engine::CanvasGroup>();
    auto* a = go->AddComponent<engine::Animator>();
    a->controller = engine::AnimatorController::FromJson(kLayersController, engine::SerializeContext::Default());
    return a;
  }
  static std::string State(engine::Animator* a) {
    auto info = a->GetCurrentAnimatorStateInfo(0);
    for (const char* s : {"Hidden", "In", "Out", "Idle"})
      if (info.IsName(s)) return s;
    return "?";
  }
  static bool On(engine::CanvasGroup* g) { return g->gameObject()->ActiveSelf(); }

  engine::Canvas* canvas = nullptr;
};

TEST_F(Layers, ALaterFadeWinsOverAnEarlierOne) {
  // (first fade, its seconds, second fade, its seconds, started after frames)
  struct Case {
    bool first;
    float firstSecond;
    bool second;
    float secondSecond;
    int after;
  } cases[] = {
      {false, 1.0f, true, 0.2f, 2},  // a long fade-out must not hide the group asked to show since
      {true, 1.0f, false, 0.2f, 2},  // a long fade-in must not bring back the group asked to hide
      {false, 0.4f, true, 0.4f, 2},  // the fade-out would complete first: the object stays on throughout
      {true, 0.4f, true, 0.4f, 1},   // two fade-ins leave nothing behind
  };
  for (const Case& c : cases) {
    auto* g = MakeGroup("G");
    g->SetAlpha(c.first ? 0.0f : 1.0f);
    g->gameObject()->SetActive(!c.first);
    UIExtensions::SwicthActiveFade(g, c.first, c.firstSecond);
    Step(c.after);
    UIExtensions::SwicthActiveFade(g, c.second, c.secondSecond);
    for (int i = 0; i < 15; ++i) {
      Step();
      if (c.second) {
        EXPECT_TRUE(On(g)) << "frame " << i;
      }
    }
    EXPECT_EQ(On(g), c.second);
    EXPECT_EQ(g->Alpha(), c.second ? 1.0f : 0.0f);
    EXPECT_EQ(g->Interactable(), c.second);
    EXPECT_TRUE(UIExtensions::_inObjectList.empty());
    EXPECT_TRUE(UIExtensions::_outObjectList.empty());
  }
}

TEST_F(Layers, FadeListsTrackPendingFades) {
  auto* a = MakeGroup("A");
  auto* b = MakeGroup("B");
  std::vector<engine::CanvasGroup*> groups{a, b};
  UIExtensions::SwicthActiveFade(groups, b, 0.4f);
  EXPECT_EQ(UIExtensions::_inObjectList, (std::vector<int>{b->gameObject()->GetInstanceID()}));
  EXPECT_EQ(UIExtensions::_outObjectList, (std::vector<int>{a->gameObject()->GetInstanceID()}));
  EXPECT_FALSE(a->Interactable());  // a fade-out takes input away at once
  Step(4);
  EXPECT_FALSE(On(a));
  EXPECT_TRUE(On(b));
  EXPECT_TRUE(UIExtensions::_inObjectList.empty() && UIExtensions::_outObjectList.empty());

  // A switch during a fade wins: the pending fade-out no longer turns A off.
  UIExtensions::SwicthActiveFade(groups, b, 0.4f);  // A is off already; B fades in again
  UIExtensions::SwicthActiveFade(b, false, 0.4f);
  Step(2);
  UIExtensions::SwicthActive(groups, b);
  EXPECT_TRUE(UIExtensions::_inObjectList.empty() && UIExtensions::_outObjectList.empty());
  Step(6);
  EXPECT_TRUE(On(b));
  EXPECT_EQ(b->Alpha(), 1.0f);
  EXPECT_FALSE(On(a));

  UIExtensions::SwicthActiveFade(static_cast<engine::CanvasGroup*>(nullptr), true, 0.4f);  // nothing
  UIExtensions::SwicthActiveFade(a, true, 0.4f);
  UIExtensions::Init();
  EXPECT_TRUE(UIExtensions::_inObjectList.empty());
}

using Matrix = LayerMatrixTemplate<eLayer, eTab>;

class MatrixTest : public Layers {
 protected:
  // Header in both tabs, List in Browse only, Detail in Inspect only.
  void Build(bool animated) {
    for (auto [name, browse, inspect] : {std::tuple{"Header", true, true}, std::tuple{"List", true, false},
                                         std::tuple{"Detail", false, true}}) {
      LayerMatrix::Layer l;
      if (animated) {
        l.Animator = MakeAnimated(name);
        l.Group = l.Animator->GetComponent<engine::CanvasGroup>();
      } else {
        l.Group = MakeGroup(name);
      }
      l.IsOn = {browse, inspect};
      matrix.Layers.push_back(l);
    }
    matrix.States = {"Browse", "Inspect"};
  }
  engine::CanvasGroup* G(eLayer l) { return matrix.GetLayer(l).Group.Get(); }
  engine::Animator* A(eLayer l) { return matrix.GetLayer(l).Animator.Get(); }

  Matrix matrix;
};

TEST_F(MatrixTest, SwitchesColumnsWithFadesAndALaterSwitchWins) {
  Build(false);
  EXPECT_EQ(matrix.Layers[1].ToString(), "List10");
  EXPECT_EQ(Matrix::GetIndex(eTab::Inspect), 1);

  matrix.SwitchActiveFade(eTab::Inspect);
  Step(2);  // half way: List fading out, Detail fading in
  EXPECT_TRUE(On(G(eLayer::List)));
  EXPECT_GT(G(eLayer::List)->Alpha(), 0.0f);
  EXPECT_LT(G(eLayer::List)->Alpha(), 1.0f);

  // Back to Browse before the fades end, then at once (no fade) to Browse again.
  matrix.SwitchActiveFade(eTab::Browse);
  Step(1);
  EXPECT_TRUE(On(G(eLayer::List)));
  matrix.SwitchActive(eTab::Inspect);
  EXPECT_FALSE(On(G(eLayer::List)));
  EXPECT_TRUE(On(G(eLayer::Detail)));
  EXPECT_EQ(G(eLayer::Detail)->Alpha(), 1.0f);  // the cut-short fade-out leaves it fully shown
  Step(8);
  // No earlier fade undoes the last switch.
  EXPECT_TRUE(On(G(eLayer::Header)));
  EXPECT_FALSE(On(G(eLayer::List)));
  EXPECT_TRUE(On(G(eLayer::Detail)));
  EXPECT_EQ(G(eLayer::Detail)->Alpha(), 1.0f);
  EXPECT_TRUE(matrix._inObjectList.empty() && matrix._outObjectList.empty());

  // Fades to and fro end in the last column.
  matrix.SwitchActiveFade(eTab::Browse);
  Step(1);
  matrix.SwitchActiveFade(eTab::Inspect);
  Step(1);
  matrix.SwitchActiveFade(eTab::Browse);
  for (int i = 0; i < 6; ++i) {
    Step();
    EXPECT_TRUE(On(G(eLayer::List))) << "frame " << i;
  }
  EXPECT_FALSE(On(G(eLayer::Detail)));
  EXPECT_EQ(G(eLayer::List)->Alpha(), 1.0f);
  EXPECT_EQ(G(eLayer::Detail)->Alpha(), 0.0f);

  matrix.FadeOut();
  Step(4);
  EXPECT_FALSE(On(G(eLayer::Header)));
  matrix.SwitchActive(eTab::Browse);
  matrix.AllInactive();
  EXPECT_FALSE(On(G(eLayer::List)));
}

TEST_F(MatrixTest, AnimatedChangeWaitsPerPass) {
  Build(true);
  matrix.Initialize();
  for (eLayer l : {eLayer::Header, eLayer::List, eLayer::Detail}) EXPECT_FALSE(A(l)->gameObject()->ActiveSelf());
  matrix.JumpActive(eTab::Browse);
  EXPECT_TRUE(A(eLayer::List)->gameObject()->ActiveSelf());
  EXPECT_FALSE(A(eLayer::Detail)->gameObject()->ActiveSelf());
  EXPECT_EQ(matrix.ModeList, (std::vector<Matrix::eMode>{Matrix::eMode::In, Matrix::eMode::In, Matrix::eMode::None}));
  Step();
  EXPECT_EQ(State(A(eLayer::List)), "Idle");

  // Runs a change on the canvas's scheduler; the frames until act ran.
  auto run = [&](eTab tab) {
    bool done = false;
    canvas->StartCoroutine(matrix.WaitSwitchActiveAnimation(tab, 0.2f, [&] { done = true; }));
    int frames = 0;
    while (!done && frames < 50) {
      EXPECT_TRUE(matrix.IsTransition());
      Step();
      ++frames;
    }
    EXPECT_FALSE(matrix.IsTransition());
    return frames;
  };
  EXPECT_EQ(run(eTab::Browse), 0);   // nothing changes: act in the first step
  // A 0.2 s wait resumes the change three frames on (two frames of waiting,
  // then the frame after the nested wait ends).
  EXPECT_EQ(run(eTab::Inspect), 6);  // List goes out and waits, Detail comes in and waits
  EXPECT_FALSE(A(eLayer::List)->gameObject()->ActiveSelf());
  EXPECT_TRUE(A(eLayer::Detail)->gameObject()->ActiveSelf());
  EXPECT_EQ(State(A(eLayer::Detail)), "In");
  EXPECT_EQ(State(A(eLayer::Header)), "Idle");  // shown in both tabs: left alone
  matrix.GetLayer(eLayer::List).IsOn = {true, true};
  EXPECT_EQ(run(eTab::Inspect), 3);  // only an in pass
  matrix.GetLayer(eLayer::List).IsOn = {true, false};
  EXPECT_EQ(run(eTab::Inspect), 3);  // only an out pass

  // The animator toggle of SwitchActiveFade.
  matrix.SwitchActiveFade(eTab::Browse);
  Step();
  EXPECT_EQ(State(A(eLayer::Detail)), "Out");
  EXPECT_TRUE(A(eLayer::Detail)->gameObject()->ActiveSelf());
  EXPECT_EQ(State(A(eLayer::List)), "In");

  Matrix fresh;
  fresh.Layers = matrix.Layers;
  EXPECT_THROW(fresh.JumpActive(eTab::Browse), std::out_of_range);
  fresh.Layers[0].Animator = nullptr;
  fresh.Initialize();
  EXPECT_THROW(fresh.JumpActive(eTab::Browse), engine::NullReferenceException);
}

TEST_F(Layers, LayerManagerSendsContentOutAndIn) {
  EXPECT_FALSE(LayerManager::IsExist());
  auto* stray = MakeGroup("Stray");
  LayerManager::RemoveOnDestroy(stray);
  EXPECT_FALSE(LayerManager::IsExist());  // removing creates no manager

  auto* content = MakeGroup("Content");
  auto* gone = MakeGroup("Gone");
  auto* animator = MakeAnimated("Actor");
  LayerManager::AddContaints(content);
  LayerManager::AddContaints(gone);
  LayerManager::AddContaints(animator);
  LayerManager* m = LayerManager::Ins();
  std::vector<std::string> calls;
  m->OnCnotentOut = [&] { calls.push_back("out"); };
  m->OnCnotentIn = [&] { calls.push_back("in"); };
  engine::Object::DestroyImmediate(gone->gameObject());

  m->Out(0.5f);
  EXPECT_EQ(m->MainContaintsList.size(), 1u);  // the destroyed group is dropped
  EXPECT_FALSE(content->Interactable());
  EXPECT_FALSE(content->BlocksRaycasts());
  Step(2);
  EXPECT_EQ(State(animator), "Out");
  m->In(0.5f);  // back in before the fade-out ended
  Step(6);
  EXPECT_EQ(content->Alpha(), 1.0f);
  EXPECT_TRUE(content->Interactable());
  EXPECT_EQ(State(animator), "In");
  EXPECT_EQ(calls, (std::vector<std::string>{"out", "in"}));
  LayerManager::RemoveOnDestroy(animator);
  EXPECT_TRUE(m->MainContentsAnimators.empty());
}

}  // namespace
