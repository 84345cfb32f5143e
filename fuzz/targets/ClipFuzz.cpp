// Animation clip files (.anim) of the resources folder, read and then sampled.
#include "FuzzTarget.h"
#include "FuzzEngine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/resources/Resources.h"

WOOL_FUZZ_TARGET(clip) {
    woolfuzz::FuzzEngine::Get();
    woolfuzz::FuzzEngine::WriteResource("Fuzz/Clip.anim", woolfuzz::Text(data, size));
    engine::Resources::Load<engine::AnimationClip>("Fuzz/Clip", /*quiet=*/true);
    woolfuzz::FuzzEngine::Clear();
}
