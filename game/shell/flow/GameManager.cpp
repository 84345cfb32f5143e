#include "game/shell/flow/GameManager.h"

#include <algorithm>
#include <cctype>

#include "engine/application/Application.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/time/Time.h"
#include "game/barber/AvatarSelector.h"
#include "game/shell/base/CameraManager.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/shell/flow/GrownUpGate.h"
#include "game/shell/flow/QualitySteps.h"
#include "game/shell/base/Singleton.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/platform/native/Native.h"
#include "ui/languagetable/Localization.h"

namespace game {

REGISTER_COMPONENT(GameManager) {
    d.Field("blankTexture", &GameManager::blankTexture);
    d.Field("flashDuration", &GameManager::flashDuration);
    d.Field("flashAnim", &GameManager::flashAnim);
    d.Field("flashOverlay", &GameManager::flashOverlay);
    d.Operation("ScreenFlash", &GameManager::ScreenFlash);
    d.Operation("SetLanguage", &GameManager::SetLanguage);
}

namespace {
const SingletonReset<GameManager> reset("GameManager");

constexpr int kTargetFrameRate = 60;  // frames per second
constexpr const char* kFallbackLanguage = "English";
constexpr const char* kUnitedStatesEnglish = "EnglishUS";

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

void GameManager::Awake() { RegisterSingleton(sInst, *this); }

void GameManager::Start() {
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    QualitySteps::Start();
    SetLanguage();
}

void GameManager::SetLanguage() {
    const std::string system(engine::Application::LanguageName(engine::Application::systemLanguage()));
    const std::string country = lib::Native::GetCountryCode();
    lib::DevPanel::SetWidthFraction(1.0f);
    lib::DevPanel::Log("Lang " + lib::Native::GetLanguageCode());
    lib::DevPanel::Log("Country " + country);

    const auto& known = ui::Localization::knownLanguages();
    const bool matched =
        std::any_of(known.begin(), known.end(), [&](const std::string& name) { return SameNoCase(name, system); });
    ui::Localization::SetLanguage(matched ? system : kFallbackLanguage);
    if (ui::Localization::language() == kFallbackLanguage && country == "US") {
        ui::Localization::SetLanguage(kUnitedStatesEnglish);
    }
    if (engine::Application::isEditor()) ui::Localization::SetLanguage(kUnitedStatesEnglish);
    languageExtension = "_" + ui::Localization::language();
}

void GameManager::Update() {
    if (!started && ReadyToStart()) StartGame();
    UpdateFlash();
    // On the title the back key leaves the game, unless it is taking the grown-up gate away.
    if (NavigationManager::CurrentPage() == EP_TITLE && !GrownUpGate::IsOpen() &&
        engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        engine::Application::Quit();
    }
}

// The head selector builds its heads at the end of its first frame, so every page has been
// active for a whole frame before the game starts; a scene without a head selector (the
// grooming scene) never starts it.
bool GameManager::ReadyToStart() const { return AvatarSelector::sInst && AvatarSelector::sInst->initialised; }

void GameManager::StartGame() {
    NavigationManager* nav = NavigationManager::sInst.Get();
    if (nav) nav->HideAllPages();
    if (CameraManager::sInst) CameraManager::sInst->EnableCameras();
    if (nav) nav->ShowTitlePage();
    started = true;
}

void GameManager::ScreenFlash() {
    flashActive_ = true;
    flashTime_ = 0.0f;
    if (flashOverlay) flashOverlay->gameObject()->SetActive(true);
}

// The end of the curve is never shown: once the time is up the overlay simply goes off.
void GameManager::UpdateFlash() {
    if (!flashActive_) return;
    const float t = flashDuration > 0.0f ? std::clamp(flashTime_ / flashDuration, 0.0f, 1.0f) : 1.0f;
    if (flashOverlay) flashOverlay->alpha = flashAnim.Evaluate(t);
    flashTime_ += engine::Time::deltaTime();
    if (flashTime_ >= flashDuration) {
        flashActive_ = false;
        if (flashOverlay) flashOverlay->gameObject()->SetActive(false);
    }
}

}  // namespace game
