/*
 * Judges a path by its text alone, without looking at the file system.
 */
#include "platform/DataFolder.h"

namespace com::velk::platform {

bool DataFolder::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // The comparison includes size() so that a trailing slash is caught: for "a/" the last pass
    // starts at 2, finds an empty part and refuses the path.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "..") {
            return false;
        }
        start = end + 1;
    }
    for (char c : path) {
        if (c == '\\' || c == '\0' || c == ':') {
            return false;
        }
    }
    return true;
}

} // namespace com::velk::platform
