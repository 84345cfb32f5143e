// The grown-up gate: stands before every way out of the game (an outside link, sharing,
// deleting a saved picture). It comes over the page in front as a card that writes three
// digits as words in the game's language ("sept, deux, quatre") above a keypad of numerals;
// tapping the three numbers in order lets the grown-up through, and the waiting action runs.
// A child who cannot yet read words cannot tell which keys they mean. A wrong key, the close
// button or the back key take the card away quietly and the action never runs.
// While the card shows, its veil lies over the whole screen, so no touch reaches the page
// beneath. The card, its words and its keys are set in the scene; the digits come from the
// engine's seeded random numbers, so a scripted run asks the same every time.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace game {

class GrownUpGate final : public engine::Component {
public:
    static inline engine::Ref<GrownUpGate> sInst;
    static constexpr int kAskedDigits = 3;

    engine::Ref<engine::GameObject> card;  // the veil and card, inactive while the gate is shut; set in the scene
    std::vector<engine::Ref<ui::UILabel>> words;  // one label per asked digit, in order; set in the scene
    std::vector<engine::Ref<ui::UIButton>> keys;  // keys[d] enters the digit d; set in the scene
    engine::Ref<ui::UIButton> closeButton;  // set in the scene
    engine::Color enteredColor{0.25f, 0.62f, 0.23f, 1.0f};  // a word already keyed in turns this colour

    // Shows the gate over the current page; a pass calls `onPassed` once, a refusal returns
    // to the page without calling it. Without a gate in the scene nothing happens (a way out
    // never opens unguarded); while the gate is already up, the request that raised it stands.
    static void Request(std::function<void()> onPassed);
    static bool IsOpen();

    // The digits asked now, first to last.
    const std::array<int, kAskedDigits>& asked() const { return asked_; }
    // A key of the keypad: the next asked digit moves the gate on, any other shuts it.
    void Press(int digit);
    // Shuts the gate without letting anyone through.
    void Close();

    void Awake() override;
    void LateUpdate() override;

private:
    void Open(std::function<void()> onPassed);
    void ChooseDigits();
    void ShowWords();

    std::function<void()> onPassed_;
    std::array<int, kAskedDigits> asked_{};
    std::vector<engine::Color> wordColors_;  // each word's own colour, taken when the gate wakes
    int entered_ = 0;  // how many of the asked digits were keyed in
    bool open_ = false;
};

}  // namespace game
