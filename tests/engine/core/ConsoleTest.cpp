/*
 * Checks which severities reach standard error and which ones captures keep. The tests set the
 * console's static switches, write one line of each severity, then compare the text caught from
 * the redirected stream or the lines a ConsoleCapture holds.
 */
#include "engine/core/Console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using engine::Console;
using engine::ConsoleCapture;
using engine::LogLevel;

// What the console writes to standard error while it lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        // Text still buffered from before must go to the real stream, not into the temporary file.
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        Restore();
        std::fclose(file_);
    }
    // Ends the capture: whatever is written afterwards goes to the real standard error. Calling it
    // again reads the same text.
    std::string Text() {
        Restore();
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    void Restore() {
        // Already restored, by Text() or an earlier call; the destructor then has only the file to
        // close.
        if (saved_ < 0) return;
        // Flushed while the descriptor still points at the file, or buffered text would miss the
        // capture.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

class ConsoleTest : public ::testing::Test {
protected:
    // The switches outlive a test, so each one hands the defaults on to the next.
    void TearDown() override {
        Console::SetVerbose(false);
        Console::SetEcho(true);
    }
    static void WriteOneOfEach() {
        Console::LogDebug("combed");
        Console::Log("trimmed");
        Console::LogWarning("tangled");
        Console::LogError("shorn");
    }
};

TEST_F(ConsoleTest, HelloEverySeverityButDebugPrintsByDefault) {
    StandardErrorCapture err;
    WriteOneOfEach();
    EXPECT_EQ(err.Text(), "trimmed\nwarning: tangled\nerror: shorn\n");
}

TEST_F(ConsoleTest, WhatPrintsFollowsVerboseAndEcho) {
    struct Case {
        const char* name;
        bool verbose, echo;
        const char* printed;
    };
    for (const Case c : {Case{"verbose", true, true, "debug: combed\ntrimmed\nwarning: tangled\nerror: shorn\n"},
                         Case{"quiet program", false, false, ""},
                         Case{"quiet even when verbose", true, false, ""}}) {
        Console::SetVerbose(c.verbose);
        Console::SetEcho(c.echo);
        // A new capture for each case, since Text() ends the one it is called on.
        StandardErrorCapture err;
        WriteOneOfEach();
        EXPECT_EQ(err.Text(), c.printed) << c.name;
    }
}

TEST_F(ConsoleTest, CapturesKeepDebugLinesOnlyWhenAskedWhatEverPrints) {
    // Both captures live at once and each gets the lines, though echo is off. Only the second
    // keeps "combed", even with verbose off, hence 3 lines against 4.
    ConsoleCapture printed;
    ConsoleCapture everything(ConsoleCapture::Debug::Kept);
    Console::SetEcho(false);
    WriteOneOfEach();
    ASSERT_EQ(printed.Lines().size(), 3u);
    EXPECT_EQ(printed.Lines()[0].level, LogLevel::Info);
    ASSERT_EQ(everything.Lines().size(), 4u);
    EXPECT_EQ(everything.Lines()[0].level, LogLevel::Debug);
    EXPECT_EQ(everything.Lines()[0].text, "combed");
}

}  // namespace
