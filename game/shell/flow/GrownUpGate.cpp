/*
 * Keeps one pending action behind a short sequence of key presses. Request hands the action to the
 * scene's gate, which draws the digits, writes their words and shows the card; Press then compares
 * each key with the digit at entered_. The last right key runs the action, while a wrong key, the
 * close button or the back key ends in Close, which drops it.
 */
#include "game/shell/flow/GrownUpGate.h"

#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeDescription.h"
#include "game/shell/base/Singleton.h"
#include "ui/languagetable/Localization.h"
#include "ui/tween/TweenAlpha.h"

namespace game {

REGISTER_COMPONENT(GrownUpGate) {
    d.Field("card", &GrownUpGate::card);
    d.Field("words", &GrownUpGate::words);
    d.Field("keys", &GrownUpGate::keys);
    d.Field("closeButton", &GrownUpGate::closeButton);
    d.Field("enteredColor", &GrownUpGate::enteredColor);
    d.Operation("Close", &GrownUpGate::Close);
}

namespace {
const SingletonReset<GrownUpGate> reset("GrownUpGate");

constexpr int kDigitCount = 10;

// The digit's word in the game's language ("#Digit_7" is "seven", "sept", "sieben"...).
std::string DigitWord(int digit) { return ui::Localization::Get("#Digit_" + std::to_string(digit)); }
}  // namespace

void GrownUpGate::Awake() {
    RegisterSingleton(sInst, *this);
    for (int digit = 0; digit < static_cast<int>(keys.size()); ++digit) {
        if (keys[digit]) keys[digit]->AddClickListener([this, digit] { Press(digit); });
    }
    if (closeButton) closeButton->AddClickListener([this] { Close(); });
    // One colour is stored per entry of words, white standing in for an empty one, so that
    // ShowWords can use the same index in both lists.
    for (const engine::Ref<ui::UILabel>& word : words) {
        wordColors_.push_back(word ? word->color : engine::Color::White());
    }
    if (card) card->SetActive(false);
}

// Late in the frame, so that whatever else reads the back key this frame still sees the
// gate up and leaves it to the gate.
void GrownUpGate::LateUpdate() {
    if (open_ && engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

void GrownUpGate::Request(std::function<void()> onPassed) {
    GrownUpGate* gate = sInst.Get();
    if (!gate) {
        Global::DebugLogWarning("GrownUpGate: no gate in the scene; the way out stays shut");
        return;
    }
    if (gate->open_) return;
    gate->Open(std::move(onPassed));
}

bool GrownUpGate::IsOpen() { return sInst && sInst->open_; }

void GrownUpGate::Open(std::function<void()> onPassed) {
    onPassed_ = std::move(onPassed);
    // The count is cleared before ShowWords, which would otherwise paint the new words as already
    // entered.
    entered_ = 0;
    open_ = true;
    ChooseDigits();
    ShowWords();
    if (!card) return;
    card->SetActive(true);
    if (auto* fade = card->GetComponent<ui::TweenAlpha>()) {
        fade->ResetToBeginning();
        fade->Play(true);
    }
}

// Three different digits, so that no key is pressed twice running and a bounced tap
// cannot count as the next digit.
void GrownUpGate::ChooseDigits() {
    std::array<bool, kDigitCount> used{};
    // A digit drawn before is drawn again: draws of 7, 7, 2, 0 ask for 7, 2, 0.
    for (int& digit : asked_) {
        do {
            digit = engine::Random::Range(0, kDigitCount);
        } while (used[digit]);
        used[digit] = true;
    }
}

void GrownUpGate::ShowWords() {
    for (int i = 0; i < static_cast<int>(words.size()) && i < kAskedDigits; ++i) {
        ui::UILabel* word = words[i].Get();
        if (!word) continue;
        word->text = DigitWord(asked_[i]);
        word->color = i < entered_ ? enteredColor : wordColors_[i];
    }
}

void GrownUpGate::Press(int digit) {
    if (!open_) return;
    // While the gate is open entered_ stays below kAskedDigits, because the last right key closes
    // it, so this index is in range. With 7, 2, 4 asked, pressing 7 and then 4 shuts the gate.
    if (digit != asked_[entered_]) {
        Close();
        return;
    }
    ++entered_;
    ShowWords();
    if (entered_ < kAskedDigits) return;
    // Close clears onPassed_, so the action is moved out first. It runs once the gate is shut,
    // which lets it raise the gate again.
    std::function<void()> passed = std::move(onPassed_);
    Close();
    if (passed) passed();
}

void GrownUpGate::Close() {
    if (!open_) return;
    open_ = false;
    entered_ = 0;
    onPassed_ = nullptr;
    if (card) card->SetActive(false);
}

}  // namespace game
