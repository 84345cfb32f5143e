/*
 * Copies a record with all its fields into a new shared one, and clears a fade without touching
 * playingVolume.
 */
#include "lib/sounds/SoundInfo.h"

namespace lib {

std::shared_ptr<SoundInfo> SoundInfo::Clone() const { return std::make_shared<SoundInfo>(*this); }

void SoundInfo::ClearFade() {
    fading = false;
    fadeBegun = false;
    fadeThenStop = false;
    fadeOnComplete = {};
    fadeStartTime = 0.0f;
    fadeEndTime = 0.0f;
    fadeStartVolume = 0.0f;
    fadeEndVolume = 0.0f;
}

}  // namespace lib
