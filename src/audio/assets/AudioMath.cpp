// Decibel conversions.
#include "audio/assets/AudioMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZelmorDurmeckAudio {

bool AudioMath::Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}

float AudioMath::LinearToDb(float linearVolume) {
  // The logarithm of 0 is minus infinity, so silence gets the floor. Other small gains are not
  // clamped: 0.00001 gives -100, which is below MinDb.
  if (Approximately(linearVolume, 0)) return MinDb;
  return 20.0f * std::log10(linearVolume);
}

float AudioMath::DbToLinear(float db) {
  return std::pow(10.0f, db / 20.0f);
}

}  // namespace ZelmorDurmeckAudio
