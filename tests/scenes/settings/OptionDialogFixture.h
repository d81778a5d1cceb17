#pragma once
// The settings dialog from the built content as the header opens it, with
// the built content's sounds and audio categories, and the steps the
// settings tests take by touch.
#include <gtest/gtest.h>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/Incrementer.h"
#include "framework/ui/TWButton.h"
#include "save/config/ConfigData.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/settings/OptionDialog.h"
#include "tests/scenes/characters/CharacterDialogTest.h"
#include "tests/support/BuildPaths.h"

namespace tw::test {

class OptionDialogTest : public CharacterDialogTest {
 protected:
  using OptionDialog = Option::OptionDialog;
  using S = OptionDialog::eState;
  using ConfigData = UserDatas::ConfigData;

  // The built content's sounds and categories, so that the volumes can be read back from them.
  void SetUp() override {
    CharacterDialogTest::SetUp();
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    sound.SetFileRoot(tw::test::ContentDir() + "/Sound");
    ASSERT_TRUE(sound.LoadProjectConfig("Tarnwick.acf"));
  }
  HeaderObject* Header() {
    if (!header) {
      header = MakeHeader();
      EXPECT_TRUE(header);
      if (!header) return nullptr;
      header->Initialize(HeaderObject::eType::Home, HeaderObject::eSequence::Home);
      Step(50);
    }
    return header;
  }
  // The settings dialog the header's button opens, resting on its Play tab.
  OptionDialog* OpenFromHeader() {
    if (!Header()) return nullptr;
    Tap(header->ConfigButton.Get());
    OptionDialog* dialog = nullptr;
    EXPECT_TRUE(StepUntil([&] {
      dialog = Shown<OptionDialog>();
      return dialog && Rests(dialog, S::Play);
    })) << "the header's button opens the settings on the Play tab";
    return dialog;
  }
  static bool Rests(OptionDialog* d, S state) { return d->State() == state && !d->LayerMatrix.IsTransition(); }
  bool ToTab(OptionDialog* d, int index, S state) {
    Tap(d->CategoryToggles.at(static_cast<size_t>(index)).Get());
    return StepUntil([&] { return Rests(d, state); });
  }
  // Taps the counter's step button with the amount, n times.
  void Step_(ValsetEngine::UI::Incrementer* inc, int amount, int n = 1) {
    for (auto& info : inc->Buttons)
      if (info.Amount == amount)
        for (int i = 0; i < n; ++i) Tap(info.Button.Get());
  }
  bool CloseAndWait(OptionDialog* d) {
    engine::Ptr<OptionDialog> held(d);
    Tap(d->CloseButton.Get());
    return StepUntil([&] { return !held; });
  }
  template <class T>
  static T* Page(OptionDialog* d, OptionDialog::eLayer layer) {
    return d->LayerMatrix.GetLayer(layer).Group->GetComponent<T>();
  }
  static ConfigData* Live() { return ConfigData::Ins(); }

  HeaderObject* header = nullptr;
};

}  // namespace tw::test
