/*
 * Gives the song second of an event by handing it to the converter.
 */
#pragma once
#include "play/score/SecondConverter.h"

namespace Score::BaseDataExtensions {

inline float GetSecond(const Raw::Base& data, const SecondConverter& cvt) { return cvt.GetSecond(data); }

}  // namespace Score::BaseDataExtensions
