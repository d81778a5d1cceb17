/*
 * Holds both installed formulas in one function-local static and forwards each query to the
 * matching one.
 */
#include "save/result/ResultRating.h"

#include <utility>

namespace UserDatas {
namespace {

struct Formulas {
  ResultRating::Formula rating;
  ResultRating::Formula achivement;
};

// Built on first use, so it exists even for a call made during static initialisation.
Formulas& Installed() {
  static Formulas formulas;
  return formulas;
}

}  // namespace

void ResultRating::Install(Formula rating, Formula achivement) {
  Installed() = Formulas{std::move(rating), std::move(achivement)};
}

float ResultRating::Rating(float score, float level, ID::RankID rank, ID::PlayStateID state) {
  const Formula& f = Installed().rating;
  // Calling an empty std::function would throw, so the test comes first.
  return f ? f(score, level, rank, state) : 0.0f;
}

float ResultRating::Achivement(float score, float level, ID::RankID rank, ID::PlayStateID state) {
  const Formula& f = Installed().achivement;
  return f ? f(score, level, rank, state) : 0.0f;
}

}  // namespace UserDatas
