/*
 * Turns a cue and the player's settings into a voice and posts it to the mixer as a command;
 * pause, stop and parameter changes travel the same way. A playback's state is shared between the
 * voice, the returned handle and the player's own list, which is how the player can later ask for
 * its status. The sound core is held weakly: methods that need it lock it first and do nothing, or
 * report a stop, when it is gone.
 */
#include "engine/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/audio/SoundCore.h"
#include "engine/audio/SoundSystem.h"

namespace engine {
namespace {

constexpr double kFramesPerMs = kOutputRate / 1000.0;

// Output frames, not frames of the source file; zero and negative times give 0.
int FramesOf(int ms) { return ms > 0 ? static_cast<int>(std::lround(ms * kFramesPerMs)) : 0; }

// Equal at the centre; the far side falls away as the sound turns towards one ear.
void PanGains(float degrees, float& left, float& right) {
  // At 30 degrees x is 0.5, so the left gain is cos(45 degrees), about 0.71, and the right stays
  // 1; at 90 the left is 0. A sound behind mirrors one in front: 150 degrees gives the same gains
  // as 30.
  double x = std::clamp(std::sin(degrees * std::numbers::pi / 180.0), -1.0, 1.0);
  left = x > 0 ? static_cast<float>(std::cos(x * std::numbers::pi / 2)) : 1.0f;
  right = x < 0 ? static_cast<float>(std::cos(-x * std::numbers::pi / 2)) : 1.0f;
}

}  // namespace

SoundPlayer::SoundPlayer() {
  if (SoundSystem* s = SoundSystem::Find()) {
    core_ = s->Core();
    // Players and playbacks draw their ids from one counter, so the two kinds do not collide.
    id_ = s->Core()->nextId++;
  }
}

SoundPlayer::SoundPlayer(SoundSystem& system) : core_(system.Core()), id_(system.Core()->nextId++) {}

SoundPlayer::~SoundPlayer() {
  if (auto core = core_.lock()) StopOthers(*core, 0, false);
}

void SoundPlayer::SetCue(std::shared_ptr<CueSheet> sheet, int cueId) {
  sheet_ = std::move(sheet);
  cueId_ = cueId;
  cueName_.clear();
}

void SoundPlayer::SetCue(std::shared_ptr<CueSheet> sheet, std::string_view cueName) {
  sheet_ = std::move(sheet);
  // Start looks at the id first, so an id left over from an earlier cue would hide the name.
  cueId_.reset();
  cueName_ = std::string(cueName);
}

// The name is resolved against the configuration loaded now and the value kept by id; an unknown
// name stores nothing and returns false.
bool SoundPlayer::SetControl(std::string_view name, float value) {
  auto core = core_.lock();
  if (!core) return false;
  const SoundControlInfo* c = core->config.FindControl(name);
  if (!c) return false;
  controls_[c->id] = value;
  return true;
}

void SoundPlayer::PostParams(SoundCore& core, const Live& live) const {
  MixerCommand c;
  c.kind = MixerCommand::Kind::Params;
  c.id = live.state->id;
  FillParams(core, live, c.voice.params);
  core.mixer.Post(std::move(c));
}

void SoundPlayer::FillParams(SoundCore& core, const Live& live, VoiceParams& out) const {
  float l, r;
  PanGains(panAngle_, l, r);
  float gain = live.cueVolume * volume_;
  out.gainLeft = gain * l;
  out.gainRight = gain * r;
  // 1200 cents give a rate of 2, -1200 give 0.5.
  double rate = std::exp2(pitch_ / 1200.0);
  if (!live.pitchControl.empty()) {
    // A control value of 0.5 is the cue's own speed; each 0.25 doubles or halves it.
    if (const SoundControlInfo* ctl = core.config.FindControl(live.pitchControl)) {
      auto it = controls_.find(ctl->id);
      // A control at 0 gives a quarter of the speed and at 1 four times it, on top of the pitch.
      // One that was not set on this player changes nothing.
      if (it != controls_.end()) rate *= std::exp2(4.0 * (it->second - 0.5));
    }
  }
  out.rate = std::clamp(rate, 1.0 / 16, 16.0);
}

Playback SoundPlayer::Start() {
  std::int64_t startMs = std::max<std::int64_t>(0, startTime_.value_or(0));
  // Cleared before the early returns below, so a start that plays nothing uses it up too.
  startTime_.reset();
  auto core = core_.lock();
  if (!core || !sheet_) return {};
  DropFinished(*core);
  int index = cueId_ ? sheet_->IndexOf(*cueId_) : sheet_->IndexOf(cueName_);
  if (index < 0) return {};
  const CueInfo& cue = sheet_->Cues()[static_cast<size_t>(index)];
  const CueSource& src = sheet_->SourceAt(index);
  // The loop override is for sounds: a silent cue stops the player, so it must
  // end even on a player that loops its music.
  const bool loop = cue.file.empty() ? cue.loop : loop_.value_or(cue.loop);

  auto state = std::make_shared<PlaybackState>();
  state->id = core->nextId++;
  state->playerId = id_;
  state->startMs = static_cast<double>(startMs);

  MixerCommand start;
  start.kind = MixerCommand::Kind::Start;
  MixVoice& v = start.voice;
  v.state = state;
  v.id = state->id;
  v.playerId = id_;
  v.loop = loop;
  std::int64_t frames = 0;
  if (src.data) {
    v.data = src.data;
    v.sourceRate = src.data->SampleRate();
    frames = v.sourceFrames = src.data->Frames();
  } else if (!src.streamFile.empty()) {
    v.sourceRate = src.info.sampleRate;
    frames = src.info.frames;
  }
  // Milliseconds to source frames, rounded down: 1001 ms at 44100 Hz is 44144.1, so frame 44144.
  auto first = static_cast<std::int64_t>(std::floor(static_cast<double>(startMs) * v.sourceRate / 1000.0));
  if (!src.streamFile.empty()) {
    v.stream = std::make_shared<SoundStream>(src.streamFile, src.info, first, loop);
    core->streamer.Add(v.stream);
  }
  // Positions are fixed point, with whole source frames above the low kPositionShift bits.
  v.position = static_cast<std::uint64_t>(first) << kPositionShift;
  if (!loop || frames <= 0) {
    double fileMs = static_cast<double>(frames) * 1000.0 / v.sourceRate;
    // The longer of the two wins: a 2000 ms file in a cue of 3000 ms ends at 3000. A looping cue
    // that has frames skips this block and keeps the state's default end.
    state->endMs = std::max(static_cast<double>(cue.length), fileMs);
    if (loop) state->endMs = std::numeric_limits<double>::infinity();  // a silent loop runs on
  }
  // An infinite end has no integer position. A finite one is rounded up, so the last fraction of a
  // frame is not cut.
  if (std::isfinite(state->endMs))
    v.endPosition = static_cast<std::uint64_t>(
        std::ceil(state->endMs / 1000.0 * v.sourceRate * static_cast<double>(kPositionOne)));
  for (const std::string& name : cue.categories) {
    int slot = core->config.SlotOf(name);
    // Categories the configuration does not know, and those beyond kMaxCategories, are left out.
    if (slot >= 0 && v.categoryCount < MixVoice::kMaxCategories)
      v.categories[static_cast<size_t>(v.categoryCount++)] = slot;
  }
  v.playerPaused = paused_;
  const bool fadeIn = fader_ && fadeInMs_ > 0;
  if (fadeIn) {
    v.fade = 0;
    // The gain climbs from 0 by this much per output frame, reaching 1 after the fade-in time. The
    // check on fadeInMs_ above keeps the divisor from being zero for lack of a fade.
    v.fadeSlope = 1.0f / static_cast<float>(FramesOf(fadeInMs_));
  }

  Live live{state, cue.volume, cue.pitchControl};
  FillParams(*core, live, v.params);
  // Posted ahead of the start, with the new id as the one to keep. The new playback is not in
  // live_ yet, so the loop over the old ones cannot touch it.
  if (fader_ || cue.file.empty()) StopOthers(*core, state->id, fader_ && fadeOutMs_ > 0);
  // v refers into start, so it must not be used after this move.
  std::uint64_t seq = core->mixer.Post(std::move(start));
  if (fadeIn) state->fadeCommand = seq;
  live_.push_back(std::move(live));
  last_ = state;
  // The handle gets the fade-out length as it is set now, or 0 without a fader.
  return Playback(core_, state, fader_ ? FramesOf(fadeOutMs_) : 0);
}

// A note player starts thousands of playbacks and is never asked its status:
// without this, every one it started would be kept for good.
void SoundPlayer::DropFinished(SoundCore& core) {
  std::erase_if(live_, [&](const Live& l) {
    const PlaybackStatus st = core.Status(*l.state);
    return st == PlaybackStatus::Stop || st == PlaybackStatus::PlayEnd;
  });
}

// One command stops all the player's voices but keep, while the loop updates the playback states
// on this side to match. Playbacks that fade stay in live_, so GetStatus and IsFading still see
// them; those stopped at once are dropped at the end.
void SoundPlayer::StopOthers(SoundCore& core, std::uint64_t keep, bool fade) {
  MixerCommand c;
  c.kind = MixerCommand::Kind::StopPlayer;
  c.playerId = id_;
  c.id = keep;
  c.fadeFrames = fade ? FramesOf(fadeOutMs_) : 0;
  std::vector<PlaybackState*> fading;
  for (auto& l : live_) {
    if (l.state->id == keep) continue;
    PlaybackStatus st = core.Status(*l.state);
    if (st == PlaybackStatus::Stop || st == PlaybackStatus::PlayEnd) continue;
    // A playback that is paused, by the player or on its own, is stopped at once rather than
    // faded.
    if (fade && !paused_ && !l.state->paused) {
      l.state->stopRequested = true;
      fading.push_back(l.state.get());
    } else {
      core.StopNow(*l.state);
    }
  }
  std::uint64_t seq = core.mixer.Post(std::move(c));
  // The sequence number exists only after Post. The raw pointers are still good because live_
  // keeps the states until the erase below.
  for (PlaybackState* s : fading) s->fadeCommand = seq;
  std::erase_if(live_, [&](const Live& l) { return l.state->stopped; });
}

void SoundPlayer::Stop() {
  if (auto core = core_.lock()) StopOthers(*core, 0, fader_ && fadeOutMs_ > 0);
}

void SoundPlayer::Pause() {
  // Repeated calls post nothing. The flag is kept even without a core, and Start copies it into
  // each new voice.
  if (paused_) return;
  paused_ = true;
  if (auto core = core_.lock()) {
    MixerCommand c;
    c.kind = MixerCommand::Kind::PausePlayer;
    c.playerId = id_;
    c.flag = true;
    core->mixer.Post(std::move(c));
  }
}

void SoundPlayer::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (auto core = core_.lock()) {
    MixerCommand c;
    c.kind = MixerCommand::Kind::PausePlayer;
    c.playerId = id_;
    c.flag = false;
    core->mixer.Post(std::move(c));
  }
}

PlaybackStatus SoundPlayer::GetStatus() {
  auto core = core_.lock();
  if (!core) return PlaybackStatus::Stop;
  bool preparing = false;
  bool playing = false;
  std::erase_if(live_, [&](const Live& l) {
    PlaybackStatus st = core->Status(*l.state);
    playing |= st == PlaybackStatus::Playing;
    preparing |= st == PlaybackStatus::Preparing;
    return st == PlaybackStatus::Stop || st == PlaybackStatus::PlayEnd;
  });
  if (playing) return PlaybackStatus::Playing;
  if (preparing) return PlaybackStatus::Preparing;
  // last_ is held apart from live_, so the outcome of the last playback can still be told once its
  // entry has been dropped.
  return last_ ? core->Status(*last_) : PlaybackStatus::Stop;
}

bool SoundPlayer::IsFading() {
  auto core = core_.lock();
  if (!core) return false;
  for (auto& l : live_)
    if (core->Fading(*l.state)) return true;
  return false;
}

void SoundPlayer::Update(const Playback& playback) {
  auto core = core_.lock();
  if (!core) return;
  // Ids are unique across players, so a handle from another player, or one already dropped,
  // matches nothing.
  for (auto& l : live_)
    if (l.state->id == playback.Id()) PostParams(*core, l);
}

void SoundPlayer::UpdateAll() {
  auto core = core_.lock();
  if (!core) return;
  DropFinished(*core);
  for (auto& l : live_) PostParams(*core, l);
}

}  // namespace engine
