// Persons: their voice tables by name and their voice cue sheets, loaded once.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/characters/ICueSheetLoader.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "masterdata/id/IConvVoice.h"
#include "masterdata/ids/ConvVoiceMarbelleID.h"
#include "masterdata/ids/ConvVoicePelwynID.h"
#include "masterdata/ids/PersonID.h"
#include "masterdata/ids/TypeID.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

using ID::PersonID;

// Most persons have no voice table, so the walk over the enumeration checks that a missing table
// gives false, an empty optional or TypeID::Invalid, not an error.
TEST(Person, VoiceTablesByName) {
  PersonID::MakeConstructorCaches();
  // Building the caches a second time must be harmless: the lookups below run after both calls.
  PersonID::MakeConstructorCaches();
  EXPECT_EQ(PersonID::Pelwyn.ConvVoiceTypeName(), "ConvVoicePelwynID");
  EXPECT_EQ(PersonID::Pelwyn.ConvVoiceType(), &ID::ConvVoicePelwynID::StaticIDType());
  EXPECT_EQ(PersonID::Marbelle.ConvVoiceTypeID(), ID::TypeID::ConvVoiceMarbelle);
  EXPECT_EQ(PersonID::Marbelle.ConvVoiceCueSheetName(), "Voice/ConvVoice/ConvMarbelle");
  for (PersonID person : PersonID::MakeEnumerable()) {
    const bool hasTable = person == PersonID::Marbelle || person == PersonID::Pelwyn;
    EXPECT_EQ(person.IsExistConvVoiceTable(), hasTable) << person.EnumName();
    EXPECT_EQ(person.CreateConvVoiceTableID(0).has_value(), hasTable) << person.EnumName();
    if (!hasTable) {
      EXPECT_EQ(person.ConvVoiceTypeID(), ID::TypeID::Invalid) << person.EnumName();
    }
  }
  EXPECT_TRUE(PersonID::None.IsValid()) << "None is a value; only its table is missing";
  // A PersonID can be built from a bare number without a check, so the query itself has to cope
  // with values such as -1.
  EXPECT_FALSE(PersonID(27).IsExistConvVoiceTable());
  EXPECT_FALSE(PersonID(-1).IsExistConvVoiceTable());

  // The table value comes back type-erased inside an optional. As gets the concrete ID back, while
  // Is only asks whether the value's type offers the voice interface.
  auto five = PersonID::Pelwyn.CreateConvVoiceTableID(5);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->As<ID::ConvVoicePelwynID>()->EnumName(), "sugoi_1");
  EXPECT_TRUE(five->Is<ID::iface::IConvVoice>());
  auto all = PersonID::Pelwyn.CreateConvVoiceTable();
  ASSERT_EQ(all.size(), 100u);
  // Position and value must agree, entry 0 holding 0 and entry 99 holding 99, so a caller may
  // index the list by value.
  for (std::size_t i = 0; i < all.size(); ++i) ASSERT_EQ(all[i]->IntValue(), static_cast<int>(i));
  EXPECT_TRUE(PersonID::Rondel.CreateConvVoiceTable().empty());
}

// A loader that answers with sheets the test finishes by hand.
class FakeLoader : public Sound::ICueSheetLoader {
 public:
  std::shared_ptr<Sound::CueSheetLoadHandle> LoadCueSheet(const std::string& name, const std::string& acb,
                                                          const std::string& awb) override {
    // Recorded before the possible throw, so a failed request counts as well. The test of a
    // throwing loader relies on this when it ends with 2 requests.
    requests.push_back(name + "|" + acb + "|" + awb);
    if (fail) throw std::runtime_error("no audio manager");
    auto handle = std::make_shared<Sound::CueSheetLoadHandle>();
    handle->Name = name;
    // The sheet is handed out unfinished. The routine and the handles list share the same object,
    // so Finish or Fail called by a test is what the waiting routine sees at its next step.
    handle->Sheet = std::make_shared<engine::CueSheet>(name, acb, awb);
    handles.push_back(handle);
    return handle;
  }
  std::vector<std::string> requests;
  std::vector<std::shared_ptr<Sound::CueSheetLoadHandle>> handles;
  bool fail = false;
};

// CueSheets and the installed loader are static and outlive a single test. Clearing the map on
// both sides keeps a sheet stored by one test from making the next one skip its load.
class VoiceSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    PersonID::CueSheets.clear();
    Sound::ICueSheetLoader::Install(&loader);
  }
  void TearDown() override {
    // The loader is installed by address and is a member of this fixture, so it has to be taken
    // out before the fixture is destroyed.
    Sound::ICueSheetLoader::Install(nullptr);
    PersonID::CueSheets.clear();
  }
  FakeLoader loader;
  engine::LogCapture log;
};

// MoveNext returns true while the routine still waits and false once it has ended. The test moves
// the sheet's state between steps to see at which step the map is filled.
TEST_F(VoiceSheets, ASheetIsLoadedOnceAndKept) {
  engine::Routine load = PersonID::Marbelle.LoadConvVoiceCueSheet();
  EXPECT_TRUE(load.MoveNext()) << "waits while the sheet loads";
  // The fake joins name, acb and awb with bars. Nothing after the last bar means that the awb
  // argument was empty.
  EXPECT_EQ(loader.requests, std::vector<std::string>{"Voice/ConvVoice/ConvMarbelle|Voice/ConvVoice/ConvMarbelle.acb|"});
  EXPECT_TRUE(PersonID::CueSheets.empty()) << "stored only once the load has ended";
  // A further step with the sheet still unfinished must go on waiting; a number of steps alone
  // does not end the load.
  EXPECT_TRUE(load.MoveNext());
  loader.handles[0]->Sheet->Finish({}, {});
  EXPECT_FALSE(load.MoveNext());
  ASSERT_TRUE(PersonID::CueSheets.contains(PersonID::Enum::Marbelle));
  // The map keeps the very sheet object the loader made, compared here by pointer, not a copy of
  // it.
  EXPECT_EQ(PersonID::CueSheets[PersonID::Enum::Marbelle], loader.handles[0]->Sheet);

  engine::Routine again = PersonID::Marbelle.LoadConvVoiceCueSheet();
  EXPECT_FALSE(again.MoveNext()) << "already there: ends at its first step";
  EXPECT_EQ(loader.requests.size(), 1u);
}

TEST_F(VoiceSheets, ASheetThatIsReadyAtOnceIsStoredInTheSameStep) {
  // Finishes the sheet before handing it back, so the routine finds nothing to wait for. It must
  // then store the sheet and end in its first step instead of losing a frame.
  class ReadyLoader : public FakeLoader {
    std::shared_ptr<Sound::CueSheetLoadHandle> LoadCueSheet(const std::string& name, const std::string& acb,
                                                            const std::string& awb) override {
      auto handle = FakeLoader::LoadCueSheet(name, acb, awb);
      handle->Sheet->Finish({}, {});
      return handle;
    }
  } ready;
  Sound::ICueSheetLoader::Install(&ready);
  engine::Routine load = PersonID::Pelwyn.LoadConvVoiceCueSheet();
  EXPECT_FALSE(load.MoveNext());
  EXPECT_TRUE(PersonID::CueSheets.contains(PersonID::Enum::Pelwyn));
}

// A failed load ends the routine just as a good one does, so a caller can tell them apart only by
// looking in CueSheets. Because nothing is stored there, the next call sends a second request.
TEST_F(VoiceSheets, AFailedSheetIsNotKeptAndIsAskedForAgain) {
  engine::Routine load = PersonID::Pelwyn.LoadConvVoiceCueSheet();
  load.MoveNext();
  loader.handles[0]->Sheet->Fail("WU0/Voice/ConvVoice/ConvPelwyn.acb: no such file");
  EXPECT_FALSE(load.MoveNext());
  EXPECT_TRUE(PersonID::CueSheets.empty());
  // The failed sheet is reported at Info level, unlike a request that throws, which is logged as
  // an Error.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Voice/ConvVoice/ConvPelwyn"));

  engine::Routine retry = PersonID::Pelwyn.LoadConvVoiceCueSheet();
  retry.MoveNext();
  EXPECT_EQ(loader.requests.size(), 2u);
}

// The exception must not leave MoveNext: the routine catches it, logs its text as an Error and
// ends at the first step.
TEST_F(VoiceSheets, ARequestThatThrowsIsLoggedAndStoresNothing) {
  loader.fail = true;
  engine::Routine load = PersonID::Marbelle.LoadConvVoiceCueSheet();
  EXPECT_FALSE(load.MoveNext());
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"no audio manager"});
  EXPECT_TRUE(PersonID::CueSheets.empty());

  loader.fail = false;
  engine::Routine retry = PersonID::Marbelle.LoadConvVoiceCueSheet();
  retry.MoveNext();
  EXPECT_EQ(loader.requests.size(), 2u) << "a later load asks again";
}

// A missing loader is handled like a failed request: one Error, the routine ends at once and the
// map stays empty.
TEST_F(VoiceSheets, WithoutAGameRunningThereIsNoLoader) {
  Sound::ICueSheetLoader::Install(nullptr);
  ASSERT_EQ(Sound::ICueSheetLoader::Ins(), nullptr);
  engine::Routine load = PersonID::Marbelle.LoadConvVoiceCueSheet();
  EXPECT_FALSE(load.MoveNext());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(PersonID::CueSheets.empty());
}

// In a running game the sheets go through the sound middleware, under "WU0".
class MiddlewareVoiceSheets : public tw::test::RuntimeTest {
 protected:
  // The base SetUp runs first because the sound system is used below. TearDown goes the other way
  // round and drops the kept sheets before the base takes the runtime down.
  void SetUp() override {
    RuntimeTest::SetUp();
    PersonID::CueSheets.clear();
    // Only Marbelle's file is written. Pelwyn's load in the same fixture therefore fails for want
    // of a file.
    sounds.Write("WU0/Voice/ConvVoice/ConvMarbelle.acb", R"({"cues": [{"id": 0, "name": "hai_2"}]})");
    engine::SoundSystem::Get().SetFileRoot(sounds.Dir());
  }
  void TearDown() override {
    PersonID::CueSheets.clear();
    RuntimeTest::TearDown();
  }
  // Advances the routine once a frame until it ends.
  int RunToEnd(engine::Routine& routine) {
    int frames = 0;
    // The count is the number of steps that had to wait: a routine that ends at once gives 0, one
    // that waits a single frame gives 1. The limit of 10 keeps a load that never finishes from
    // hanging the test.
    while (routine.MoveNext() && frames < 10) {
      Step();
      ++frames;
    }
    return frames;
  }
  tw::test::TempContent sounds;
};

TEST_F(MiddlewareVoiceSheets, LoadsAndKeepsTheSheet) {
  engine::Routine load = PersonID::Marbelle.LoadConvVoiceCueSheet();
  EXPECT_EQ(RunToEnd(load), 1) << "the null device finishes a load by the next frame";
  ASSERT_TRUE(PersonID::CueSheets.contains(PersonID::Enum::Marbelle));
  const auto& sheet = PersonID::CueSheets[PersonID::Enum::Marbelle];
  EXPECT_TRUE(sheet->IsReady());
  // The root folder is joined with a backslash while the rest of the path keeps its forward
  // slashes, so a comparison with this string has to use the mixed form.
  EXPECT_EQ(sheet->AcbFile(), "WU0\\Voice/ConvVoice/ConvMarbelle.acb");
  EXPECT_EQ(sheet->GetCueInfo("hai_2")->id, 0);
  // The sound system and the person's map hold the same sheet object, found in the first under the
  // cue sheet name without "WU0" or an extension.
  EXPECT_EQ(engine::SoundSystem::Get().GetCueSheet("Voice/ConvVoice/ConvMarbelle"), sheet);

  engine::Routine missing = PersonID::Pelwyn.LoadConvVoiceCueSheet();
  RunToEnd(missing);
  EXPECT_FALSE(PersonID::CueSheets.contains(PersonID::Enum::Pelwyn)) << "its file is missing";
}

}  // namespace
