// Sound files of the resources folder: WAVE and Ogg Vorbis.
#include <string>

#include "FuzzTarget.h"
#include "engine/audio/AudioDecoder.h"

WOOL_FUZZ_TARGET(wav) {
    std::string error;
    engine::DecodeWav({data, size}, error);
}

WOOL_FUZZ_TARGET(ogg) {
    std::string error;
    engine::DecodeOggVorbis({data, size}, error);
}
