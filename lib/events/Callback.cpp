/*
 * Supplies the receiver texts that callbacks show in reports: an engine object's own description,
 * or a readable type name.
 */
#include "lib/events/Callback.h"

#include <cxxabi.h>

#include <cstdlib>

namespace lib::detail {

std::string DescribeReceiver(const engine::Object& receiver) { return receiver.Description(); }

std::string DescribeType(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used.
    std::string text = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return text;
}

}  // namespace lib::detail
