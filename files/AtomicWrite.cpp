#include "AtomicWrite.h"

#include "FileSaver.h"

namespace varnok {

std::optional<std::string> WriteAtomically(const std::string& path,
                                           std::span<const uint8_t> bytes) {
    FileSaver saver;
    if (auto error = saver.Open(path)) return error;
    saver.Write(bytes);
    return saver.Finish();
}

}  // namespace varnok
