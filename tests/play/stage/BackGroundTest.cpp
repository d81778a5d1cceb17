// The backgrounds: made from the skin, shader choice, picture transitions,
// the legacy cross-fade, the pulse of the cross-fade background and the
// layout to the lane camera.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "framework/core/TransformExtensions.h"
#include "masterdata/id/CachedAssets.h"
#include "masterdata/settings/LaneSO.h"
#include "play/stage/BackGroundManager.h"
#include "play/stage/FrameSkeletonAnimation.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The curve y = x over 0..1.
engine::AnimationCurve Linear() {
  return engine::AnimationCurve({engine::Keyframe(0, 0, 1, 1), engine::Keyframe(1, 1, 1, 1)});
}

class BackGroundTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Picture("DayTown", 1600, 900);
    Picture("NightTown", 1600, 900);
    Picture("NightSky", 900, 1600);
    ID::CachedAssets::SetLookup([this](std::string_view address, const engine::TypeInfo& type)
                                    -> std::shared_ptr<engine::Object> {
      auto it = assets.find(std::string(address));
      if (it == assets.end() || !it->second->GetTypeInfo().IsSubclassOf(type)) return nullptr;
      return it->second;
    });
  }
  void TearDown() override {
    ID::CachedAssets::SetLookup(nullptr);
    engine::Object::DestroyImmediate(SO::LaneSO::Ins());
    templates.clear();
    RuntimeTest::TearDown();
  }
  void Picture(const std::string& name, int width, int height) {
    auto texture = std::make_shared<engine::Texture>(4, 4);
    auto sprite = engine::Sprite::Create(texture, {0, 0, float(width), float(height)});
    sprite->SetName(name);
    assets["PlaySkin/BackGround2D/" + name] = sprite;
  }
  std::shared_ptr<engine::Sprite> SpriteOf(const std::string& name) {
    return std::static_pointer_cast<engine::Sprite>(assets["PlaySkin/BackGround2D/" + name]);
  }
  // A template cached at the skin's address, under an inactive holder so it never wakes.
  engine::GameObject* Template(const std::string& skin) {
    if (!holder) {
      holder = engine::GameObject::Create("Templates");
      holder->SetActive(false);
    }
    engine::GameObject* object = engine::GameObject::Create("BackGround" + skin, holder->transform());
    assets["PlaySkin/UI/BackGround" + skin] =
        std::shared_ptr<engine::GameObject>(object, [](engine::GameObject*) {});
    templates.push_back(object);
    return object;
  }
  engine::SpriteRenderer* RendererUnder(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
    auto* renderer = child->AddComponent<engine::SpriteRenderer>();
    renderer->drawMode = engine::SpriteDrawMode::Sliced;
    return renderer;
  }
  void PictureTemplate() {
    engine::GameObject* object = Template("Default");
    auto* background = object->AddComponent<BackGroundObject>();
    engine::SpriteRenderer* main = RendererUnder(object, "Main");
    engine::SpriteRenderer* sub = RendererUnder(object, "Sub");
    background->MaterialFader.Renderer = main;
    background->MaterialFader.TransitionCurve = Linear();
    background->LegacyFader.Renderer = main;
    background->LegacyFader.SubRenderer = sub;
    background->LegacyFader.TransitionCurve = Linear();
    background->Shaders = {"BackGround/Legacy", "BackGround/AlphaFader", "BackGround/ScrollFader",
                           "BackGround/DisolveFader"};
  }
  BackGroundManager* MakeManager() {
    return engine::GameObject::Create("BackGroundManager")->AddComponent<BackGroundManager>();
  }

  tw::test::TempDataFolder data;
  std::map<std::string, std::shared_ptr<engine::Object>> assets;
  std::vector<engine::GameObject*> templates;
  engine::GameObject* holder = nullptr;
};

TEST_F(BackGroundTest, APictureBackgroundBlendsToTheNextPictureOverItsTransition) {
  PictureTemplate();
  BackGroundManager* manager = MakeManager();
  manager->Initialize(ID::BackGroundSkinID::Default, {ID::BackGround2dID::NightTown, ID::BackGround2dID::DayTown});
  ASSERT_TRUE(manager->BackGround);
  EXPECT_FALSE(manager->CrossFadeObject);
  EXPECT_FALSE(manager->SpineObject);
  BackGroundObject& background = *manager->BackGround;
  EXPECT_EQ(background.ShaderID, BackGroundObject::eShader::AlphaFader) << "the preference's default";
  EXPECT_EQ(background.transform()->Parent(), manager->transform());
  SpriteFader& fader = background.Fader();
  EXPECT_EQ(&fader, &background.MaterialFader);
  engine::Material& material = *fader.Material();
  EXPECT_EQ(material.shader, "BackGround/AlphaFader");
  EXPECT_EQ(background.Renderer()->sprite, SpriteOf("NightTown"));
  EXPECT_EQ(material.GetTexture("_SubTex"), SpriteOf("NightTown")->texture);
  EXPECT_FALSE(background.LegacyFader.SubRenderer->gameObject()->ActiveSelf());

  fader.SetTransition(1, 10.0f, 2.0f);
  EXPECT_EQ(background.Renderer()->sprite, SpriteOf("NightTown"));
  EXPECT_EQ(material.GetTexture("_SubTex"), SpriteOf("DayTown")->texture);
  EXPECT_EQ(fader.BeforePictureIndex, 1);
  EXPECT_FLOAT_EQ(material.GetFloat("_Fader"), 0.0f);
  const std::pair<float, float> along[] = {{11.0f, 0.5f}, {12.0f, 1.0f}, {30.0f, 1.0f}, {9.0f, 0.0f}};
  for (auto [second, fade] : along) {
    fader.Update(second);
    EXPECT_NEAR(material.GetFloat("_Fader"), fade, 1e-6f) << second;
    EXPECT_EQ(material.GetVector("_Offset"), engine::Vector4(-0.035f * second, 0, 0, 0));
  }
  // No transition time: at the end at once. Out of range: ignored.
  fader.SetTransition(0, 20.0f, 0.0f);
  EXPECT_FLOAT_EQ(material.GetFloat("_Fader"), 1.0f);
  fader.SetTransition(5, 21.0f, 1.0f);
  fader.SetTexture(-1);
  EXPECT_EQ(fader.BeforePictureIndex, 0);
  EXPECT_EQ(fader.TransitionStartSecond, 20.0f);

  // Without background events the fade is not evaluated; the picture only scrolls.
  fader.EnableFader = false;
  material.SetFloat("_Fader", 0.25f);
  fader.Update(40.0f);
  EXPECT_EQ(material.GetFloat("_Fader"), 0.25f);
  EXPECT_EQ(material.GetVector("_Offset").x, -0.035f * 40.0f);
}

TEST_F(BackGroundTest, TheLegacyShaderCrossFadesTwoRenderersThatScrollEachFrame) {
  engine::Preferences::SetInt("BackGroundShader", 0);
  PictureTemplate();
  BackGroundManager* manager = MakeManager();
  manager->Initialize(ID::BackGroundSkinID::Default, {ID::BackGround2dID::NightTown, ID::BackGround2dID::DayTown});
  BackGroundObject& background = *manager->BackGround;
  EXPECT_EQ(background.ShaderID, BackGroundObject::eShader::Default);
  LegacySpriteFader& fader = background.LegacyFader;
  EXPECT_EQ(&background.Fader(), &fader);
  EXPECT_TRUE(fader.SubRenderer->gameObject()->ActiveSelf());
  EXPECT_EQ(fader.Renderer->GetMaterial()->shader, "BackGround/Legacy");
  EXPECT_EQ(fader.SubRenderer->GetMaterial()->shader, "BackGround/Legacy");

  fader.SetTransition(1, 10.0f, 2.0f);
  EXPECT_EQ(fader.Renderer->sprite, SpriteOf("NightTown"));
  EXPECT_EQ(fader.SubRenderer->sprite, SpriteOf("DayTown"));
  Step();
  const float before = fader.Renderer->GetMaterial()->GetVector("_MainTex").x;
  fader.Update(11.0f);
  EXPECT_NEAR(fader.Renderer->color.a, 0.5f, 1e-6f);
  EXPECT_NEAR(fader.SubRenderer->color.a, 0.5f, 1e-6f);
  // Each update scrolls the main texture by a frame's worth, whatever the second.
  EXPECT_NEAR(fader.Renderer->GetMaterial()->GetVector("_MainTex").x - before, -0.035f * engine::Time::DeltaTime(),
              1e-7f);
  EXPECT_EQ(fader.SubRenderer->GetMaterial()->GetVector("_MainTex"), fader.Renderer->GetMaterial()->GetVector("_MainTex"));
  fader.Update(12.5f);
  EXPECT_EQ(fader.Renderer->color.a, 0.0f);
  EXPECT_EQ(fader.SubRenderer->color.a, 1.0f);
}

TEST_F(BackGroundTest, AShaderPreferenceOutsideTheListGivesTheDefault) {
  PictureTemplate();
  for (int value : {-1, 4, 99}) {
    engine::Preferences::SetInt("BackGroundShader", value);
    BackGroundManager* manager = MakeManager();
    manager->Initialize(ID::BackGroundSkinID::Default, {ID::BackGround2dID::DayTown});
    EXPECT_EQ(manager->BackGround->ShaderID, BackGroundObject::eShader::AlphaFader) << value;
  }
  EXPECT_EQ(BackGroundObject::ShaderFromValue(3, 4), BackGroundObject::eShader::DisolveFader);
  EXPECT_EQ(BackGroundObject::ShaderFromValue(3, 2), BackGroundObject::eShader::AlphaFader) << "no shader 3 listed";
}

TEST_F(BackGroundTest, ACrossFadeBackgroundShowsTwoPicturesAndPulses) {
  engine::GameObject* object = Template("CrossFade_01");
  auto* crossFade = object->AddComponent<BackGroundCrossFadeObject>();
  crossFade->Renderer = RendererUnder(object, "Main");
  crossFade->SubRenderer = RendererUnder(object, "Sub");
  // The sub picture's alpha over one cycle: the cycle position itself.
  crossFade->AlphaCurve = Linear();
  BackGroundManager* manager = MakeManager();
  manager->Initialize(ID::BackGroundSkinID::CrossFade_01, {ID::BackGround2dID::NightSky, ID::BackGround2dID::DayTown});
  ASSERT_TRUE(manager->CrossFadeObject);
  BackGroundCrossFadeObject& made = *manager->CrossFadeObject;
  EXPECT_EQ(made.Renderer->sprite, SpriteOf("NightSky"));
  EXPECT_EQ(made.SubRenderer->sprite, SpriteOf("DayTown"));
  made.UpdateFade(0.0f);
  EXPECT_FLOAT_EQ(made.SubRenderer->color.a, 0.25f);
  made.UpdateFade(0.75f);
  EXPECT_FLOAT_EQ(made.SubRenderer->color.a, 0.0f);
  made.UpdateFade(0.5f);
  EXPECT_FLOAT_EQ(made.SubRenderer->color.a, 0.75f);

  // One picture: no second sprite.
  BackGroundManager* single = MakeManager();
  single->Initialize(ID::BackGroundSkinID::CrossFade_01, {ID::BackGround2dID::NightSky});
  EXPECT_EQ(single->CrossFadeObject->SubRenderer->sprite, nullptr);
}

TEST_F(BackGroundTest, AMissingSkinIsLoggedAndMakesNothing) {
  BackGroundManager* manager = MakeManager();
  manager->Initialize(ID::BackGroundSkinID::SkeletalDefault, {ID::BackGround2dID::DayTown});
  EXPECT_FALSE(manager->SpineObject);
  EXPECT_TRUE(log->Contains("PlaySkin/UI/BackGroundSkeletalDefault is null."));
  manager->Initialize(ID::BackGroundSkinID::Invalid, {});
  EXPECT_FALSE(manager->BackGround);
}

class BackGroundLayoutTest : public BackGroundTest {
 protected:
  void SetUp() override {
    BackGroundTest::SetUp();
    engine::Screen::SetResolution(1920, 1080);
    engine::GameObject* object = engine::GameObject::Create("LaneCamera");
    camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 30.0f;
    object->transform()->SetPosition({0, 150, -131});
    TransformExtensions::SetVerticalProjectionMatrix(camera, SO::LaneSO::Ins()->GetVanishPointVertical(true));
    SO::LaneSO::Ins()->LaneCamera = camera;
  }
  engine::Camera* camera = nullptr;
};

TEST_F(BackGroundLayoutTest, APictureFillsTheViewAtItsDepthAndStandsAtTheVanishingHeight) {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  struct Case {
    const char* picture;
    bool wide;
  };
  for (Case c : {Case{"DayTown", true}, Case{"NightSky", false}}) {
    SCOPED_TRACE(c.picture);
    engine::GameObject* object = engine::GameObject::Create("Picture");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = SpriteOf(c.picture);
    object->transform()->SetPosition({0, 0, 869});
    BackGroundObject::UpateLayoutImpl(renderer, -25.0f);
    // The frustum 1000 units ahead of the camera.
    float height = 2.0f * 1000.0f * std::tan(30.0f * 0.5f * 0.017453292f);
    float width = height * camera->Aspect();
    Vector3 size = renderer->sprite->BoundsSize();
    float scale = (c.wide ? height / size.y : width / size.x) * 1.1f;
    EXPECT_NEAR(object->transform()->LocalScale().x, scale, 1e-4f);
    EXPECT_EQ(object->transform()->LocalScale().z, 1.0f);
    float y = (1.0f - lanes.GetVanishPointVertical(true)) * -25.0f + lanes.GetDownCrossZ(false).z;
    EXPECT_NEAR(object->transform()->Position().y, y, 1e-3f);
    EXPECT_EQ(object->transform()->Position().z, 869.0f);
  }
}

TEST_F(BackGroundLayoutTest, TheAnimatedBackgroundLoopsItsFramesAndScalesBySkeletonHeight) {
  engine::GameObject* object = engine::GameObject::Create("Spine");
  object->transform()->SetPosition({0, 0, 869});
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  auto* animation = object->AddComponent<FrameSkeletonAnimation>();
  animation->Frames = {SpriteOf("DayTown"), SpriteOf("NightTown"), SpriteOf("NightSky")};
  animation->FrameRate = 25.0f;
  animation->Width = 1920.0f;
  animation->Height = 1080.0f;
  auto* spine = object->AddComponent<BackGroundSpineObject>();
  spine->Animation = animation;
  spine->Renderer = renderer;
  Step();
  float height = 2.0f * 1000.0f * std::tan(30.0f * 0.5f * 0.017453292f);
  EXPECT_EQ(spine->SkeltonSize, Vector2(1920, 1080));
  EXPECT_NEAR(spine->planeSize.y, height, 1e-3f);
  EXPECT_NEAR(spine->size, height / 1080.0f * 1.5f, 1e-6f);
  EXPECT_NEAR(object->transform()->LocalScale().x, spine->size, 1e-6f);
  EXPECT_NEAR(object->transform()->Position().x, -1920.0f * spine->size, 1e-3f);
  EXPECT_EQ(object->transform()->Position().y, 150.0f);
  EXPECT_EQ(spine->screen, Vector2(1920, 1080));

  // At 25 a second the three frames take 0.12 s, then start again (frames of the clock 2 to 8).
  const char* shown[] = {"DayTown", "NightTown", "NightTown", "NightSky", "NightSky", "NightSky", "DayTown"};
  for (const char* name : shown) {
    Step();
    EXPECT_EQ(renderer->sprite, SpriteOf(name));
  }
  // Without a skeleton the layout leaves the object alone.
  animation->Frames.clear();
  object->transform()->SetLocalScale({1, 1, 1});
  Step();
  EXPECT_EQ(object->transform()->LocalScale(), Vector3(1, 1, 1));
}

}  // namespace
