// The layered picture view from the content's layout: the base clipped for a
// screen, the expression parts laid over it, and what it does with pictures,
// expressions and parts that are not there.
#include <gtest/gtest.h>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "masterdata/ids/ConversationPicturePositionID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/PictureMarbelleDefaultID.h"
#include "masterdata/ids/PictureMaskID.h"
#include "scenes/characters/PictureClipImage.h"
#include "scenes/characters/PictureClipImagePool.h"
#include "tests/scenes/characters/CharacterViewFixture.h"

namespace {

using ID::PictureID;
using ID::PictureMaskID;

// What a conversation's picture slot holds.
struct Slot {
  // The type is written with ID:: because the member of the same name hides it inside the struct.
  // The default is Invalid, so an untouched slot stands for one without a picture.
  ID::PictureID PictureID = ID::PictureID::Invalid;
  ID::UniquePictureID UniquePictureID = ID::UniquePictureID::Invalid;
  std::shared_ptr<engine::Sprite> UniqueSprite;
  int VariationIndex = 0;
  ID::ConversationPicturePositionID PositionID = ID::ConversationPicturePositionID::Left;
};

class PictureClipImageTest : public tw::test::CharacterViewTest {
 protected:
  // The base fixture goes first: it opens the content and runs the master data that the pictures
  // are looked up in, and makes the canvas the views are placed on.
  void SetUp() override {
    CharacterViewTest::SetUp();
    // The sprite loads below are handed this component, so it has to exist before the loop.
    host = engine::GameObject::Create("Loader")->AddComponent<engine::Behaviour>();
    for (PictureID id : {PictureID::Marbelle_Default, PictureID::Pelwyn_Default}) {
      std::shared_ptr<ID::PictureInfo> info = id.PictureInfo();
      ASSERT_NE(info, nullptr) << id.EnumName();
      info->LoadSpritesAsync(*host);
      // Loading takes frames, so up to 30 are stepped for each picture. With the sprites in the
      // cache before a test starts, the views can show them directly from Initialize.
      for (int i = 0; i < 30 && !info->IsLoaded(); ++i) Step();
      ASSERT_TRUE(info->IsLoaded());
    }
    // Looking the picture up again gives the same shared object, which is why tests can compare a
    // view's Info() with this pointer.
    marbelle = PictureID::Marbelle_Default.PictureInfo();
  }

  // Gives null when the layout did not load or has no such component, so each test asserts the
  // result before using it.
  PictureClipImage* NewView(engine::Vector2 at = {0, 0}) {
    engine::GameObject* go = Place("UI/Characters/PictureClipImage", canvas->transform(), at);
    return go ? go->GetComponent<PictureClipImage>() : nullptr;
  }
  // Marbelle's picture with one more expression of three parts (the faces
  // Default, Laugh and a reference that loads nothing), sharing her sprites.
  std::shared_ptr<ID::PictureInfo> WithThreePartExpression() {
    auto info = std::make_shared<ID::PictureInfo>();
    // Works on a copy because adding an expression to the shared picture would change it for
    // whatever else looks it up.
    info->Copy(*marbelle);
    Picture::PartInfos three;
    three.Infos.assign(3, Picture::PartInfo());
    three.Infos[0].SpriteReference = engine::AssetReferenceSprite("Pictures/Characters/Marbelle/Face_Default");
    three.Infos[1].SpriteReference = engine::AssetReferenceSprite("Pictures/Characters/Marbelle/Face_Laugh");
    three.Infos[2].SpriteReference = engine::AssetReferenceSprite("Pictures/Characters/Nobody/Face");
    for (auto& part : three.Infos) part.Pivot = {0, 0};
    // The picture has five expressions, 0 to 4, so the added one is reached by index 5.
    info->VariationInfos.push_back(three);
    return info;
  }
  // One flag per part image, in part order. An image that is gone counts as inactive, so a
  // destroyed part does not break the check.
  static std::vector<bool> Active(const PictureClipImage& view) {
    std::vector<bool> out;
    for (const auto& image : view.VariationImages) out.push_back(image && image->gameObject()->ActiveSelf());
    return out;
  }
  // An unknown key gives null, which would equal the sprite of an empty image, so keys must be
  // spelled exactly as in the content.
  static std::shared_ptr<engine::Sprite> Cached(const ID::PictureInfo& info, const std::string& key) {
    auto it = info.SpriteCaches().find(key);
    return it == info.SpriteCaches().end() ? nullptr : it->second;
  }

  engine::Behaviour* host = nullptr;
  std::shared_ptr<ID::PictureInfo> marbelle;
};

TEST_F(PictureClipImageTest, TheBaseIsClippedForTheScreenAndTheExpressionLaidOverIt) {
  PictureClipImage* view = NewView();
  ASSERT_NE(view, nullptr);
  view->Initialize(PictureID::Marbelle_Default, PictureMaskID::Conversation, 1);
  EXPECT_EQ(view->Info(), marbelle);
  EXPECT_EQ(view->MaskID(), PictureMaskID::Conversation);

  engine::Image& base = *view->BaseImage;
  EXPECT_TRUE(base.Enabled());
  EXPECT_EQ(base.GetSprite(), marbelle->BaseSprite());
  // The mask's integer value is the index of its clip, so the list must keep the order of the
  // masks.
  const Picture::PictureClipInfo& clip = marbelle->ClipInfos.Infos[PictureMaskID::Conversation.IntValue()];
  auto* rect = base.rectTransform();
  EXPECT_EQ(rect->SizeDelta(), engine::Vector2(300, 450)) << "native size";
  EXPECT_EQ(rect->LocalScale(), engine::Vector3(clip.Scale, clip.Scale, clip.Scale));
  EXPECT_EQ(rect->Pivot(), clip.Pivot);
  // The clip's offset is carried by the pivot, so the base itself stays at the anchor.
  EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(0, 0));

  ASSERT_EQ(view->VariationImages.size(), 1u);
  engine::Image& face = *view->VariationImages[0];
  EXPECT_TRUE(face.gameObject()->ActiveSelf());
  // As a child of the base, the face takes on the clip's scale and place and needs none of its
  // own.
  EXPECT_EQ(face.transform()->Parent(), base.transform());
  EXPECT_EQ(face.GetSprite(), Cached(*marbelle, "Pictures/Characters/Marbelle/Face_Laugh"));
  EXPECT_EQ(face.rectTransform()->SizeDelta(), engine::Vector2(300, 450));
  EXPECT_EQ(face.rectTransform()->AnchoredPosition(), engine::Vector2(0, 0)) << "a full-size part at pivot (0, 0)";

  // By a value of the expression table, on another screen.
  view->Initialize(PictureID::Marbelle_Default, PictureMaskID::Home, ID::AnyID(ID::PictureMarbelleDefaultID::Cry));
  // The references to the base and the face taken before this second Initialize are still used
  // after it, which holds because the view reuses its images.
  EXPECT_EQ(view->MaskID(), PictureMaskID::Home);
  EXPECT_EQ(face.GetSprite(), Cached(*marbelle, "Pictures/Characters/Marbelle/Face_Cry"));
}

TEST_F(PictureClipImageTest, AnExpressionOutsideThePictureShowsTheBaseAlone) {
  PictureClipImage* view = NewView();
  ASSERT_NE(view, nullptr);
  // One below the range, the first index past the valid 0 to 4, and one far outside.
  for (int index : {-1, 5, 99}) {
    SCOPED_TRACE(index);
    // A valid expression first makes the part active; otherwise the second and third index would
    // start with it already hidden and prove nothing.
    view->Initialize(PictureID::Marbelle_Default, PictureMaskID::Result, 0);
    EXPECT_EQ(Active(*view), std::vector<bool>{true});
    // Cleared so that the message about the bad index is the one entry the comparison below finds.
    log->Clear();
    view->Initialize(PictureID::Marbelle_Default, PictureMaskID::Result, index);
    EXPECT_EQ(Active(*view), std::vector<bool>{false});
    EXPECT_EQ(log->Texts(engine::LogLevel::Info),
              std::vector<std::string>{"Expression " + std::to_string(index) +
                                       " is not one of the 5 of Marbelle_Default: the base is shown alone."});
    EXPECT_TRUE(view->BaseImage->Enabled());
    EXPECT_EQ(view->BaseImage->GetSprite(), marbelle->BaseSprite());
  }
}

TEST_F(PictureClipImageTest, PartImagesAreMadeOnceAndKeptWhenAnExpressionNeedsFewer) {
  PictureClipImage* view = NewView();
  ASSERT_NE(view, nullptr);
  auto info = WithThreePartExpression();
  view->Initialize(info, PictureMaskID::Home, 4);  // Hau, one part
  // Kept as a marker: near the end it is put on the third image to see whether a part without a
  // sprite overwrites it.
  const auto hau = view->VariationImages[0]->GetSprite();
  view->Initialize(info, PictureMaskID::Home, 5);
  ASSERT_EQ(view->VariationImages.size(), 3u);
  EXPECT_EQ(Active(*view), (std::vector<bool>{true, true, true}));
  // A copy of the pointers, not a reference, so the later comparison would notice an image that
  // had been replaced.
  const std::vector<engine::Ptr<engine::Image>> made = view->VariationImages;
  EXPECT_EQ(made[0]->GetSprite(), Cached(*info, "Pictures/Characters/Marbelle/Face_Default"));
  EXPECT_EQ(made[1]->GetSprite(), Cached(*info, "Pictures/Characters/Marbelle/Face_Laugh"));
  EXPECT_EQ(made[2]->GetSprite(), nullptr) << "a part without a loaded sprite shows nothing new";

  view->Initialize(info, PictureMaskID::Home, 4);
  // The two spare images are switched off but stay in the list, so the list still has three
  // entries for one part.
  EXPECT_EQ(Active(*view), (std::vector<bool>{true, false, false}));
  view->Initialize(info, PictureMaskID::Home, 5);
  EXPECT_EQ(view->VariationImages, made) << "the same images again";
  EXPECT_EQ(made[0]->GetSprite(), Cached(*info, "Pictures/Characters/Marbelle/Face_Default"));

  // The third part's sprite is not cached: its image keeps what it showed.
  made[2]->SetSprite(hau);
  view->Initialize(info, PictureMaskID::Home, 5);
  EXPECT_EQ(made[2]->GetSprite(), hau);
}

TEST_F(PictureClipImageTest, APartThatFailsIsLoggedAndTheOthersAreStillShown) {
  PictureClipImage* view = NewView();
  ASSERT_NE(view, nullptr);
  auto info = WithThreePartExpression();
  view->Initialize(info, PictureMaskID::Home, 5);
  ASSERT_EQ(view->VariationImages.size(), 3u);
  // Leaves the list at three entries with the first one empty, so the view meets a part that has
  // no image to draw on.
  engine::Object::DestroyImmediate(view->VariationImages[0]->gameObject());
  // Blanked so that finding the Laugh sprite again proves the view went on to part 1 after part 0
  // failed.
  view->VariationImages[1]->SetSprite(nullptr);
  view->Initialize(info, PictureMaskID::Home, 5);
  EXPECT_EQ(view->VariationImages[1]->GetSprite(), Cached(*info, "Pictures/Characters/Marbelle/Face_Laugh"));
  const auto errors = log->Texts(engine::LogLevel::Error);
  // Exactly one error: the third part, whose sprite is not loaded, does not count as one.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("has no image for part 0."), std::string::npos) << errors[0];
  // The fixture's TearDown turns each logged warning or error into a failure, so the expected
  // error is removed here.
  log->Clear();
}

TEST_F(PictureClipImageTest, MissingPicturesShowNothingAndAreLogged) {
  PictureClipImage* view = NewView();
  ASSERT_NE(view, nullptr);
  // Starts from a shown picture, so that the empty base and the untouched part below are the
  // result of the failed lookup and not of a new view.
  view->Initialize(PictureID::Marbelle_Default, PictureMaskID::Home, 0);

  // No picture at all: an undefined value, a picture without an asset, none.
  for (PictureID id : {PictureID::Invalid, PictureID::Ombrel_Default}) {
    SCOPED_TRACE(id.EnumName());
    log->Clear();
    view->Initialize(id, PictureMaskID::Home, 0);
    EXPECT_EQ(view->Info(), nullptr);
    EXPECT_EQ(view->BaseImage->GetSprite(), nullptr);
    EXPECT_EQ(log->Texts(engine::LogLevel::Info), std::vector<std::string>{"info is null"});
    EXPECT_EQ(Active(*view), std::vector<bool>{true}) << "the parts are left as they were";
  }

  // A base whose sprite is not loaded: a 1 x 1 disabled image at the origin.
  auto info = std::make_shared<ID::PictureInfo>();
  info->Copy(*marbelle);
  // Replaced after the copy, which would otherwise overwrite it. The copy is not loaded again, so
  // this reference has no sprite.
  info->BaseInfo.SpriteReference = engine::AssetReferenceSprite("Pictures/Characters/Nobody/Base");
  view->Initialize(info, PictureMaskID::Home, 0);
  EXPECT_FALSE(view->BaseImage->Enabled());
  EXPECT_EQ(view->BaseImage->rectTransform()->SizeDelta(), engine::Vector2(1, 1));
  EXPECT_EQ(view->BaseImage->rectTransform()->LocalPosition(), engine::Vector3(0, 0, 0));
  log->Clear();
}

TEST_F(PictureClipImageTest, AConversationSlotStandsAtItsPlaceOrTurnsTransparent) {
  PictureClipImage* view = NewView();
  ASSERT_NE(view, nullptr);
  Slot slot;
  slot.PictureID = PictureID::Pelwyn_Default;
  slot.VariationIndex = 3;
  slot.PositionID = ID::ConversationPicturePositionID::Right;
  view->InitializeConversation(slot);
  EXPECT_EQ(view->MaskID(), PictureMaskID::Conversation);
  EXPECT_EQ(view->Info(), PictureID::Pelwyn_Default.PictureInfo());
  // The place has two coordinates; the third is filled with 0.
  EXPECT_EQ(view->BaseImage->rectTransform()->LocalPosition(),
            engine::Vector3(ID::ConversationPicturePositionID::Right.Position(), 0));
  EXPECT_EQ(view->VariationImages[0]->GetSprite(),
            Cached(*PictureID::Pelwyn_Default.PictureInfo(), "Pictures/Characters/Pelwyn/Face_Boo"));

  log->Clear();
  Slot nothing;
  nothing.PositionID = ID::ConversationPicturePositionID::Center;
  view->InitializeConversation(nothing);
  // The empty slot hides the base through its alpha, and still moves it from the right to the
  // centre.
  EXPECT_FLOAT_EQ(view->BaseImage->GetColor().a, 0);
  EXPECT_EQ(log->Texts(engine::LogLevel::Info), std::vector<std::string>{"PictureID is not valid."});
  EXPECT_EQ(view->BaseImage->rectTransform()->LocalPosition(), engine::Vector3(0, 0, 0));
  log->Clear();
}

TEST_F(PictureClipImageTest, ThePoolMakesCopiesUnderItsParentAndTakesThemBack) {
  PictureClipImage* original = NewView();
  ASSERT_NE(original, nullptr);
  // The original is inactive, so the check that the rented copy is active shows that Rent switches
  // it on.
  original->gameObject()->SetActive(false);
  engine::Transform* shelf = MakeRect("Shelf", canvas->transform(), {0, 0}, {10, 10});
  engine::Transform* stage = MakeRect("Stage", canvas->transform(), {0, 0}, {10, 10});
  PictureClipImagePool pool(original, shelf);
  PictureClipImage* rented = pool.Rent();
  ASSERT_NE(rented, nullptr);
  EXPECT_NE(rented, original);
  EXPECT_TRUE(rented->gameObject()->ActiveSelf());
  EXPECT_EQ(rented->transform()->Parent(), shelf);
  EXPECT_NE(rented->BaseImage.Get(), original->BaseImage.Get()) << "the copy has its own base";
  // Moved away as a user of the pool might do, so that finding it under the shelf again is the
  // work of Return.
  rented->transform()->SetParent(stage, false);
  pool.Return(rented);
  EXPECT_FALSE(rented->gameObject()->ActiveSelf());
  EXPECT_EQ(rented->transform()->Parent(), shelf);
  // The returned copy is handed out again instead of a new one being made.
  EXPECT_EQ(pool.Rent(), rented);
}

TEST_F(PictureClipImageTest, ScreenshotOfClippedPicturesWithTwoExpressions) {
  // Each character twice on the conversation mask, a different expression in each.
  struct Shown {
    PictureID picture;
    int expression;
    engine::Vector2 at;
  };
  // The centres lie 480 apart, so four equal columns fill the 1920 units of the canvas. The two
  // expressions of one picture are neighbours, which the comparisons by index at the end depend
  // on.
  const Shown shown[] = {{PictureID::Marbelle_Default, 0, {-720, 0}},
                         {PictureID::Marbelle_Default, 1, {-240, 0}},
                         {PictureID::Pelwyn_Default, 0, {240, 0}},
                         {PictureID::Pelwyn_Default, 3, {720, 0}}};
  std::vector<PictureClipImage*> views;
  for (const Shown& s : shown) {
    PictureClipImage* view = NewView(s.at);
    ASSERT_NE(view, nullptr);
    // The mask of this screen, shown smaller to fit four on the screen.
    auto* rect = static_cast<engine::RectTransform*>(view->transform());
    rect->SetSizeDelta({static_cast<float>(PictureMaskID::Conversation.Width()),
                        static_cast<float>(PictureMaskID::Conversation.Height())});
    rect->SetLocalScale({0.7f, 0.7f, 1});
    view->Initialize(s.picture, PictureMaskID::Conversation, s.expression);
    views.push_back(view);
  }
  // A frame has to pass after the views are set up before the picture is taken.
  Step();
  const auto frame = Screenshot("PictureClipImage_Expressions");
  ASSERT_NE(frame, nullptr);
  // Each view is painted, and the two expressions of one picture differ (where the face is).
  std::vector<std::vector<engine::Color32>> pictures;
  for (PictureClipImage* view : views) {
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(view->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite each other, so their difference gives the width and height.
    const engine::Rect area{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    // More than a fifth of the view must differ from the backdrop: an area of 300 by 400 needs
    // over 24000 pixels. The count is an estimate from every second pixel both ways, times four.
    EXPECT_GT(PaintedPixels(*frame, area), static_cast<int>(area.width * area.height) / 5);
    std::vector<engine::Color32> pixels;
    // Every fourth pixel both ways is enough to tell two faces apart. Offsets start at the view's
    // own corner, so equal positions in two lists mean the same spot of the picture, wherever the
    // view stands.
    for (int dy = 0; dy < static_cast<int>(area.height); dy += 4)
      for (int dx = 0; dx < static_cast<int>(area.width); dx += 4)
        pixels.push_back(PixelAt(*frame, static_cast<int>(area.x) + dx, static_cast<int>(area.y) + dy));
    pictures.push_back(pixels);
  }
  auto faces = pictures;
  EXPECT_NE(faces[0], faces[1]) << "Marbelle's two expressions";
  EXPECT_NE(faces[2], faces[3]) << "Pelwyn's two expressions";
}

}  // namespace
