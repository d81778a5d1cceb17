/*
 * Writes a small content folder with a catalog, opens it in the asset store and checks what loads
 * deliver and how they fail. A request returns a handle at once; the next Step finishes it, sets
 * its status and runs its callbacks, so most tests ask, step and then look. The broken entries
 * live in the same catalog as the good ones and do harm only when they are requested. Other tests
 * cover labels, coroutines, releasing, packed resources, and a store with no content or a bad
 * catalog.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/Font.h"
#include "engine/assets/Layout.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Asset;
using engine::AssetStatus;
using engine::Assets;
using engine::TextAsset;

// The defaults differ from the values in the files, so a test can tell a key that was read from
// one that was missing.
struct TestSettings : Asset {
  TW_TYPE(TestSettings, Asset)
  int level = 7;
  float speed = 1.5f;
  std::string title = "default";
  // The data file holds an address here, and loading the settings also loads the asset behind it.
  std::shared_ptr<TextAsset> note;
};

// Has no behaviour of its own; it gives a coroutine something to run on.
struct Waiter : engine::Behaviour {
  TW_TYPE(Waiter, engine::Behaviour)
};

// The order of the entries is part of the tests: a label load must return Gamma, Readme, Alpha,
// Beta, which is neither alphabetical nor the order the files are written in. Types may be given
// in full or by their last part, as Gamma and Alpha show. Quiet carries no label, and the packed
// resource is listed by path, apart from the addresses.
constexpr const char* kCatalog = R"({
  "assets": [
    {"address": "Settings/Gamma", "file": "Settings/Gamma.asset.json", "type": "test.assets.TestSettings", "labels": ["SO"]},
    {"address": "Notes/Readme", "file": "Notes/Readme.txt", "type": "TextAsset", "labels": ["SO"]},
    {"address": "Settings/Alpha", "file": "Settings/Alpha.asset.json", "type": "TestSettings", "labels": ["Extra", "SO"]},
    {"address": "Settings/Quiet", "file": "Settings/Quiet.asset.json", "type": "TestSettings"},
    {"address": "Settings/Beta", "file": "Settings/Beta.asset.json", "type": "TestSettings", "labels": ["SO"]},
    {"address": "Settings/Broken", "file": "Settings/Broken.asset.json", "type": "TestSettings"},
    {"address": "Settings/Deep", "file": "Settings/Deep.asset.json", "type": "TestSettings"},
    {"address": "Settings/Lost", "file": "Settings/Lost.asset.json", "type": "TestSettings"},
    {"address": "Odd/Thing", "file": "Notes/Readme.txt", "type": "NoSuchType"},
    {"address": "Odd/Escape", "file": "../outside.txt", "type": "TextAsset"},
    {"address": "Pictures/Broken", "file": "Pictures/Broken.png", "type": "Sprite"},
    {"address": "Layouts/Broken", "file": "Layouts/Broken.layout.json", "type": "Layout"},
    {"address": "Layouts/Deep", "file": "Layouts/Deep.layout.json", "type": "Layout"},
    {"address": "Fonts/Main", "file": "Fonts/Main.font.json", "type": "Font"},
    {"address": "Fonts/Lost", "file": "Fonts/Lost.font.json", "type": "Font"},
    {"address": "Fonts/Escape", "file": "Fonts/Escape.font.json", "type": "Font"},
    {"address": "Atlases/Notes", "file": "Atlases/Notes.atlas.json", "type": "SpriteAtlas"}
  ],
  "resources": [
    {"path": "ID/Records", "file": "Resources/ID/Records.asset.json", "type": "TestSettings"}
  ],
  "scenes": []
})";

// open repeated depth times, then close as often.
std::string Nested(const std::string& open, int depth, const std::string& close) {
  // Nested("[", 2, "]") gives two opening and two closing brackets. The text is built with loops,
  // so the depth costs no stack here.
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

class AssetStoreTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    content.Write("catalog.json", kCatalog);
    // Gamma leaves out speed and Beta leaves out level, which lets the label test check the
    // defaults 1.5 and 7.
    content.Write("Settings/Gamma.asset.json", R"({"title": "gamma", "level": 3})");
    content.Write("Settings/Alpha.asset.json", R"({"title": "alpha", "note": "Notes/Readme"})");
    content.Write("Settings/Quiet.asset.json", R"({"title": "quiet"})");
    content.Write("Settings/Beta.asset.json", R"({"title": "beta", "speed": 2.5})");
    // Cut off after the comma, so parsing fails at the end of the text.
    content.Write("Settings/Broken.asset.json", R"({"title": "broken",)");
    content.Write("Notes/Readme.txt", "hello");
    content.Write("Pictures/Broken.png", "this is not a picture");
    // Valid JSON, but an array; the load has to get past the parser and fail on the shape.
    content.Write("Layouts/Broken.layout.json", "[1, 2]");
    // Far beyond the 256 levels named in the expected error. A recursive parser without such a
    // limit could run out of stack on this input.
    content.Write("Settings/Deep.asset.json", "{\"title\": " + Nested("[", 100000, "]") + "}");
    // Each repeat opens an object and an array, so 50000 repeats nest 100000 levels deep.
    content.Write("Layouts/Deep.layout.json", Nested("{\"name\": \"N\", \"children\": [", 50000, "]}"));
    // Just the description is written here. The font itself comes from outside this folder, so the
    // machine running the test must have it where the store looks.
    content.Write("Fonts/Main.font.json", R"({"file": "NotoSansCJK-Regular.ttc", "size": 28})");
    content.Write("Fonts/Lost.font.json", R"({"file": "NoSuchFont.ttf", "size": 28})");
    // Seen from the Fonts folder this names the catalog written above, a file that exists but is
    // no font.
    content.Write("Fonts/Escape.font.json", R"({"file": "../catalog.json", "size": 28})");
    content.Write("Atlases/Notes.atlas.json", R"({"tag": "Notes"})");
    content.Write("Resources/ID/Records.asset.json", R"({"title": "records"})");
    // Opening succeeds in spite of the bad files, because their contents are not read until
    // someone asks for them. Settings/Lost is in the catalog but was never written, which makes it
    // the missing file.
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
  }

  // A member and not a local of SetUp, because loads read from the folder in later frames.
  tw::test::TempContent content;
};

// Keeps the order of the list, which is what the callers compare. The entries must not be null.
std::vector<std::string> Titles(const std::vector<std::shared_ptr<TestSettings>>& list) {
  std::vector<std::string> out;
  for (auto& s : list) out.push_back(s->title);
  return out;
}

TEST_F(AssetStoreTest, LabelLoadDeliversInCatalogOrder) {
  std::vector<std::string> arrived;
  // Runs once for each asset of the right type, during the Step below and not during this call.
  auto handle = Assets::LoadLabelAsync<TestSettings>("SO", [&](const std::shared_ptr<TestSettings>& s) {
    arrived.push_back(s->title);
  });
  EXPECT_FALSE(handle.IsDone()) << "a request never finishes in the frame that made it";
  EXPECT_EQ(handle.PercentComplete(), 0.0f);
  Step();
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AssetStatus::Succeeded);
  EXPECT_EQ(handle.PercentComplete(), 1.0f);
  // Readme stands second under the label but is dropped by its type, and the rest keep their
  // catalog order.
  const std::vector<std::string> order{"gamma", "alpha", "beta"};
  EXPECT_EQ(arrived, order) << "the text asset under the label is not a TestSettings and is passed over";
  auto result = handle.Result();
  EXPECT_EQ(Titles(result), order);
  ASSERT_EQ(result.size(), 3u);

  // Object names come from the file, addresses from the catalog; missing keys keep defaults.
  EXPECT_EQ(result[0]->Name(), "Gamma");
  EXPECT_EQ(result[0]->Address(), "Settings/Gamma");
  EXPECT_EQ(result[0]->level, 3);
  EXPECT_EQ(result[0]->speed, 1.5f);
  EXPECT_EQ(result[2]->speed, 2.5f);
  EXPECT_EQ(result[2]->level, 7);
  ASSERT_TRUE(result[1]->note) << "an asset field loads by address";
  EXPECT_EQ(result[1]->note->Text(), "hello");

  // Untyped, the same label gives every asset in catalog order.
  auto all = Assets::LoadLabelAsync<Asset>("SO");
  Step();
  std::vector<std::string> names;
  for (auto& a : all.Result()) names.push_back(a->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Gamma", "Readme", "Alpha", "Beta"}));
  // The positions differ because Readme sits between Gamma and Alpha here. The typed list in
  // result is still held, which is why the second load finds the same object.
  EXPECT_EQ(all.Result()[2], result[1]) << "one file and type loaded twice is one asset while it is held";

  // A label that nothing carries is an empty success and not an error, so callers must check the
  // list and not just the status.
  auto none = Assets::LoadLabelAsync<TestSettings>("NoSuchLabel");
  Step();
  EXPECT_EQ(none.Status(), AssetStatus::Succeeded);
  EXPECT_TRUE(none.Result().empty());
}

struct FailureCase {
  const char* what;
  std::string address;
  // The type asked for, which can differ from the one in the catalog; that difference is the whole
  // point of the wrong type row.
  const engine::TypeInfo* type;
  // A part of the expected text. It must appear both in the handle's error and in the error log.
  std::string message;
};

TEST_F(AssetStoreTest, FailedLoadsEndFailedLoggedAndStillCallBack) {
  // Rows whose fault has nothing to do with the requested type ask for the base Asset or for the
  // type listed in the catalog, so a type mismatch cannot hide the failure under test.
  const std::vector<FailureCase> cases{
      {"wrong address", "Settings/Nowhere", &Asset::StaticType(), "no asset has the address 'Settings/Nowhere'"},
      {"wrong type", "Notes/Readme", &engine::Layout::StaticType(), "'Notes/Readme' is a TextAsset, not a Layout"},
      {"data file that fails to parse", "Settings/Broken", &TestSettings::StaticType(), "is not valid JSON"},
      {"missing file", "Settings/Lost", &TestSettings::StaticType(), "is missing"},
      {"type no loader knows", "Odd/Thing", &Asset::StaticType(), "which no loader knows"},
      {"file outside the content", "Odd/Escape", &Asset::StaticType(), "not a path inside the content folder"},
      {"image that fails to decode", "Pictures/Broken", &engine::Sprite::StaticType(), "not a readable image"},
      {"layout that is not a node", "Layouts/Broken", &engine::Layout::StaticType(), "a layout is one node object"},
      {"data file nested too deep", "Settings/Deep", &TestSettings::StaticType(),
       "Settings/Deep.asset.json is not valid JSON: nested deeper than 256 levels"},
      {"layout nested too deep", "Layouts/Deep", &engine::Layout::StaticType(),
       "Layouts/Deep.layout.json: not valid JSON: nested deeper than 256 levels"},
      {"font file not found", "Fonts/Lost", &engine::Font::StaticType(), "font file 'NoSuchFont.ttf'"},
      {"font path leading out", "Fonts/Escape", &engine::Font::StaticType(), "font file '../catalog.json'"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Several rows expect similar words, such as the two nested too deep. Without the clear, a
    // message left by an earlier row could satisfy a later one.
    log->Clear();
    std::vector<int> calls;
    // The type changes from row to row, so this goes through the store's call that takes the type
    // as a run-time value, and wraps the result in a handle for the base type.
    engine::AssetHandle<Asset> handle(engine::AssetStore::Current()->LoadAsync(c.address, *c.type));
    // The status must already be final while callbacks run, so a callback can tell failure from
    // success. Registering two also checks that a failure does not stop at the first.
    handle.OnCompleted([&](const auto& h) {
      EXPECT_EQ(h.Status(), AssetStatus::Failed);
      calls.push_back(1);
    });
    handle.OnCompleted([&](const auto&) { calls.push_back(2); });
    EXPECT_FALSE(handle.IsDone());
    Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AssetStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_NE(handle.Error().find(c.message), std::string::npos) << handle.Error();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.message));
  }
}

TEST_F(AssetStoreTest, CallbacksRunInRequestOrderAndLateOnesAtOnce) {
  std::vector<std::string> order;
  auto a = Assets::LoadAsync<TestSettings>("Settings/Gamma");
  auto b = Assets::LoadAsync<TestSettings>("Settings/Nowhere");
  auto c = Assets::LoadAsync<TextAsset>("Notes/Readme");
  // Starts out empty and is filled by the first callback, while the frame's other requests are
  // still being finished.
  engine::AssetHandle<TextAsset> fromCallback;
  a.OnCompleted([&](const auto&) {
    order.push_back("a");
    fromCallback = Assets::LoadAsync<TextAsset>("Notes/Readme");
  });
  b.OnCompleted([&](const auto&) { order.push_back("b"); });
  c.OnCompleted([&](const auto&) { order.push_back("c"); });
  // Registered last, yet expected second: callbacks go with their request, and the requests finish
  // in the order they were made. The failed b keeps its place between the others.
  a.OnCompleted([&](const auto&) { order.push_back("a2"); });
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a2", "b", "c"}));
  EXPECT_FALSE(fromCallback.IsDone()) << "a request made by a callback waits for the next frame";

  bool late = false;
  a.OnCompleted([&](const auto& h) { late = h.Result()->title == "gamma"; });
  EXPECT_TRUE(late) << "a callback added to a finished request runs at once";
  Step();
  EXPECT_EQ(fromCallback.Status(), AssetStatus::Succeeded);
  // c still holds the text, so the later request for the same address gets that object.
  EXPECT_EQ(fromCallback.Result(), c.Result());
}

TEST_F(AssetStoreTest, RoutineWaitsForTheHandle) {
  auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
  int requestFrame = -1, resumeFrame = -1;
  std::string text;
  // The captures live in the lambda object and not in the coroutine's frame, so the lambda must
  // live as long as the routine does. The locals it refers to outlast the steps below.
  waiter->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    auto handle = Assets::LoadAsync<TextAsset>("Notes/Readme");
    requestFrame = engine::Time::FrameCount();
    // Suspends the routine until the request is finished. The result can be read on the very next
    // line, without a further wait.
    co_yield handle;
    resumeFrame = engine::Time::FrameCount();
    text = handle.Result() ? handle.Result()->Text() : "none";
  }));
  Step(3);
  EXPECT_EQ(text, "hello");
  // The request is finished and the routine resumed within the same frame, so the wait costs
  // exactly one.
  EXPECT_EQ(resumeFrame, requestFrame + 1);
}

TEST_F(AssetStoreTest, ReleaseDropsTheResultAndPendingCallbacks) {
  bool called = false;
  auto pending = Assets::LoadAsync<TestSettings>("Settings/Beta");
  pending.OnCompleted([&](const auto&) { called = true; });
  // A second handle to the same request, not a second request; releasing through either one ends
  // it for both.
  auto copy = pending;
  pending.Release();
  EXPECT_FALSE(copy.IsValid()) << "copies share the request";
  Step();
  EXPECT_FALSE(called);
  EXPECT_EQ(copy.Result(), nullptr);

  auto done = Assets::LoadAsync<TestSettings>("Settings/Beta");
  Step();
  // Taken before the release. The handle gives up its share of the asset, while this one keeps the
  // object alive.
  std::shared_ptr<TestSettings> kept = done.Result();
  done.Release();
  EXPECT_EQ(done.Result(), nullptr);
  ASSERT_TRUE(kept) << "holders of the asset keep it after the release";
  EXPECT_EQ(kept->title, "beta");
}

TEST_F(AssetStoreTest, PackedResourcesLoadByPathSyncAndAsync) {
  // The synchronous call returns the finished asset without any step.
  auto records = engine::Resources::Load<TestSettings>("ID/Records");
  ASSERT_TRUE(records);
  EXPECT_EQ(records->title, "records");
  EXPECT_EQ(records->Name(), "Records");

  auto async = engine::Resources::LoadAsync<TestSettings>("ID/Records");
  EXPECT_FALSE(async.IsDone());
  Step();
  EXPECT_EQ(async.Status(), AssetStatus::Succeeded);
  // records still holds the asset, so the path gives the same object again instead of a fresh
  // copy.
  EXPECT_EQ(async.Result(), records);

  EXPECT_EQ(engine::Resources::Load<TestSettings>("ID/Missing"), nullptr);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no packed resource at 'ID/Missing'"));
  // Paths and addresses are looked up separately, so a path that has just loaded is unknown as an
  // address.
  auto byAddress = Assets::LoadAsync<TestSettings>("ID/Records");
  Step();
  EXPECT_EQ(byAddress.Status(), AssetStatus::Failed) << "resources are not addressable";
}

TEST_F(AssetStoreTest, FontsAreFoundAndAtlasesLoadEmpty) {
  auto font = Assets::LoadAsync<engine::Font>("Fonts/Main");
  auto atlas = Assets::LoadAsync<engine::SpriteAtlas>("Atlases/Notes");
  Step();
  ASSERT_EQ(font.Status(), AssetStatus::Succeeded) << font.Error();
  EXPECT_EQ(font.Result()->size, 28);
  // Only the end is compared, as the folder in which the font is found depends on the machine.
  EXPECT_TRUE(font.Result()->Path().ends_with("/NotoSansCJK-Regular.ttc")) << font.Result()->Path();
  ASSERT_EQ(atlas.Status(), AssetStatus::Succeeded);
  EXPECT_EQ(atlas.Result()->tag, "Notes");
  // The file gives a tag and no sprites; that counts as a successful load of an empty atlas.
  EXPECT_EQ(atlas.Result()->SpriteCount(), 0);
}

// A plain TEST, because the fixture would bring a runtime with it and this test has to begin
// without one. The log capture comes first so that it sees the messages of every stage.
TEST(AssetStoreWithoutContent, RequestsFailCleanly) {
  engine::LogCapture log;
  auto orphan = Assets::LoadAsync<TextAsset>("Notes/Readme");
  EXPECT_TRUE(orphan.IsDone()) << "without a runtime nothing would ever finish it";
  EXPECT_EQ(orphan.Status(), AssetStatus::Failed);

  engine::Runtime runtime;
  // With a runtime but no open folder, the request waits for a frame like any other and then fails
  // with its callback run.
  auto unopened = Assets::LoadAsync<TextAsset>("Notes/Readme");
  bool called = false;
  unopened.OnCompleted([&](const auto&) { called = true; });
  runtime.Step();
  EXPECT_EQ(unopened.Status(), AssetStatus::Failed);
  EXPECT_TRUE(called);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no content folder is open"));
  // A folder that does not exist is reported by the return value and the log.
  EXPECT_FALSE(engine::AssetStore::Current()->Open("/nonexistent/tarnwick/content"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no catalog at"));
}

TEST_F(AssetStoreTest, ACatalogNestedTooDeepIsRefusedAndOneWithALongBadEntryIsQuotedShort) {
  tw::test::TempContent deep;
  // The depth limit holds for the catalog itself too, and here it makes Open fail, whereas a bad
  // asset file fails only its own load.
  deep.Write("catalog.json", "{\"assets\": [" + Nested("[", 100000, "]") + "]}");
  EXPECT_FALSE(engine::AssetStore::Current()->Open(deep.Dir()));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "catalog.json: catalog is not valid JSON: nested deeper than 256"));

  tw::test::TempContent wide;
  const std::string secretLike(100000, 'z');
  // The entry has an address but neither file nor type. It costs one warning and not the whole
  // catalog, so Open still succeeds.
  wide.Write("catalog.json", "{\"assets\": [{\"address\": \"A\", \"junk\": \"" + secretLike + "\"}]}");
  // Makes the exact count of warnings below depend on the second catalog alone.
  log->Clear();
  EXPECT_TRUE(engine::AssetStore::Current()->Open(wide.Dir()));
  ASSERT_EQ(log->Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "an entry lacks"));
  // The message may quote the start of the entry, but a run of 100 of its 100000 filler characters
  // would mean that it was not shortened.
  EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, std::string(100, 'z'))) << "no entry is dumped whole";
}

}  // namespace

// The names registered here are the keys read from the data files, so renaming a field also
// changes the file format.
TW_DEFINE_TYPE(TestSettings, "test.assets.TestSettings") {
  TW_FIELD(level);
  TW_FIELD(speed);
  TW_FIELD(title);
  TW_FIELD(note);
}
// Nothing is registered, as no data file or layout sets up a Waiter.
TW_DEFINE_TYPE(Waiter, "test.assets.Waiter") {}
