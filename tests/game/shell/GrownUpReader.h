// What a grown-up does at the gate: reads its words in the game's language and finds the
// digits they name, the way a parent reads "sept, deux, quatre" and taps 7, 2, 4; and, for
// tests of what lies behind the gate, the same keys pressed in code.
#pragma once

#include <string>
#include <vector>

#include "game/shell/flow/GrownUpGate.h"
#include "ui/languagetable/Localization.h"

namespace wooltest {

// The digits the gate's words name, first to last; -1 for a word that names none.
inline std::vector<int> ReadGateAsGrownUp(const game::GrownUpGate& gate) {
    std::vector<int> digits;
    for (const engine::Ref<ui::UILabel>& word : gate.words) {
        int named = -1;
        for (int d = 0; d <= 9; ++d) {
            if (word && word->text == ui::Localization::Get("#Digit_" + std::to_string(d))) named = d;
        }
        digits.push_back(named);
    }
    return digits;
}

// Presses the keys the gate asks for, as a grown-up would (a gate made in code has no words).
inline void PassGate(game::GrownUpGate& gate) {
    for (int digit : gate.asked()) gate.Press(digit);
}

}  // namespace wooltest
