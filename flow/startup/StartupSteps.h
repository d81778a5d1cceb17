#pragma once
// The start-up's calls into the layers beside and above the flow: the
// master-data load, the audio start-up, the player's save data, the launch
// event and the rating. The program installs each at start-up; a step that
// is not installed ends at once, so the flow still reaches the title.
#include <functional>

#include "engine/core/Routine.h"

class StartupSteps {
 public:
  StartupSteps() = delete;

  // ID::IDExtensions::Load (isUseOriginalIDSO, no completion action).
  static inline std::function<engine::Routine(bool isUseOriginalIDSO)> MasterDataLoad;
  // SoundManager::Initialize.
  static inline std::function<engine::Routine()> SoundInitialize;
  // UserDataManager::Load.
  static inline std::function<engine::Routine()> UserDataLoad;
  // UserDataManager::Reload (the title's reload path).
  static inline std::function<engine::Routine()> UserDataReload;
  // AnalyticsUtil::SendApplicationLanch.
  static inline std::function<void()> SendApplicationLanch;
  // RatingManager::CalculateRatings.
  static inline std::function<void()> CalculateRatings;

  // The steps as routines that end at once when a step is not installed.
  static engine::Routine RunMasterDataLoad(bool isUseOriginalIDSO);
  static engine::Routine RunSoundInitialize();
  static engine::Routine RunUserDataLoad();
  static engine::Routine RunUserDataReload();
  static void RunSendApplicationLanch();
  static void RunCalculateRatings();

  // Forgets every installed step (tests).
  static void Reset();
};
