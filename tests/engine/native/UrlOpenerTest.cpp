/*
 * Checks which addresses UrlOpener accepts and that an accepted one reaches the desktop opener
 * unchanged. The fixture installs a shell script as the opener; it runs as a child process and
 * appends its arguments to a record file. A test therefore opens an address, steps until no child
 * is running, and then compares the recorded lines.
 */
#include "engine/native/UrlOpener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/native/ChildProcesses.h"
#include "engine/native/DesktopOpener.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::UrlOpener;

// A stand-in for xdg-open that writes each argument it got on a line of its own.
class UrlOpenerTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        record_ = dir_.path() + "/arguments";
        const std::string program = dir_.path() + "/opener";
        // Quoting "$@" keeps the arguments apart, and appending with >> makes an unexpected second
        // run show up as extra lines.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << record_ << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        engine::DesktopOpener::SetProgram(program);
    }

    // The record is written by another process, so reading it before that process has ended could
    // find it empty or missing.
    void StepUntilOpenersEnd() {
        auto* children = engine().GetModule<engine::ChildProcesses>();
        ASSERT_TRUE(StepUntil([children] { return children->running() == 0; }));
    }

    // Gives an empty list when no opener has run and the file does not exist.
    std::vector<std::string> Recorded() const {
        std::ifstream in(record_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    wooltest::TempDir dir_;
    std::string record_;
};

TEST_F(UrlOpenerTest, HelloOpensAWebAddress) {
    EXPECT_TRUE(UrlOpener::OpenURL("https://example.org/info"));
    StepUntilOpenersEnd();
    EXPECT_EQ(Recorded(), std::vector<std::string>{"https://example.org/info"});
}

TEST_F(UrlOpenerTest, ShellTextInAnAddressStaysOneArgument) {
    // A shell would act on the $( ), the semicolon, the ampersand, the quotes, the pipe and the
    // backticks. One recorded line equal to the address shows that none of them was interpreted.
    const std::string url = "https://example.org/?q=$(touch%20x);rm&a='b'|c`d`";
    EXPECT_TRUE(UrlOpener::OpenURL(url));
    StepUntilOpenersEnd();
    EXPECT_EQ(Recorded(), std::vector<std::string>{url});
}

TEST_F(UrlOpenerTest, OnlyWebAndStoreAddressesAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched whatever its case, and something must follow the slashes. Spaces and
    // line breaks are refused anywhere, as is a leading option such as -e.
    const Case cases[] = {
        {"http://example.org", true},         {"HTTPS://example.org", true},
        {"market://details?id=com.x", true},  {"itms-apps://itunes.apple.com/app/id1", true},
        {"file:///etc/passwd", false},        {"javascript:alert(1)", false},
        {"-e http://x", false},               {"https://a b", false},
        {"https://a\nb", false},              {"https://", false},
        {"", false},                          {"mailto:a@b.c", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
    EXPECT_FALSE(UrlOpener::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(console_.Contains("UrlOpener: refusing to open 'file:///etc/passwd'"));
    // Waiting even after a refusal gives an opener started by mistake time to leave its record.
    StepUntilOpenersEnd();
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(UrlOpenerTest, NoOpenerMeansNotOpened) {
    // The failure to start is known at once, so no Step is needed before the result is checked.
    engine::DesktopOpener::SetProgram(dir_.path() + "/no-such-program");
    EXPECT_FALSE(UrlOpener::OpenURL("https://example.org"));
    EXPECT_TRUE(console_.Contains("ChildProcesses: cannot start"));
}

}  // namespace
