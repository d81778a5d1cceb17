/*
 * Mixes voices into interleaved stereo float, steered by commands that Post queues. Render takes
 * the queue, applies it in order, adds up the voices chunk by chunk, clamps the sum and publishes
 * the new timing. One lock guards the queue and another the published state; Render holds neither
 * while it mixes, so other callers wait only briefly. A finished voice moves to retired_, where
 * TakeRetired collects it.
 */
#include "engine/audio/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Turns the low 32 bits of a position into a fraction from 0 to 1: 0x80000000 gives 0.5.
constexpr float kFracScale = 1.0f / 4294967296.0f;

// The source frames to advance per output frame, in fixed point. A 24000 Hz sound at rate 1 on a
// 48000 Hz output steps by half of kPositionOne. The minimum of 1 keeps positions moving and keeps
// MixSource from dividing by zero.
std::uint64_t StepFor(const MixVoice& v) {
  double s = v.params.rate * v.sourceRate / kOutputRate * static_cast<double>(kPositionOne);
  return std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::llround(s)));
}

// One past the last frame the voice can read (none for a loop).
std::int64_t SourceEnd(const MixVoice& v) {
  if (v.stream) return v.stream->End();
  // An end of 0 makes MixSource treat the voice as silence, so SpanAt and FrameAt never reach
  // missing data or a modulo by zero.
  if (!v.data || v.sourceFrames <= 0) return 0;
  return v.loop ? INT64_MAX : v.sourceFrames;
}

// Gives the samples from frame k on and how many frames lie there in a row. In a 1000-frame loop,
// k = 2300 gives frame 300 and a count of 700.
const float* SpanAt(const MixVoice& v, std::int64_t k, std::int64_t& count) {
  if (v.stream) return v.stream->Span(k, count);
  std::int64_t i = v.loop ? k % v.sourceFrames : k;
  count = v.sourceFrames - i;
  return v.data->Samples() + i * 2;
}

// Reads one frame across borders: a loop wraps to its start, and a sound that doesn't loop is
// followed by silence. False means the stream can't supply the frame yet.
bool FrameAt(const MixVoice& v, std::int64_t k, float& l, float& r) {
  if (v.stream) return v.stream->Frame(k, l, r);
  if (!v.loop && k >= v.sourceFrames) {
    l = r = 0;
    return true;
  }
  const float* s = v.data->Samples() + (k % v.sourceFrames) * 2;
  l = s[0];
  r = s[1];
  return true;
}

}  // namespace

// Room set aside up front lets Render push and swap without allocating until a list outgrows it.
SoundMixer::SoundMixer() {
  voices_.reserve(256);
  retired_.reserve(256);
  pending_.reserve(256);
  work_.reserve(256);
}

// The number is handed out under the same lock as the push, so numbers follow queue order and can
// be compared with the applied count.
std::uint64_t SoundMixer::Post(MixerCommand command) {
  std::lock_guard lock(commandMutex_);
  pending_.push_back(std::move(command));
  return nextSeq_++;
}

void SoundMixer::TakeRetired(std::vector<MixVoice>& out) {
  std::lock_guard lock(publishMutex_);
  for (auto& v : retired_) out.push_back(std::move(v));
  retired_.clear();
}

void SoundMixer::Render(float* out, int frames, double wallTime) {
  {
    // The lock covers just the swap. workSeq_ is the last command taken: with nextSeq_ at 8 it is
    // 7. Publish makes it visible only once those commands have been mixed.
    std::lock_guard lock(commandMutex_);
    work_.swap(pending_);
    workSeq_ = nextSeq_ - 1;
  }
  for (auto& c : work_) Apply(c);
  // Clearing keeps the capacity, which the next swap hands to the posting side.
  work_.clear();

  // Voices add to the buffer, so it must start at zero.
  std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * kOutputChannels);
  for (int done = 0; done < frames;) {
    int n = std::min(kMixBlockFrames, frames - done);
    MixChunk(out + done * kOutputChannels, n, static_cast<double>(rendered_ + done));
    done += n;
  }
  // Clamping waits for the full sum, so loud voices that cancel each other out aren't cut singly.
  for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  Publish(frames, wallTime);
}

// Finished voices are skipped, so no command revives one. A voice started earlier in the same
// batch is already in voices_ and gets the commands that follow.
void SoundMixer::Apply(MixerCommand& c) {
  auto each = [&](auto pred, auto fn) {
    for (auto& v : voices_)
      if (!v.finished && pred(v)) fn(v);
  };
  switch (c.kind) {
    case MixerCommand::Kind::Start:
      c.voice.step = StepFor(c.voice);
      voices_.push_back(std::move(c.voice));
      break;
    case MixerCommand::Kind::Stop:
      each([&](const MixVoice& v) { return v.id == c.id; }, [&](MixVoice& v) { StopVoice(v, c.fadeFrames); });
      break;
    case MixerCommand::Kind::StopPlayer:
      // Spares the voice whose id the command carries, so a player can stop its others and keep
      // that one.
      each([&](const MixVoice& v) { return v.playerId == c.playerId && v.id != c.id; },
           [&](MixVoice& v) { StopVoice(v, c.fadeFrames); });
      break;
    case MixerCommand::Kind::PausePlayback:
      each([&](const MixVoice& v) { return v.id == c.id; }, [&](MixVoice& v) { v.playbackPaused = c.flag; });
      break;
    case MixerCommand::Kind::PausePlayer:
      each([&](const MixVoice& v) { return v.playerId == c.playerId; }, [&](MixVoice& v) { v.playerPaused = c.flag; });
      break;
    case MixerCommand::Kind::Params:
      each([&](const MixVoice& v) { return v.id == c.id; },
           [&](MixVoice& v) {
             v.params = c.voice.params;
             v.step = StepFor(v);
           });
      break;
    case MixerCommand::Kind::Category:
      if (c.slot >= 0 && c.slot < kCategorySlots) categories_[static_cast<size_t>(c.slot)] = {c.volume, c.flag};
      break;
  }
}

void SoundMixer::StopVoice(MixVoice& v, int fadeFrames) {
  // A fade-out only makes sense for a voice that is sounding.
  if (fadeFrames <= 0 || !v.started || v.Paused() || v.fade <= 0) {
    v.finished = true;
    v.natural = false;
    return;
  }
  // The slope is that of a full fade, so a voice already at 0.5 with fadeFrames 1000 is silent
  // after about 500 frames.
  v.fadeSlope = -1.0f / static_cast<float>(fadeFrames);
  v.stopWhenSilent = true;
}

// Categories multiply: two at 0.5 give 0.25, and a muted one silences the voice. Slots out of
// range are ignored.
float SoundMixer::CategoryGain(const MixVoice& v) const {
  float g = 1;
  for (int i = 0; i < v.categoryCount; ++i) {
    int s = v.categories[static_cast<size_t>(i)];
    if (s < 0 || s >= kCategorySlots) continue;
    const CategoryMix& c = categories_[static_cast<size_t>(s)];
    g *= c.mute ? 0.0f : c.volume;
  }
  return g;
}

void SoundMixer::MixChunk(float* out, int frames, double chunkFrame) {
  for (auto& v : voices_)
    if (!v.finished) MixOne(v, out, frames, chunkFrame);
}

void SoundMixer::MixOne(MixVoice& v, float* out, int frames, double chunkFrame) {
  if (v.Paused()) return;
  // Returning before started is set makes startedAt the first chunk with sound to play, not the
  // one in which the voice was posted.
  if (v.stream && !v.stream->Ready()) return;  // still preparing
  if (!v.started) {
    v.started = true;
    v.startedAt = chunkFrame;
  }
  float cat = CategoryGain(v);
  float targetL = v.params.gainLeft * cat;
  float targetR = v.params.gainRight * cat;
  // A new voice begins at its target gain; later changes glide over one chunk from the last gain.
  if (!v.hasLast) {
    v.lastLeft = targetL;
    v.lastRight = targetR;
    v.hasLast = true;
  }
  int done = 0;
  while (done < frames && !v.finished) {
    int seg = frames - done;
    if (v.fadeSlope != 0) {
      // Cuts the segment where the fade reaches 0 or 1, so the slope can change there. At fade
      // 0.25 and slope -1/512, 128 frames remain, and a longer chunk goes on in a second segment.
      // At least one frame keeps the loop moving.
      float remain = v.fadeSlope > 0 ? (1 - v.fade) / v.fadeSlope : v.fade / -v.fadeSlope;
      seg = std::clamp(static_cast<int>(std::ceil(remain)), 1, seg);
    }
    float f0 = v.fade;
    float f1 = std::clamp(v.fade + v.fadeSlope * static_cast<float>(seg), 0.0f, 1.0f);
    // The glide spans the whole chunk, even when fades split it, so each segment takes its share
    // by t0 and t1. The fade then scales both ends, and the gain runs straight between them.
    float t0 = static_cast<float>(done) / static_cast<float>(frames);
    float t1 = static_cast<float>(done + seg) / static_cast<float>(frames);
    float gl0 = (v.lastLeft + (targetL - v.lastLeft) * t0) * f0;
    float gr0 = (v.lastRight + (targetR - v.lastRight) * t0) * f0;
    float gl1 = (v.lastLeft + (targetL - v.lastLeft) * t1) * f1;
    float gr1 = (v.lastRight + (targetR - v.lastRight) * t1) * f1;
    float dgl = (gl1 - gl0) / static_cast<float>(seg);
    float dgr = (gr1 - gr0) / static_cast<float>(seg);
    int produced = MixSource(v, out + done * kOutputChannels, seg, gl0, gr0, dgl, dgr);
    if (produced < seg) break;  // stream not decoded that far yet: wait for it
    v.fade = f1;
    if (v.fadeSlope > 0 && v.fade >= 1) {
      v.fade = 1;
      v.fadeSlope = 0;
    } else if (v.fadeSlope < 0 && v.fade <= 0) {
      v.fade = 0;
      v.fadeSlope = 0;
      if (v.stopWhenSilent) {
        v.finished = true;
        v.natural = false;
      }
    }
    done += seg;
    // A voice that has just faded out keeps natural false, even if it reached its end in the same
    // segment.
    if (!v.finished && v.position >= v.endPosition) {
      v.finished = true;
      v.natural = true;
    }
  }
  v.lastLeft = targetL;
  v.lastRight = targetR;
  if (v.stream) v.stream->Release(static_cast<std::int64_t>(v.position >> kPositionShift));
}

namespace {

// Adds n frames of a (stereo) times the gains into o and moves the gains on
// by n steps. The running gains live in locals: were they reached through
// memory, every store to the output might change them, and each frame would
// wait on the one before.
void AddPlain(float* __restrict o, const float* __restrict a, int n, float& gainL, float& gainR, float dgl,
              float dgr) {
  float gl = gainL, gr = gainR;
  if (dgl == 0 && dgr == 0) {
    // Adding a zero step leaves a gain as it is (a -0 would turn +0, which
    // changes no sum: the output starts at +0 and never becomes -0).
    for (int j = 0; j < n; ++j) {
      o[2 * j] += a[2 * j] * gl;
      o[2 * j + 1] += a[2 * j + 1] * gr;
    }
    return;
  }
  for (int j = 0; j < n; ++j) {
    o[2 * j] += a[2 * j] * gl;
    o[2 * j + 1] += a[2 * j + 1] * gr;
    gl += dgl;
    gr += dgr;
  }
  // Handed back so that the next span goes on with the glide where this one left it.
  gainL = gl;
  gainR = gr;
}

// The same through linear interpolation: frame j reads source frames
// (rel >> 32) and the next, at the fraction in rel's low half.
void AddInterpolated(float* __restrict o, const float* __restrict s, int n, std::uint64_t rel, std::uint64_t step,
                     float& gainL, float& gainR, float dgl, float dgr) {
  float gl = gainL, gr = gainR;
  if (dgl == 0 && dgr == 0) {
    int j = 0;
#if defined(__SSE2__)
    // Two frames at a time, each lane doing what the plain loop below does
    // to its channel, in the same order, so the sums are the same bits.
    const __m128 gains = _mm_setr_ps(gl, gr, gl, gr);
    // An odd last frame is left to the plain loop.
    for (; j + 1 < n; j += 2) {
      // Loads two whole frames, so frame i + 1 must exist; MixSource passes only frames whose
      // neighbour lies in the span.
      const __m128 a = _mm_loadu_ps(s + (rel >> kPositionShift) * 2);  // frame i, i + 1
      const float fa = static_cast<float>(static_cast<std::uint32_t>(rel)) * kFracScale;
      rel += step;
      const __m128 b = _mm_loadu_ps(s + (rel >> kPositionShift) * 2);
      const float fb = static_cast<float>(static_cast<std::uint32_t>(rel)) * kFracScale;
      rel += step;
      const __m128 from = _mm_movelh_ps(a, b);  // a0 a1 b0 b1
      const __m128 to = _mm_movehl_ps(b, a);    // a2 a3 b2 b3
      const __m128 f = _mm_setr_ps(fa, fa, fb, fb);
      const __m128 mixed = _mm_mul_ps(_mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), f)), gains);
      _mm_storeu_ps(o + 2 * j, _mm_add_ps(_mm_loadu_ps(o + 2 * j), mixed));
    }
#endif
    for (; j < n; ++j) {
      const float* a = s + (rel >> kPositionShift) * 2;
      float f = static_cast<float>(static_cast<std::uint32_t>(rel)) * kFracScale;
      o[2 * j] += (a[0] + (a[2] - a[0]) * f) * gl;
      o[2 * j + 1] += (a[1] + (a[3] - a[1]) * f) * gr;
      rel += step;
    }
    return;
  }
  for (int j = 0; j < n; ++j) {
    const float* a = s + (rel >> kPositionShift) * 2;
    float f = static_cast<float>(static_cast<std::uint32_t>(rel)) * kFracScale;
    o[2 * j] += (a[0] + (a[2] - a[0]) * f) * gl;
    o[2 * j + 1] += (a[1] + (a[3] - a[1]) * f) * gr;
    rel += step;
    gl += dgl;
    gr += dgr;
  }
  gainL = gl;
  gainR = gr;
}

}  // namespace

// Adds up to frames output frames and returns how many it managed; fewer means the stream has run
// dry. The voice's position is stored either way, so the next call resumes at the first frame not
// produced.
int SoundMixer::MixSource(MixVoice& v, float* out, int frames, float gl, float gr, float dgl, float dgr) {
  const std::uint64_t step = v.step;
  const std::int64_t end = SourceEnd(v);
  std::uint64_t position = v.position;
  int done = 0;
  while (done < frames) {
    auto idx = static_cast<std::int64_t>(position >> kPositionShift);
    if (idx >= end) {
      // Past the sound's end: time runs on in silence.
      position += step * static_cast<std::uint64_t>(frames - done);
      done = frames;
      break;
    }
    std::int64_t avail = 0;
    const float* s = SpanAt(v, idx, avail);
    if (!s) break;
    std::uint64_t rel = position - (static_cast<std::uint64_t>(idx) << kPositionShift);
    if (avail >= 2) {
      // Frames whose pair (i, i + 1) both lie in the span.
      std::uint64_t limit = static_cast<std::uint64_t>(avail - 1) << kPositionShift;
      if (rel < limit) {
        // Rounds up the number of steps that start before the span's last frame. With 100 frames,
        // a step of 1.5 and no fraction, the limit is 99 and m is 66: the last read is at 97.5,
        // and the position lands on 99.
        std::uint64_t m = (limit - rel + step - 1) / step;
        int n = static_cast<int>(std::min<std::uint64_t>(m, static_cast<std::uint64_t>(frames - done)));
        float* o = out + done * kOutputChannels;
        // At one source frame per output frame and no fraction, every read falls on a sample, so
        // interpolation would change nothing.
        if (step == kPositionOne && (rel & 0xffffffffu) == 0)
          AddPlain(o, s + (rel >> kPositionShift) * 2, n, gl, gr, dgl, dgr);
        else
          AddInterpolated(o, s, n, rel, step, gl, gr, dgl, dgr);
        position += step * static_cast<std::uint64_t>(n);
        done += n;
        continue;
      }
    }
    // The last frame of a span: its neighbour lies across a wrap or an end.
    float al, ar, bl, br;
    // In a 1000-frame loop, frame 999 blends towards frame 0. If either frame is missing, the
    // position stays here for the next call.
    if (!FrameAt(v, idx, al, ar) || !FrameAt(v, idx + 1, bl, br)) break;
    float f = static_cast<float>(static_cast<std::uint32_t>(rel)) * kFracScale;
    float* o = out + done * kOutputChannels;
    o[0] += (al + (bl - al) * f) * gl;
    o[1] += (ar + (br - ar) * f) * gr;
    gl += dgl;
    gr += dgr;
    position += step;
    ++done;
  }
  v.position = position;
  return done;
}

// Timings, frame count, wall time and command number change under one lock, so a reader holding it
// sees them all from the same pass.
void SoundMixer::Publish(int frames, double wallTime) {
  std::lock_guard lock(publishMutex_);
  const double endFrame = static_cast<double>(rendered_ + frames);
  for (auto& v : voices_) {
    VoiceTiming& t = v.state->timing;
    if (v.started && !t.started) {
      t.started = true;
      // The first point ties the frame where the voice began to its start time; the next ties the
      // end of this pass to the time reached.
      t.Add(v.startedAt, v.state->startMs);
    }
    if (v.started) {
      t.Add(endFrame, v.TimeMs());
      // A 24000 Hz sound with half a frame per step gives 0.5 * 1000 / 24000, about 0.0208 ms per
      // output frame.
      t.msPerFrame = static_cast<double>(v.step) / static_cast<double>(kPositionOne) * 1000.0 / v.sourceRate;
    }
    t.fading = v.fadeSlope != 0;
    if (v.finished) {
      t.finished = true;
      t.natural = v.natural;
      t.fading = false;
      // A voice stopped before it sounded still gets one point, so its time reads as startMs.
      if (!t.started) t.Add(endFrame, v.state->startMs);
    }
  }
  rendered_ += frames;
  lastWall_ = wallTime;
  applied_ = workSeq_;
  // Retired voices keep their data until TakeRetired moves them out, so Render doesn't free it.
  // Moving a voice leaves its finished flag set, which the erase below depends on.
  for (auto& v : voices_)
    if (v.finished) retired_.push_back(std::move(v));
  std::erase_if(voices_, [](const MixVoice& v) { return v.finished; });
  publishedVoices_ = static_cast<int>(voices_.size());
}

}  // namespace engine
