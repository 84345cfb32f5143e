// Scripted input for headless runs and tests: a text file of happenings, each at a frame or
// a time, fed into the input state as if SDL had reported them (`--input FILE`).
//
// Format: one happening per line; '#' starts a comment; blank lines are ignored.
//   @FRAME  ACTION      at the start of the frame whose Time.frameCount is FRAME
//   t=SECS  ACTION      at the start of the first frame whose real time (Time.unscaledTime,
//                       seconds since start-up) has reached SECS
// Actions (positions in screen pixels, origin at the bottom left):
//   touch down FINGER X Y      a finger touches the screen (FINGER: 0..9 by convention)
//   touch move FINGER X Y      it moves there
//   touch up FINGER [X Y]      it lifts (where it was, unless a place is given)
//   touch cancel FINGER        the system takes it away
//   mouse down BUTTON X Y      the pointer moves there and BUTTON (0 primary, 1 secondary,
//                              2 middle) goes down
//   mouse move X Y             the pointer moves there
//   mouse up BUTTON [X Y]      BUTTON comes up (after moving there, if given)
//   key down NAME / key up NAME   NAME as in KeyCode.h, any case: Escape, Menu, Slash, A...
//   accel X Y Z                the accelerometer reads this (units of gravity) from now on
// Example:
//   @5    touch down 0 540 960   # press the middle of a 1080x1920 screen
//   @6    touch move 0 560 960
//   t=0.5 touch up 0
//   @40   key down Escape
// Lines take effect in file order among those due in the same frame. A line that does not
// read (also one with a time or a number that is not finite, such as nan or inf) is
// reported once on the console with its line number and skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputScript {
public:
    // Reads the text; `source` names it in the console lines about bad lines.
    static InputScript Parse(std::string_view text, std::string_view source);
    // Reads a file; nothing (and one console line) when it cannot be read.
    static std::optional<InputScript> Load(const std::string& file);

    // Feeds every happening due by this frame and real time that was not fed before.
    void FeedDue(long frame, double realTime, InputState& state);
    int size() const { return static_cast<int>(entries_.size()); }
    bool finished() const { return fed_ == size(); }

private:
    enum class Action { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Accel };
    struct Entry {
        bool atFrame = true;  // else at a time
        long frame = 0;
        double time = 0.0;
        Action action = Action::KeyDown;
        int code = 0;        // finger, button or key
        bool hasPosition = false;
        Vector3 value;       // position (x, y) or acceleration
        bool fed = false;
    };
    static std::optional<Entry> ParseLine(std::string_view line, std::string& error);
    void Feed(const Entry& e, InputState& state);

    std::vector<Entry> entries_;
    int fed_ = 0;
    std::vector<std::pair<int, Vector2>> fingerPositions_;  // last place of each finger
};

}  // namespace engine
