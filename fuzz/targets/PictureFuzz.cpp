// Pictures as they arrive from resource files, the camera's picture file and web requests.
#include "FuzzTarget.h"
#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"

WOOL_FUZZ_TARGET(png) { engine::PngCodec::Decode({data, size}); }

WOOL_FUZZ_TARGET(jpeg) { engine::JpegCodec::Decode({data, size}); }
