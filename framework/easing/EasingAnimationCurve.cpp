/*
 * Turns an easing shape into the keys of an engine animation curve. EaseToAnimationCurve builds
 * the line and the step from fixed keys; for the other shapes it finds a control-point strip with
 * StripOf and hands it to BezierToAnimationCurve, which makes keys of the segment ends and
 * tangents and weights of the inner points. EaseToAnimationCurveBruteForce ignores the strips and
 * samples the formulas of EasingFunctions. The strips are filled during static initialisation, so
 * no conversion may run from a static initialiser that could come earlier.
 */
#include "framework/easing/EasingAnimationCurve.h"

#include "engine/core/Exceptions.h"
#include "framework/easing/EasingFunctions.h"

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector2;
using engine::WeightedMode;
using Strip = EasingAnimationCurve::Strip;

// The inner points sit at x = 1/3 and 2/3, so x equals the Bezier parameter t and the strip is
// exact up to rounding: y = 3(1-t)t^2 * (1/3) + t^3 = t^2. At t = 0.5 that is 0.125 + 0.125 =
// 0.25.
const Strip EasingAnimationCurve::EaseInQuad = {{0, 0}, {0.333333f, 0}, {0.666667f, 0.333333f}, {1, 1}};
// EaseInQuad turned half a circle about (0.5, 0.5): each point (x, y) becomes (1-x, 1-y) and the
// order is reversed, so (0.666667, 0.333333) becomes (0.333333, 0.666667).
const Strip EasingAnimationCurve::EaseOutQuad = {{0, 0}, {0.333333f, 0.666667f}, {0.666667f, 1}, {1, 1}};
// Two segments joined at (0.5, 0.5): EaseInQuad at half size, then EaseOutQuad at half size moved
// by 0.5 in x and y. For example (0.666667, 0.333333) halves to (0.333333, 0.166667).
const Strip EasingAnimationCurve::EaseInOutQuad = {{0, 0},         {0.166667f, 0},        {0.333333f, 0.166667f},
                                                   {0.5f, 0.5f},   {0.666667f, 0.833333f}, {0.833333f, 1},
                                                   {1, 1}};
const Strip EasingAnimationCurve::EaseInCubic = {{0, 0}, {0.333333f, 0}, {0.666667f, 0}, {1, 1}};
const Strip EasingAnimationCurve::EaseOutCubic = {{0, 0}, {0.333333f, 1}, {0.666667f, 1}, {1, 1}};
const Strip EasingAnimationCurve::EaseInOutCubic = {{0, 0},       {0.166667f, 0}, {0.333333f, 0}, {0.5f, 0.5f},
                                                    {0.666667f, 1}, {0.833333f, 1}, {1, 1}};
// A cubic cannot follow a fourth power exactly, so the inner points are a fit. At t = 0.5 the
// strip passes about (0.562, 0.100), and 0.562^4 is about 0.100. The negative height belongs to a
// control point, which pulls the curve without lying on it.
const Strip EasingAnimationCurve::EaseInQuart = {{0, 0}, {0.434789f, 0.006062f}, {0.730901f, -0.07258f}, {1, 1}};
const Strip EasingAnimationCurve::EaseOutQuart = {{0, 0}, {0.269099f, 1.072581f}, {0.565211f, 0.993938f}, {1, 1}};
const Strip EasingAnimationCurve::EaseInOutQuart = {{0, 0},
                                                    {0.217394f, 0.003031f},
                                                    {0.365451f, -0.036291f},
                                                    {0.5f, 0.5f},
                                                    {0.634549f, 1.03629f},
                                                    {0.782606f, 0.996969f},
                                                    {1, 1}};
const Strip EasingAnimationCurve::EaseInQuint = {{0, 0}, {0.519568f, 0.012531f}, {0.774037f, -0.118927f}, {1, 1}};
const Strip EasingAnimationCurve::EaseOutQuint = {{0, 0}, {0.225963f, 1.11926f}, {0.481099f, 0.987469f}, {1, 1}};
const Strip EasingAnimationCurve::EaseInOutQuint = {{0, 0},
                                                    {0.259784f, 0.006266f},
                                                    {0.387018f, -0.059463f},
                                                    {0.5f, 0.5f},
                                                    {0.612982f, 1.05963f},
                                                    {0.740549f, 0.993734f},
                                                    {1, 1}};
const Strip EasingAnimationCurve::EaseInSine = {{0, 0}, {0.36078f, -0.000436f}, {0.673486f, 0.486554f}, {1, 1}};
const Strip EasingAnimationCurve::EaseOutSine = {{0, 0}, {0.330931f, 0.520737f}, {0.641311f, 1.000333f}, {1, 1}};
const Strip EasingAnimationCurve::EaseInOutSine = {{0, 0},
                                                   {0.18039f, -0.000217f},
                                                   {0.336743f, 0.243277f},
                                                   {0.5f, 0.5f},
                                                   {0.665465f, 0.760338f},
                                                   {0.820656f, 1.000167f},
                                                   {1, 1}};
const Strip EasingAnimationCurve::EaseInExpo = {{0, 0}, {0.636963f, 0.0199012f}, {0.844333f, -0.0609379f}, {1, 1}};
const Strip EasingAnimationCurve::EaseOutExpo = {{0, 0}, {0.155667f, 1.060938f}, {0.363037f, 0.980099f}, {1, 1}};
const Strip EasingAnimationCurve::EaseInOutExpo = {{0, 0},
                                                   {0.318482f, 0.009951f},
                                                   {0.422167f, -0.030469f},
                                                   {0.5f, 0.5f},
                                                   {0.577833f, 1.030469f},
                                                   {0.681518f, 0.9900494f},
                                                   {1, 1}};
// The last inner point lies just short of x = 1 to give an almost upright finish: the slope is (1
// - 0.449801) / (1 - 0.998802), about 459. At x = 1 exactly, Tangent would divide by zero.
const Strip EasingAnimationCurve::EaseInCirc = {{0, 0}, {0.55403f, 0.001198f}, {0.998802f, 0.449801f}, {1, 1}};
const Strip EasingAnimationCurve::EaseOutCirc = {{0, 0}, {0.001198f, 0.553198f}, {0.445976f, 0.998802f}, {1, 1}};
const Strip EasingAnimationCurve::EaseInOutCirc = {{0, 0},
                                                   {0.277013f, 0.000599f},
                                                   {0.499401f, 0.223401f},
                                                   {0.5f, 0.5f},
                                                   {0.500599f, 0.776599f},
                                                   {0.722987f, 0.999401f},
                                                   {1, 1}};
const Strip EasingAnimationCurve::Spring = {{0, 0},
                                            {0.080285f, 0.287602f},
                                            {0.189354f, 0.568038f},
                                            {0.336583f, 0.828268f},
                                            {0.384005f, 0.912086f},
                                            {0.450141f, 1.048536f},
                                            {0.550666f, 1.079651f},
                                            {0.645743f, 1.10908f},
                                            {0.697447f, 0.993654f},
                                            {0.779498f, 0.974607f},
                                            {0.822437f, 0.964639f},
                                            {0.858526f, 0.992624f},
                                            {0.897999f, 1.003668f},
                                            {0.93173f, 1.013104f},
                                            {0.966372f, 1.006806f},
                                            {1, 1}};
const Strip EasingAnimationCurve::EaseInBounce = {{0, 0},
                                                  {0.030303f, 0.020833f},
                                                  {0.060606f, 0.020833f},
                                                  {0.0909f, 0},
                                                  {0.151515f, 0.083333f},
                                                  {0.212121f, 0.083333f},
                                                  {0.2727f, 0},
                                                  {0.393939f, 0.333333f},
                                                  {0.515152f, 0.333333f},
                                                  {0.6364f, 0},
                                                  {0.757576f, 0.666667f},
                                                  {0.878788f, 1},
                                                  {1, 1}};
// EaseInBounce turned about (0.5, 0.5). The keys at 0.3636, 0.7273 and 0.9091 are the branch
// limits 1/2.75, 2/2.75 and 2.5/2.75 of EasingFunctions::EaseOutBounce, rounded to four digits.
const Strip EasingAnimationCurve::EaseOutBounce = {{0, 0},
                                                   {0.121212f, 0},
                                                   {0.242424f, 0.333333f},
                                                   {0.3636f, 1},
                                                   {0.484848f, 0.666667f},
                                                   {0.60606f, 0.666667f},
                                                   {0.7273f, 1},
                                                   {0.787879f, 0.916667f},
                                                   {0.848485f, 0.916667f},
                                                   {0.9091f, 1},
                                                   {0.939394f, 0.9791667f},
                                                   {0.969697f, 0.9791667f},
                                                   {1, 1}};
const Strip EasingAnimationCurve::EaseInOutBounce = {{0, 0},
                                                     {0.015152f, 0.010417f},
                                                     {0.030303f, 0.010417f},
                                                     {0.0455f, 0},
                                                     {0.075758f, 0.041667f},
                                                     {0.106061f, 0.041667f},
                                                     {0.1364f, 0},
                                                     {0.19697f, 0.166667f},
                                                     {0.257576f, 0.166667f},
                                                     {0.3182f, 0},
                                                     {0.378788f, 0.333333f},
                                                     {0.439394f, 0.5f},
                                                     {0.5f, 0.5f},
                                                     {0.560606f, 0.5f},
                                                     {0.621212f, 0.666667f},
                                                     {0.6818f, 1},
                                                     {0.742424f, 0.833333f},
                                                     {0.80303f, 0.833333f},
                                                     {0.8636f, 1},
                                                     {0.893939f, 0.958333f},
                                                     {0.924242f, 0.958333f},
                                                     {0.955f, 1},
                                                     {0.969697f, 0.989583f},
                                                     {0.984848f, 0.989583f},
                                                     {1, 1}};
// Exact for the formula with s = 1.70158: as x = t, three times the second inner height must equal
// -s, and -1.70158 / 3 = -0.567193. A change of kBackS in EasingFunctions.cpp has to be carried
// over here by hand.
const Strip EasingAnimationCurve::EaseInBack = {{0, 0}, {0.333333f, 0}, {0.666667f, -0.567193f}, {1, 1}};
const Strip EasingAnimationCurve::EaseOutBack = {{0, 0}, {0.333333f, 1.567193f}, {0.666667f, 1}, {1, 1}};
const Strip EasingAnimationCurve::EaseInOutBack = {{0, 0},       {0.166667f, 0},        {0.333333f, -0.432485f},
                                                   {0.5f, 0.5f}, {0.666667f, 1.432485f}, {0.833333f, 1},
                                                   {1, 1}};
// The keys at 0.175, 0.475 and 0.775 lie on zeros of the sine in EasingFunctions::EaseInElastic,
// one period apart. Inner points may swap order in x (0.4425 before 0.3525), but each stays inside
// its segment's span, so x never runs backwards.
const Strip EasingAnimationCurve::EaseInElastic = {{0, 0},
                                                   {0.175f, 0.00250747f},
                                                   {0.173542f, 0},
                                                   {0.175f, 0},
                                                   {0.4425f, -0.0184028f},
                                                   {0.3525f, 0.05f},
                                                   {0.475f, 0},
                                                   {0.735f, -0.143095f},
                                                   {0.6575f, 0.383333f},
                                                   {0.775f, 0},
                                                   {0.908125f, -0.586139f},
                                                   {0.866875f, -0.666667f},
                                                   {1, 1}};
const Strip EasingAnimationCurve::EaseOutElastic = {{0, 0},
                                                    {0.133125f, 1.666667f},
                                                    {0.091875f, 1.586139f},
                                                    {0.225f, 1},
                                                    {0.3425f, 0.616667f},
                                                    {0.265f, 1.143095f},
                                                    {0.525f, 1},
                                                    {0.6475f, 0.95f},
                                                    {0.5575f, 1.0184028f},
                                                    {0.825f, 1},
                                                    {0.826458f, 1},
                                                    {0.825f, 0.9974925f},
                                                    {1, 1}};
const Strip EasingAnimationCurve::EaseInOutElastic = {{0, 0},
                                                      {0.0875f, 0.001254f},
                                                      {0.086771f, 0},
                                                      {0.0875f, 0},
                                                      {0.22125f, -0.009201f},
                                                      {0.17625f, 0.025f},
                                                      {0.2375f, 0},
                                                      {0.3675f, -0.071548f},
                                                      {0.32875f, 0.191667f},
                                                      {0.3875f, 0},
                                                      {0.454063f, -0.29307f},
                                                      {0.433438f, -0.333334f},
                                                      {0.5f, 0.5f},
                                                      {0.5665625f, 1.333334f},
                                                      {0.5459375f, 1.29307f},
                                                      {0.6125f, 1},
                                                      {0.67125f, 0.808334f},
                                                      {0.6325f, 1.071548f},
                                                      {0.7625f, 1},
                                                      {0.82375f, 0.975f},
                                                      {0.77875f, 1.009201f},
                                                      {0.9125f, 1},
                                                      {0.913229f, 1},
                                                      {0.9125f, 0.9987463f},
                                                      {1, 1}};

namespace {

// Returns a pointer into the static strips, so no vector is copied. Null means that the value has
// no strip. With no default label a compiler can warn when a new enumerator is left out.
const Strip* StripOf(eEase ease) {
  using E = EasingAnimationCurve;
  switch (ease) {
    case eEase::EaseInQuad: return &E::EaseInQuad;
    case eEase::EaseOutQuad: return &E::EaseOutQuad;
    case eEase::EaseInOutQuad: return &E::EaseInOutQuad;
    case eEase::EaseInCubic: return &E::EaseInCubic;
    case eEase::EaseOutCubic: return &E::EaseOutCubic;
    case eEase::EaseInOutCubic: return &E::EaseInOutCubic;
    case eEase::EaseInQuart: return &E::EaseInQuart;
    case eEase::EaseOutQuart: return &E::EaseOutQuart;
    case eEase::EaseInOutQuart: return &E::EaseInOutQuart;
    case eEase::EaseInQuint: return &E::EaseInQuint;
    case eEase::EaseOutQuint: return &E::EaseOutQuint;
    case eEase::EaseInOutQuint: return &E::EaseInOutQuint;
    case eEase::EaseInSine: return &E::EaseInSine;
    case eEase::EaseOutSine: return &E::EaseOutSine;
    case eEase::EaseInOutSine: return &E::EaseInOutSine;
    case eEase::EaseInExpo: return &E::EaseInExpo;
    case eEase::EaseOutExpo: return &E::EaseOutExpo;
    case eEase::EaseInOutExpo: return &E::EaseInOutExpo;
    case eEase::EaseInCirc: return &E::EaseInCirc;
    case eEase::EaseOutCirc: return &E::EaseOutCirc;
    case eEase::EaseInOutCirc: return &E::EaseInOutCirc;
    case eEase::Spring: return &E::Spring;
    case eEase::EaseInBounce: return &E::EaseInBounce;
    case eEase::EaseOutBounce: return &E::EaseOutBounce;
    case eEase::EaseInOutBounce: return &E::EaseInOutBounce;
    case eEase::EaseInBack: return &E::EaseInBack;
    case eEase::EaseOutBack: return &E::EaseOutBack;
    case eEase::EaseInOutBack: return &E::EaseInOutBack;
    case eEase::EaseInElastic: return &E::EaseInElastic;
    case eEase::EaseOutElastic: return &E::EaseOutElastic;
    case eEase::EaseInOutElastic: return &E::EaseInOutElastic;
    case eEase::Linear:
    case eEase::Step: break;
  }
  return nullptr;
}

}  // namespace

// Linear and Step have to be tested ahead of the strip lookup: StripOf gives null for them, and
// the call would end in the exception.
std::shared_ptr<AnimationCurve> EasingAnimationCurve::EaseToAnimationCurve(eEase ease) {
  if (ease == eEase::Linear) {
    return std::make_shared<AnimationCurve>(std::vector<Keyframe>{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)});
  }
  if (ease == eEase::Step) return StepAnimationCurve();
  if (const Strip* strip = StripOf(ease)) return BezierToAnimationCurve(*strip);
  throw engine::ArgumentException("Undefined Easing Function: " + engine::EnumName(ease));
}

std::shared_ptr<AnimationCurve> EasingAnimationCurve::BezierToAnimationCurve(const Strip& strip) {
  return BezierToAnimationCurve(nullptr, strip);
}

// Segment s lies between keys s and s + 1, so an inner key is filled in two passes: its in side by
// the segment that ends there, its out side by the next. For EaseInQuad, 4 points give 2 keys: the
// first has out tangent 0, the second in tangent (1 - 0.333333) / (1 - 0.666667) = 2, the slope of
// x^2 at 1, and both weights are 0.333333.
std::shared_ptr<AnimationCurve> EasingAnimationCurve::BezierToAnimationCurve(std::shared_ptr<AnimationCurve> outCurve,
                                                                             const Strip& strip) {
  // Signed, because n - 4 goes below zero for a short strip; in size_t it would wrap to a huge
  // number.
  const int n = static_cast<int>(strip.size());
  if (s_ThrowException) {
    // Sizes 4, 7, 10, 13 and so on pass. The second test alone would not do: a single point gives
    // (1 - 4) % 3 = 0. With s_ThrowException cleared, the caller must guarantee a valid size.
    if (n < 4) throw engine::ArgumentException("The number of control point strips should more than 4!");
    if ((n - 4) % 3 != 0)
      throw engine::ArgumentException("The number of control point strips N should be (N-4)%3==0");
  }
  // One key per segment end: 4 points give 2 keys, 7 give 3, 25 give 9.
  const int keyCount = (n - 4) / 3 + 2;
  std::vector<Keyframe> keys(static_cast<size_t>(keyCount));
  // The loop creates only the keys at segment ends, so the first key is made here. Its in side is
  // left as constructed, as no segment ends there.
  keys[0] = Keyframe(strip[0].x, strip[0].y);
  keys[0].weightedMode = WeightedMode::Both;
  for (int s = 0; s + 1 < keyCount; ++s) {
    Vector2 a = strip[static_cast<size_t>(3 * s)];
    Vector2 b = strip[static_cast<size_t>(3 * s + 1)];
    Vector2 c = strip[static_cast<size_t>(3 * s + 2)];
    Vector2 e = strip[static_cast<size_t>(3 * s + 3)];
    float length = e.x - a.x;
    // For s > 0 this key was written as "to" in the previous pass; only its out fields may be set
    // here, or its in side would be lost.
    Keyframe& from = keys[static_cast<size_t>(s)];
    from.outTangent = Tangent(a, b);
    from.outWeight = Weight(a, b, length);
    Keyframe& to = keys[static_cast<size_t>(s + 1)];
    // The assignment replaces the whole key, so it has to come before the in fields and the mode
    // are set.
    to = Keyframe(e.x, e.y);
    to.inTangent = Tangent(c, e);
    to.inWeight = Weight(c, e, length);
    to.weightedMode = WeightedMode::Both;
  }
  // A given curve is changed in place, so whoever else holds it sees the new keys. This comes
  // after the checks, so a rejected strip leaves it as it was.
  if (!outCurve) outCurve = std::make_shared<AnimationCurve>();
  outCurve->SetKeys(std::move(keys));
  return outCurve;
}

std::shared_ptr<AnimationCurve> EasingAnimationCurve::StepAnimationCurve() {
  return std::make_shared<AnimationCurve>(std::vector<Keyframe>{
      Keyframe(0, 0, 0, 0), Keyframe(0.5f, 0, 0, 0), Keyframe(0.5f, 1, 0, 0), Keyframe(1, 1, 0, 0)});
}

// Stores samples of the formula as keys; 5 segements give t = 0, 0.25, 0.5, 0.75 and 1. The count
// is of keys, not gaps, hence the division by segements - 1. It takes at least 2: 1 makes that
// division 0 / 0, and 0 leaves the key list empty.
std::shared_ptr<AnimationCurve> EasingAnimationCurve::EaseToAnimationCurveBruteForce(eEase ease, int segements) {
  auto curve = std::make_shared<AnimationCurve>();
  std::vector<Keyframe> keys;
  for (int i = 0; i < segements; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segements - 1);
    EasingFunctions::Function f = EasingFunctions::GetEasingFunction(ease);
    if (!f) throw engine::NullReferenceException();
    keys.emplace_back(t, f(0, 1, t));
  }
  curve->SetKeys(std::move(keys));
  // Works on keys already in the curve, so it runs after SetKeys. The first and last key are
  // skipped; they have a neighbour on one side only.
  for (int i = 1; i < segements - 1; ++i) curve->SmoothTangents(i, 0);
  return curve;
}

// Slope of the line between the two points. Their x values must differ, which holds for the pairs
// the strips above supply, if only by 0.000599 in EaseInOutCirc.
float EasingAnimationCurve::Tangent(Vector2 from, Vector2 to) { return (to.y - from.y) / (to.x - from.x); }

float EasingAnimationCurve::Weight(Vector2 from, Vector2 to, float length) { return (to.x - from.x) / length; }
