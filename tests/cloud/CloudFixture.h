#pragma once
// A headless runtime with a fresh data folder, the local account and social
// providers, a busy overlay, and helpers that build the dialogs' controls in
// code and work them as a player would.
#include <memory>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/LocalAccountService.h"
#include "engine/services/OnlineServices.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/dialog/WaitingFilter.h"
#include "framework/ui/TWButton.h"
#include "save/userdata/UserData.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"

namespace tw::test {

// The account the dialog tests sign up with.
inline constexpr const char* kEmail = "player@example.org";
inline constexpr const char* kPassword = "correct-horse-77";

// The local account service, seeded and with a fixed clock.
inline void InstallLocalAccount() {
  engine::LocalAccountOptions o;
  o.iterations = 1000;
  o.randomBytes = [rng = std::make_shared<std::mt19937>(4321)](std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>((*rng)() & 0xff);
    return s;
  };
  o.now = [] { return std::int64_t{1700000000}; };
  engine::OnlineServices::Get().SetAccount(std::make_unique<engine::LocalAccountService>(o));
}

class CloudTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // No player data are loaded in these tests.
    UserData::IsInitialized(false);
    InstallLocalAccount();
    auto* go = engine::GameObject::Create("WaitingFilter");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    filter = go->AddComponent<WaitingFilter>();
    filter->CanvasGroup = group;
  }

  template <class Pred>
  int StepUntil(Pred pred, int limit = 600) {
    int n = 0;
    while (!pred() && n < limit) {
      Step();
      ++n;
    }
    return n;
  }

  static ValsetEngine::UI::TWButton* MakeButton(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent->transform())->AddComponent<ValsetEngine::UI::TWButton>();
  }
  static engine::InputField* MakeField(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::InputField>();
  }
  static engine::Text* MakeText(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
  }
  // A click, then a frame so that the next click is not swallowed as a second one of the frame.
  void Click(ValsetEngine::UI::TWButton* button) {
    button->onClick.Invoke();
    Step();
  }
  // Typing ends with the end-of-editing event, as when the keyboard closes.
  static void Type(engine::InputField* field, const std::string& text) {
    field->SetText(text);
    field->onEndEdit.Invoke(field->GetText());
  }

  TempDataFolder data;
  WaitingFilter* filter = nullptr;
};

}  // namespace tw::test
