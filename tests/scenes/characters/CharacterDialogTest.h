#pragma once
// The character dialogs as the game opens them: the menu scene's ground
// (built content, master data, the player's records) with the root scene's
// dialog manager and its templates from the built content.
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Layout.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonWrite.h"
#include "flow/dialog/DialogManager.h"
#include "tests/scenes/support/MenuSceneTest.h"
#include "tests/support/BuildPaths.h"

namespace tw::test {

class CharacterDialogTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    std::ifstream in(ContentDir() + "/Scenes/00_Root.scene.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = engine::ParseJson(text.str());
    for (const auto& root : scene.at("roots"))
      if (root.at("name") == "DialogManager") {
        std::string error;
        managerLayout = engine::Layout::Parse(engine::DumpJson(root), error);
        ASSERT_TRUE(managerLayout) << error;
      }
    ASSERT_TRUE(managerLayout) << "no dialog manager in the root scene";
    managerLayout->Instantiate();
    manager = DialogManager::Ins();
    ASSERT_TRUE(manager) << "the dialog manager did not wake";
  }

  template <class T>
  T* Create(int dialogID) {
    return dynamic_cast<T*>(manager->CreateDialog(dialogID, -1));
  }
  template <class T>
  T* Shown() const {
    for (const auto& d : manager->DialogPopup)
      if (auto* t = dynamic_cast<T*>(d.Get())) return t;
    return nullptr;
  }

  std::shared_ptr<engine::Layout> managerLayout;
  DialogManager* manager = nullptr;
};

}  // namespace tw::test
