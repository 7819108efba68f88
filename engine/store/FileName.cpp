/*
 * Judges a name by its characters alone, without looking at the disk.
 */
#include "engine/store/FileName.h"

namespace engine {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find("..") != std::string_view::npos) return false;
    // The explicit length keeps the NUL in the set.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine
