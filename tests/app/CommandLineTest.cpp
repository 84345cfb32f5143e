/*
 * Checks how CommandLine::Parse turns an argument list into typed fields, and which message it
 * gives for a value it will not take. Parsed serves the lists that must be accepted and ErrorOf
 * those that must be refused, each handing its test just the half it needs. The refusals are rows
 * of a table run through one parameterised test, so a new one is a new row. Tests about real files
 * write them into a temporary folder first, because the parser looks at the file while it parses.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/image/ImageFile.h"
#include "engine/image/PngCodec.h"
#include "tests/support/EngineFixture.h"

namespace {

using Args = std::vector<std::string>;

// EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
// stand in a function that returns one. An unexpected message fails the test, yet the parsed
// fields still come back and the checks after it run too.
CommandLine Parsed(const Args& args) {
    std::string error;
    CommandLine c = CommandLine::Parse(args, error);
    EXPECT_EQ(error, "") << args.front();
    return c;
}

// Gives an empty string when the list is accepted, so a value that should be refused but is taken
// fails the comparison in the calling test.
std::string ErrorOf(const Args& args) {
    std::string error;
    CommandLine::Parse(args, error);
    return error;
}

TEST(CommandLineTest, HelloNoArgumentsRunTheGameAsTheProductItIs) {
    const CommandLine c = Parsed({});
    EXPECT_EQ(c.scene, "woolgame");
    EXPECT_EQ(c.engine.product.name, "Woolly Barber");
    EXPECT_EQ(c.engine.product.folderName, "woolgame");
    EXPECT_FALSE(c.engine.product.version.empty());
    EXPECT_FALSE(c.engine.headless);
    EXPECT_FALSE(c.fixedStep) << "without --dt a window follows real time";
    EXPECT_FALSE(c.paced);
}

TEST(CommandLineTest, ValuesBecomeTypedFields) {
    // 4294967295 is 2^32 - 1, the largest value 32 bits hold; the table below refuses the next
    // number up. Zero frames is a valid count, while -1 is not. --language and --lang are separate
    // options: the first sets an engine::SystemLanguage, the second the device's language code.
    const CommandLine c = Parsed({"--headless", "--frames", "0", "--dt", "0.5", "--seed", "4294967295", "--size",
                                  "1080x1920", "--platform", "ios", "--language", "French", "--lang", "fr",
                                  "--country", "CA", "--network", "carrier", "--deny-camera", "--paced", "--renderer",
                                  "software"});
    EXPECT_TRUE(c.engine.headless);
    EXPECT_TRUE(c.paced);
    EXPECT_EQ(c.frames, 0);
    EXPECT_FLOAT_EQ(c.dt, 0.5f);
    EXPECT_TRUE(c.fixedStep) << "a window given --dt plays at that fixed step too";
    EXPECT_EQ(c.engine.seed, 4294967295u);
    EXPECT_EQ(c.screenWidth, 1080);
    EXPECT_EQ(c.screenHeight, 1920);
    EXPECT_EQ(c.engine.platform, engine::Platform::IPhonePlayer);
    EXPECT_EQ(c.language, engine::SystemLanguage::French);
    EXPECT_EQ(c.engine.device.languageCode, "fr");
    EXPECT_EQ(c.engine.device.countryCode, "CA");
    EXPECT_EQ(c.engine.device.network, engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(c.engine.device.denyCamera);
    EXPECT_EQ(c.renderPath, engine::RenderPath::Software);
    EXPECT_EQ(Parsed({"--renderer", "gl"}).renderPath, engine::RenderPath::Gl);
    EXPECT_EQ(Parsed({}).renderPath, engine::RenderPath::Auto);
}

// Every refused value names the option and what it takes, on one line.
struct Refused {
    // The error may be just the start of the expected message, so a row can leave out the tail
    // that other rows for the same option already spell out.
    Args args;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refused. Without it a failing row would be shown as raw bytes instead of its arguments.
void PrintTo(const Refused& refused, std::ostream* out) {
    for (const std::string& arg : refused.args) *out << arg << ' ';
}

class CommandLineRefusesTest : public ::testing::TestWithParam<Refused> {};

TEST_P(CommandLineRefusesTest, WithOneLine) {
    const std::string error = ErrorOf(GetParam().args);
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // Compares the beginning only. substr stops at the end of a shorter text, so an empty or
    // cut-off message gives a mismatch and not an exception.
    EXPECT_EQ(error.substr(0, GetParam().error.size()), GetParam().error);
}

// Many rows sit on a limit or catch a careless conversion. 4294967297 is 2^32 + 1 and would wrap
// to 1 in 32 bits, a valid size; 4294967296 would wrap to 0, a valid frame count. 16385 is one
// above the largest side. "12abc" would read as 12 if parsing stopped at the first letter, and nan
// slips through a plain range test because its comparisons are false. "/" exists but is a folder,
// so it gets a different message from a missing path.
INSTANTIATE_TEST_SUITE_P(
    Values, CommandLineRefusesTest,
    ::testing::Values(
        Refused{{"--wobble"}, "unknown option '--wobble'"},
        Refused{{"--frames"}, "--frames needs N"},
        Refused{{"--network", "bogus"}, "bad value 'bogus' for --network: expected none, carrier or lan"},
        Refused{{"--renderer", "vulkan"}, "bad value 'vulkan' for --renderer: expected auto, gl or software"},
        Refused{{"--size", "0x0"}, "bad value '0x0' for --size: expected WxH, each 1..16384 pixels"},
        Refused{{"--size", "4294967297x4294967297"}, "bad value '4294967297x4294967297' for --size"},
        Refused{{"--size", "1080x"}, "bad value '1080x' for --size"},
        Refused{{"--size", "16385x100"}, "bad value '16385x100' for --size"},
        Refused{{"--frames", "4294967296"}, "bad value '4294967296' for --frames: expected a whole number"},
        Refused{{"--frames", "-1"}, "bad value '-1' for --frames"},
        Refused{{"--frames", "12abc"}, "bad value '12abc' for --frames"},
        Refused{{"--dt", "inf"}, "bad value 'inf' for --dt: expected seconds"},
        Refused{{"--dt", "nan"}, "bad value 'nan' for --dt"},
        Refused{{"--dt", "0"}, "bad value '0' for --dt"},
        Refused{{"--dt", "-0.1"}, "bad value '-0.1' for --dt"},
        Refused{{"--dt", "1e30"}, "bad value '1e30' for --dt"},
        Refused{{"--seed", "-1"}, "bad value '-1' for --seed"},
        Refused{{"--seed", "4294967296"}, "bad value '4294967296' for --seed"},
        Refused{{"--platform", "amiga"}, "bad value 'amiga' for --platform"},
        Refused{{"--language", "Klingon"}, "bad value 'Klingon' for --language"},
        Refused{{"--lang", "french"}, "bad value 'french' for --lang"},
        Refused{{"--input", "/no/such/script.txt"}, "bad value '/no/such/script.txt' for --input: expected an existing file"},
        Refused{{"--input", "/"}, "bad value '/' for --input: expected a file (this is a folder"},
        Refused{{"--camera", "/no/such/face.png"}, "bad value '/no/such/face.png' for --camera: expected an existing file"},
        Refused{{"--runtime-dir", "/nonexistent"}, "bad value '/nonexistent' for --runtime-dir: expected an existing folder"}));

TEST(CommandLineTest, TheCameraTakesOnlyAPicture) {
    wooltest::TempDir dir;
    // Named .png although it holds plain text, so the refusal has to come from the content and not
    // from the file name.
    const std::string text = dir.path() + "/face.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // parser opens the file.
    std::ofstream(text) << "not a picture";
    const std::string error = ErrorOf({"--camera", text});
    // rfind with position 0 can match at the very start alone, which makes this a prefix test.
    EXPECT_EQ(error.rfind("bad value '" + text + "' for --camera: expected a PNG or JPEG picture", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    const std::string picture = dir.path() + "/real.png";
    const engine::Image image(2, 2, engine::PixelFormat::RGBA32);
    // ASSERT, so that a picture that could not be written is not mistaken for one the parser
    // refused.
    ASSERT_TRUE(engine::ImageFile::WriteBytes(picture, engine::PngCodec::Encode(image)));
    EXPECT_EQ(Parsed({"--camera", picture}).engine.device.cameraPicture, picture);
}

TEST(CommandLineTest, AnExistingScriptFileIsTaken) {
    wooltest::TempDir dir;
    const std::string script = dir.path() + "/run.txt";
    std::ofstream(script) << "@1 key down Escape\n";
    EXPECT_EQ(Parsed({"--input", script}).engine.device.inputScript, script);
}

TEST(CommandLineTest, HelpSaysWhatTheProgramIsAndListsEveryOption) {
    const std::string help = CommandLine::HelpText();
    EXPECT_NE(help.find("wool-styling game"), std::string::npos);
    for (const char* option : {"--scene", "--headless", "--frames", "--dt", "--size", "--input", "--camera",
                               "--network", "--lang", "--country", "--deny-camera", "--runtime-dir", "--renderer"}) {
        // The two spaces before and the one after make the whole option name match: a line for
        // "--language" cannot pass for "--lang".
        EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
    EXPECT_EQ(help.find("headless: stop after"), std::string::npos);  // --frames works in a window too
    EXPECT_EQ(help.find("headless: play"), std::string::npos);        // and so does --input
}

}  // namespace
