// The note player bases: the cursor over a chart list, renting and returning
// pooled note objects, preloading, and the note object's own checks.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/note/NoteBase.h"
#include "play/note/NotePoolPlayerBase.h"
#include "play/sequence/PlaySequence.h"
#include "play/score/raw/Flick.h"
#include "play/score/raw/Tap.h"
#include "tests/support/TestRuntime.h"

namespace NoteTestStates {
TW_ENUM(eState, Moving = 0)
}

namespace {

// A note with a single state, so the tests exercise the base class and the pool rather than any
// behaviour in play. ExecuteMoving does nothing, but it is registered with TW_METHOD in the type
// definition below.
class TapObject : public Score::Objects::NoteBase<NoteTestStates::eState, Score::Raw::Tap> {
  TW_TYPE(TapObject, Score::Objects::NoteBase<NoteTestStates::eState, Score::Raw::Tap>)
 public:
  ID::NoteID NoteID() const override { return ID::NoteID::Tap; }
  void ExecuteMoving() {}
};

// Rents a tap's object once the clock reaches it.
class TapPlayer : public Score::Player::NotePoolPlayerBase<Score::Raw::Tap, TapObject> {
 public:
  // Both pointers stay null until the fixture's SetUp fills them, which has to happen before a
  // test rents or preloads, because Original and Parent hand them straight to the pool player.
  TapObject* original = nullptr;
  engine::Transform* parent = nullptr;
  TapObject* Original() const override { return original; }
  engine::Transform* Parent() const override { return parent; }
  // The comparison is inclusive: a tap at 0.5 is rented by an update at exactly 0.5, which the
  // tests below rely on.
  bool RentCondition(Score::Raw::Tap& data, float second) override { return second >= data.Second(); }
};

using List = std::vector<std::shared_ptr<Score::Raw::Tap>>;

// Builds one tap per second given, in the order given and without sorting. The taps differ only in
// Second, so tests tell them apart by pointer.
List TapsAt(std::initializer_list<float> seconds) {
  List list;
  for (float s : seconds) {
    auto tap = std::make_shared<Score::Raw::Tap>(0, 0, 216);
    tap->Second(s);
    list.push_back(tap);
  }
  return list;
}

}  // namespace

TW_DEFINE_TYPE(TapObject, "test.TapObject") { TW_METHOD(ExecuteMoving); }

namespace {

class NotePlayerTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The sequence has to exist before any note is rented: a note that finds none turns itself
    // off, as the last test here shows.
    sequence = engine::GameObject::Create("PlaySequence")->AddComponent<PlaySequence>();
    engine::GameObject* field = engine::GameObject::Create("Notes");
    engine::GameObject* original = engine::GameObject::Create("TapNote", field->transform());
    // The template is switched off before its component is added, so it never counts as a note in
    // play. It stays a child of the field and is included in the child counts below.
    original->SetActive(false);
    player.original = original->AddComponent<TapObject>();
    player.parent = field->transform();
  }
  // The chart events behind the active notes, in the player's own order, so one comparison checks
  // both which events were rented and in what sequence.
  std::vector<const Score::Raw::IBase*> ActiveEvents() const {
    std::vector<const Score::Raw::IBase*> events;
    for (TapObject* note : player.ActiveObjects()) events.push_back(note->NoteData());
    return events;
  }

  PlaySequence* sequence = nullptr;
  TapPlayer player;
};

TEST_F(NotePlayerTest, AResetSkipsEventsAtOrBeforeItsSecond) {
  List taps = TapsAt({0.0f, 0.001f, 1.0f});
  player.Initialize(taps);
  player.OnReset(0.0f);
  // The tap at 0.0 lies on the reset second and is skipped, while the one at 0.001 is still ahead,
  // so the cursor stands at 1.
  EXPECT_EQ(player.Index, 1);
  player.OnUpdate(0.5f);
  EXPECT_EQ(ActiveEvents(), (std::vector<const Score::Raw::IBase*>{taps[1].get()}));
  player.OnReset(5.0f);
  // Resetting past the last tap leaves the cursor at the list's size, 3, and also takes back the
  // note rented by the update before.
  EXPECT_EQ(player.Index, 3);
  EXPECT_EQ(player.ActiveNoteCount(), 0);
}

TEST_F(NotePlayerTest, DueEventsAreRentedInListOrderAndTheFirstNotDueStopsTheWalk) {
  List taps = TapsAt({1.0f, 1.0f, 2.0f, 3.0f});
  // The third would never be due, whatever the clock: the fourth waits behind it.
  player.UpdateConditionFunc = [](Score::Raw::Tap& data, float second) {
    // This function decides in place of RentCondition, which would find the tap at 2.0 due at
    // clock 10. The walk rents both taps at 1.0 and stops with Index 2, although the tap at 3.0
    // would pass the test.
    return data.Second() != 2.0f && second >= data.Second();
  };
  std::vector<TapObject*> rented;
  player.RentAction = [&](TapObject* note) { rented.push_back(note); };
  player.Initialize(taps);
  player.OnReset(-1.0f);
  player.OnUpdate(10.0f);
  EXPECT_EQ(player.Index, 2);
  EXPECT_EQ(ActiveEvents(), (std::vector<const Score::Raw::IBase*>{taps[0].get(), taps[1].get()}));
  EXPECT_EQ(rented.size(), 2u);
  // A rented note arrives active, under the player's parent, and already holding the sequence and
  // the lane settings.
  for (TapObject* note : rented) {
    EXPECT_TRUE(note->gameObject()->ActiveSelf());
    EXPECT_EQ(note->transform()->Parent(), player.parent);
    EXPECT_EQ(note->PlaySeq, sequence);
    EXPECT_EQ(note->LaneSO, SO::LaneSO::Ins());
  }
}

TEST_F(NotePlayerTest, NotesGoBackThroughTheirPlayerAndAreRentedAgain) {
  List taps = TapsAt({0.5f, 0.6f, 0.7f});
  std::vector<TapObject*> returned;
  player.ReturnAction = [&](TapObject* note) { returned.push_back(note); };
  player.Initialize(taps);
  player.OnReset(0.0f);
  player.OnUpdate(0.6f);
  ASSERT_EQ(player.ActiveNoteCount(), 2);
  TapObject* first = player.ActiveObjects()[0];
  // The note returns itself: the player's ReturnAction runs, the object is switched off and it
  // leaves the active list, with no call on the player.
  first->ResistCache(false);
  EXPECT_EQ(returned, std::vector<TapObject*>{first});
  EXPECT_FALSE(first->gameObject()->ActiveSelf());
  EXPECT_EQ(player.ActiveNoteCount(), 1);
  player.OnUpdate(0.7f);
  EXPECT_EQ(player.ActiveObjects().back(), first) << "the idle object is handed out again";

  // A reset returns every note, the newest first.
  returned.clear();
  // The active list is now [second, first], since the reused object was appended for the tap at
  // 0.7. That is why the newest-first return below gives first and then second.
  TapObject* second = player.ActiveObjects()[0];
  player.OnReset(0.0f);
  EXPECT_EQ(returned, (std::vector<TapObject*>{first, second}));
  EXPECT_EQ(player.ActiveNoteCount(), 0);

  // After the pool is disposed a note that returns is left alone.
  player.OnUpdate(0.5f);
  TapObject* late = player.ActiveObjects()[0];
  // Disposing comes while the note is still out, so its later return finds no pool to go to and
  // the object stays active.
  player.OnDispose();
  late->ResistCache(false);
  EXPECT_TRUE(late->gameObject()->ActiveSelf());
}

TEST_F(NotePlayerTest, PreloadingFillsThePoolAFewObjectsAFrame) {
  List taps = TapsAt({1.0f});
  // Twelve objects in batches of five make the counts 5, 10 and 12, the last batch being cut to
  // the two that remain.
  engine::Routine preload = player.PreLoad(12, 5);
  auto* host = sequence;
  host->StartCoroutine(std::move(preload));
  EXPECT_EQ(player.NotePool.Count(), 5) << "the first batch at once";
  Step();
  EXPECT_EQ(player.NotePool.Count(), 10);
  Step();
  EXPECT_EQ(player.NotePool.Count(), 12);
  // Extra frames show that the routine has ended and does not go on filling past twelve.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(player.NotePool.Count(), 12);
  EXPECT_EQ(player.parent->ChildCount(), 13) << "the template and twelve idle notes";

  player.Initialize(taps);
  player.OnReset(0.0f);
  // Renting takes an idle object instead of creating one: the pool drops from 12 to 11 while the
  // parent keeps its 13 children.
  player.OnUpdate(1.0f);
  EXPECT_EQ(player.NotePool.Count(), 11) << "a preloaded note is used";
  EXPECT_EQ(player.parent->ChildCount(), 13);
}

TEST_F(NotePlayerTest, ANoteChecksItsEventItsDepthAndItsJudgeTime) {
  List taps = TapsAt({2.0f});
  player.Initialize(taps);
  player.OnReset(0.0f);
  player.OnUpdate(2.0f);
  TapObject* note = player.ActiveObjects()[0];
  EXPECT_EQ(note->ScoreSecond(), 2.0f);

  // The gap is the sequence's clock minus the note's second, 2.5 - 2.0 = 0.5, so it is positive
  // when late. It follows this clock, not the second passed to OnUpdate.
  sequence->ScorePlayer->Second = 2.5f;
  EXPECT_FLOAT_EQ(note->JudgeSecondGap(), 0.5f);
  EXPECT_FALSE(note->IsElapJudgeSecond(0.5f)) << "strictly past only";
  sequence->ScorePlayer->Second = 2.5001f;
  EXPECT_TRUE(note->IsElapJudgeSecond(0.5f));

  // The limit is the lane origin's z. A note exactly on it is kept, and one 0.01 below it is
  // deleted.
  const float originZ = SO::LaneSO::Ins()->Origin().z;
  note->transform()->SetPosition({0, 0, originZ});
  EXPECT_FALSE(note->CheckDelete());
  EXPECT_EQ(player.ActiveNoteCount(), 1);
  note->transform()->SetPosition({0, 0, originZ - 0.01f});
  // CheckDelete does more than report: when it answers true the note has already gone back to its
  // player.
  EXPECT_TRUE(note->CheckDelete());
  EXPECT_EQ(player.ActiveNoteCount(), 0);

  Score::Raw::Flick flick;
  // Initialize accepts the general event type, so a wrong kind is caught only at run time, by a
  // throwing cast.
  EXPECT_THROW(note->Initialize(&flick), std::bad_cast);
}

class NoteOutsidePlay : public tw::test::RuntimeTest {};

TEST_F(NoteOutsidePlay, ANoteInASceneWithoutAPlaySequenceTurnsItselfOff) {
  engine::GameObject* object = engine::GameObject::Create("Note");
  object->AddComponent<TapObject>();
  // The note needs a frame to run before it can look for the sequence and switch its object off.
  Step();
  EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
