/*
 * Answers questions about a device by looking its model text up in fixed tables: two flat lists
 * for GPS and gyroscope, and one list of camera resolutions, each with the models that use it.
 * Every lookup is a linear search for the whole string, so callers must pass the text already in
 * lower case. A model found in no table is not an error: the two yes/no questions answer false and
 * the camera question answers with an empty optional. The tables are independent, so one model may
 * stand in several of them.
 */
#include "lib/platform/device/DeviceModels.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lib {

namespace {

// The array length is written out, so it must change with the list. Too large a number would still
// compile and pad the end with empty views, which an empty model string would then match.
constexpr std::array<std::string_view, 9> kWithoutGPS = {
    "ipad2,1", "ipad2,4", "ipad2,5", "ipad3,1", "ipad3,4", "ipad4,1", "ipad4,4",
    "ipad4,7", "ipad5,1",
};

// Entries are complete model strings, not prefixes: "samsung sm-n900" does not cover "samsung
// sm-n900a", so each regional variant needs its own entry. The length must be kept in step here
// too.
constexpr std::array<std::string_view, 29> kUnreliableGyro = {
    "samsung galaxy nexus", "samsung gt-i9100", "samsung gt-i9100g",
    "samsung gt-i9100p", "samsung gt-i9100t", "samsung gt-i9105/p", "samsung gt-i9108", "samsung gt-i9210t",
    "samsung isw11sc", "samsung sc-02c", "samsung sch-r760", "samsung sgh-i727", "samsung sgh-i727r",
    "samsung sgh-i757m", "samsung sgh-i777", "samsung sgh-i927", "samsung sgh-t989", "samsung sgh-t989d",
    "samsung shw-m250l", "samsung shw-m250s", "samsung sm-n900", "samsung sm-n9005", "samsung sm-n900a",
    "samsung sm-n900p", "samsung sm-n900r4", "samsung sm-n900s", "samsung sm-n900t", "samsung sm-n900v",
    "samsung sph-d710",
};

// One resolution and the models that get it. The views own no text; they stay valid because they
// point at string literals, which live as long as the program.
struct CameraClass {
    CameraSize size;
    std::vector<std::string_view> models;
};

const std::array<CameraClass, 6>& CameraClasses() {
    // Built on the first call and then shared by reference. The vectors allocate, so this table
    // cannot be a compile-time constant like the two above, and a function-local static keeps it
    // usable even from another file's static initialisation. The classes run from the smallest
    // resolution to the largest.
    static const std::array<CameraClass, 6> classes = {{
        {{480, 360},
         {
             "iphone3,1",
         }},
        {{640, 480},
         {
             "ipad2,1", "ipad2,2", "ipad2,3", "ipad2,4", "ipad2,5", "ipad2,6", "ipad2,7", "ipad3,1",
             "ipad3,2", "ipad3,3", "iphone4,1", "samsung galaxy nexus", "samsung gt-p3100",
             "samsung gt-p3110", "samsung gt-p3113", "samsung gt-p5100", "samsung gt-p5110",
             "samsung gt-p5113", "sony ericsson lt26i", "tesco hudl ht7s3",
         }},
        {{800, 480},
         {
             "htc htc one_m8", "samsung gt-i8190", "samsung gt-i8190l", "samsung gt-i8190n",
             "samsung gt-i8200", "samsung gt-i8730", "samsung gt-i9100", "samsung gt-i9100g",
             "samsung gt-i9100p", "samsung gt-i9100t", "samsung gt-i9105/p", "samsung gt-i9108",
             "samsung gt-i9210t", "samsung isw11sc", "samsung sc-02c", "samsung sch-r760",
             "samsung sgh-i727", "samsung sgh-i727r", "samsung sgh-i757m", "samsung sgh-i777",
             "samsung sgh-i927", "samsung sgh-t989", "samsung sgh-t989d", "samsung shw-m250l",
             "samsung shw-m250s", "samsung sm-g730a", "samsung sph-d710",
         }},
        {{960, 720},
         {
             "asus nexus 7", "samsung gt-i9190", "samsung gt-i9192", "samsung gt-i9195", "samsung gt-i9195l",
             "samsung gt-i9195t", "samsung gt-i9197", "samsung gt-i9198", "samsung gt-i9300",
             "samsung gt-i9301i", "samsung gt-i9305", "samsung gt-i9308", "samsung gt-i9500",
             "samsung gt-i9502", "samsung gt-i9505", "samsung gt-i9505g", "samsung gt-i9506",
             "samsung gt-i9508", "samsung sch-i535", "samsung sch-i545", "samsung sch-i939",
             "samsung sch-i959", "samsung sch-j021", "samsung sch-r530", "samsung sch-r970",
             "samsung sch-r970c", "samsung sch-r970x", "samsung sch-s960l", "samsung sch-s968c",
             "samsung sgh-i257m", "samsung sgh-i337", "samsung sgh-i337m", "samsung sgh-i747",
             "samsung sgh-m919", "samsung sgh-m919v", "samsung sgh-n035", "samsung sgh-n045",
             "samsung sgh-n064", "samsung sgh-t999", "samsung sgh-t999l", "samsung shv-e210k",
             "samsung shv-e210l", "samsung shv-e210s", "samsung shv-e300k", "samsung shv-e300l",
             "samsung shv-e300s", "samsung shv-e330k", "samsung shv-e330l", "samsung shv-e330s",
             "samsung sm-9925i", "samsung sm-g800ds", "samsung sm-g800f", "samsung sm-g800h",
             "samsung sm-g800h/ds", "samsung sm-g800m", "samsung sm-g800y", "samsung sm-g900a",
             "samsung sm-g900f", "samsung sm-g900fd", "samsung sm-g900h", "samsung sm-g900p",
             "samsung sm-g900r4", "samsung sm-g900rzwausc", "samsung sm-g900t", "samsung sm-g900v",
             "samsung sm-g900w8", "samsung sm-g920f", "samsung sm-g920t", "samsung sm-g925f",
             "samsung sph-l720",
         }},
        {{1280, 720},
         {
             "htc htc one", "ipad3,4", "ipad3,5", "ipad3,6", "iphone5,1", "iphone5,2", "iphone5,3",
             "iphone5,4", "lge nexus 4", "lge nexus 5", "samsung gt-n7100", "samsung gt-n7102",
             "samsung gt-n7105", "samsung gt-n7108", "samsung nexus 10", "samsung sch-i605",
             "samsung sch-n719", "samsung sch-r950", "samsung sgh-i317", "samsung sgh-i317m",
             "samsung sgh-n025", "samsung sgh-t889", "samsung sgh-t889v", "samsung shv-e250k",
             "samsung shv-e250l", "samsung shv-e250s", "samsung sm-n900", "samsung sm-n900a",
             "samsung sm-n900p", "samsung sm-n900r4", "samsung sm-n900s", "samsung sm-n900t",
             "samsung sm-n900v", "samsung sm-n9005", "samsung sph-l900",
         }},
        {{1920, 1080},
         {
             "ipad4,1", "ipad4,2", "ipad4,3", "ipad4,4", "ipad4,5", "ipad4,6", "ipad4,7", "ipad4,8",
             "ipad4,9", "ipad5,1", "ipad5,2", "ipad5,3", "iphone6,1", "iphone6,2", "iphone7,1", "iphone7,2",
         }},
    }};
    return classes;
}

template <class Table>
bool Contains(const Table& table, std::string_view model) {
    // Exact, case-sensitive comparison. It works for both the fixed arrays and the vectors because
    // it needs just begin and end, and the search does not rely on the entries being sorted.
    return std::find(table.begin(), table.end(), model) != table.end();
}

}  // namespace

bool DeviceModels::LacksGPS(std::string_view lowerModel) { return Contains(kWithoutGPS, lowerModel); }

bool DeviceModels::HasUnreliableGyro(std::string_view lowerModel) { return Contains(kUnreliableGyro, lowerModel); }

std::optional<CameraSize> DeviceModels::CameraSizeFor(std::string_view lowerModel) {
    for (const CameraClass& cameraClass : CameraClasses()) {
        // The first class holding the model wins, so a model entered under two resolutions would
        // get the smaller one, as the classes stand in ascending order. For example, "ipad4,1" is
        // passed over in the first five classes and found in the sixth, giving 1920 x 1080.
        if (Contains(cameraClass.models, lowerModel)) return cameraClass.size;
    }
    // Leaves the fallback resolution to the caller, which can then also tell an unknown model from
    // one known to use that same size.
    return std::nullopt;
}

int DeviceModels::CameraModelCount() {
    std::size_t count = 0;
    // Counts entries rather than distinct names, so a model listed twice would count twice. The
    // first two classes contribute 1 + 20 = 21.
    for (const CameraClass& cameraClass : CameraClasses()) count += cameraClass.models.size();
    return static_cast<int>(count);
}

}  // namespace lib
