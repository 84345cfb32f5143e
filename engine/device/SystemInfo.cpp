/*
 * Reads facts about the machine when they are first asked for and keeps them in one shared Facts
 * record. Text facts go through Kept, which fills an empty slot with its reader's result; the
 * graphics facts go through Graphics, which asks the registered source instead. Memory size and
 * processor count are not kept but asked of the system at each call. Emptying a slot is how a fact
 * is made to be read again, and both Reset and SetGraphicsSource rely on that.
 */
#include "engine/device/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/core/ServiceResets.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kDeviceIdFile = "device-id";  // in the persistent data folder
constexpr int kDeviceIdBytes = 16;

// An empty optional means "not read yet", which differs from a fact that was read and came out as
// empty text.
struct Facts {
    std::optional<std::string> model, os, processor, deviceId;
    std::optional<GraphicsFacts> graphics;
    std::function<GraphicsFacts()> graphicsSource;
};

Facts& State() {
    static Facts facts;
    return facts;
}

const ServiceResetRegistrar resetRegistrar("SystemInfo", &SystemInfo::Reset);

// A file that is missing or cannot be read gives an empty string, which callers take as "unknown".
// Trailing white space is dropped, so the text can be joined or compared as it is.
std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// The value of "key = value" or key="value" lines, as /proc/cpuinfo and os-release write them.
std::string FieldOf(const std::string& path, std::string_view key, char separator) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // The first line that starts with the key and holds the separator wins, so on a machine
        // with many processors the first one's entry answers.
        if (!line.starts_with(key)) continue;
        const std::size_t at = line.find(separator);
        if (at == std::string::npos) continue;
        // For "model name : X" with ':' this leaves " X", and the leading blank is skipped below.
        // Quotes are removed wherever they stand, so PRETTY_NAME="A B" gives A B.
        std::string value = line.substr(at + 1);
        std::erase(value, '"');
        const std::size_t start = value.find_first_not_of(" \t");
        return start == std::string::npos ? "" : value.substr(start);
    }
    return {};
}

std::string ReadModel() {
    const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // With only one of the two names present, that one stands alone, without a stray space.
    const std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    return model.empty() ? "PC" : model;
}

std::string ReadOperatingSystem() {
    utsname names{};
    std::string text = uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
    const std::string distribution = FieldOf("/etc/os-release", "PRETTY_NAME=", '=');
    if (!distribution.empty()) text += " " + distribution;
    // Pointer size tells the width of this program, which on a 64-bit kernel may still be 32 bits.
    return text + (sizeof(void*) == 8 ? " 64bit" : " 32bit");
}

std::string ReadProcessor() {
    std::string type = FieldOf("/proc/cpuinfo", "model name", ':');
    // Some processors' cpuinfo has no "model name" line; the machine name from uname, such as
    // "aarch64", then stands in.
    if (type.empty()) {
        utsname names{};
        if (uname(&names) == 0) type = names.machine;
    }
    return type.empty() ? "Unknown" : type;
}

std::string NewDeviceId() {
    std::random_device entropy;
    std::ostringstream hex;
    hex << std::hex;
    // Each round writes two values from 0 to 15, each printed as exactly one hex digit, so 16
    // rounds give 32 digits with no padding needed.
    for (int i = 0; i < kDeviceIdBytes; ++i) hex << ((entropy() >> 4) & 0xF) << (entropy() & 0xF);
    return hex.str();
}

bool IsDeviceId(const std::string& text) {
    return text.size() == kDeviceIdBytes * 2 &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string LoadOrMakeDeviceId() {
    const fs::path file = fs::path(Application::persistentDataPath()) / kDeviceIdFile;
    std::string id = FirstLine(file.string());
    // A missing, cut-off or altered file fails the check, and a new id then replaces its content.
    if (IsDeviceId(id)) return id;
    id = NewDeviceId();
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    if (!out) Console::LogWarning("SystemInfo: cannot keep the device id in " + file.string() + "; it lasts this run");
    return id;
}

const GraphicsFacts& Graphics() {
    Facts& facts = State();
    if (!facts.graphics) {
        // The source is asked once and its answer kept, even when that answer is "Unknown".
        // Without a source, both names start empty and become "Unknown" below.
        GraphicsFacts read = facts.graphicsSource ? facts.graphicsSource() : GraphicsFacts{};
        if (read.deviceName.empty()) read.deviceName = "Unknown";
        if (read.deviceVendor.empty()) read.deviceVendor = "Unknown";
        facts.graphics = std::move(read);
    }
    return *facts.graphics;
}

// The reference points into the slot itself, so it must not be used after the slot has been reset.
const std::string& Kept(std::optional<std::string>& slot, std::string (*read)()) {
    if (!slot) slot = read();
    return *slot;
}

}  // namespace

const std::string& SystemInfo::deviceModel() { return Kept(State().model, &ReadModel); }
const std::string& SystemInfo::operatingSystem() { return Kept(State().os, &ReadOperatingSystem); }
const std::string& SystemInfo::processorType() { return Kept(State().processor, &ReadProcessor); }
const std::string& SystemInfo::deviceUniqueIdentifier() { return Kept(State().deviceId, &LoadOrMakeDeviceId); }
const std::string& SystemInfo::graphicsDeviceName() { return Graphics().deviceName; }
const std::string& SystemInfo::graphicsDeviceVendor() { return Graphics().deviceVendor; }

int SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // The product is taken in long long because it can exceed a 32-bit long: 4194304 pages of 4096
    // bytes give 16384 megabytes. A failed sysconf returns -1, which ends as 0 here.
    return pages > 0 && pageSize > 0 ? static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024)) : 0;
}

int SystemInfo::processorCount() {
    // The standard library may return 0 when the count is not known; callers then get 1.
    const unsigned count = std::thread::hardware_concurrency();
    return count > 0 ? static_cast<int>(count) : 1;
}

void SystemInfo::SetGraphicsSource(std::function<GraphicsFacts()> source) {
    State().graphicsSource = std::move(source);
    // Names kept from an earlier source, or "Unknown" kept from having none, would otherwise hide
    // the new source.
    State().graphics.reset();
}

void SystemInfo::SetDeviceModel(std::string model) { State().model = std::move(model); }

// The machine's own facts stay, except a stood-in model; the graphics hook stays too (the
// renderer set it once).
void SystemInfo::Reset() {
    Facts& facts = State();
    facts.model.reset();
    facts.deviceId.reset();
    facts.graphics.reset();
}

}  // namespace engine
