/*
 * Sweeps one folder for temporary files left by unfinished saves, passing over any entry it cannot
 * examine.
 */
#include "engine/store/StaleTempFiles.h"

#include <system_error>

#include "engine/store/AtomicFile.h"

namespace engine {

void removeStaleTempFiles(const std::filesystem::path& folder, std::filesystem::file_time_type::duration age) {
    namespace fs = std::filesystem;
    const fs::file_time_type oldest = fs::file_time_type::clock::now() - age;
    std::error_code error;
    // increment reports through error, where ++ would throw; a failure ends the sweep.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        // is_regular_file follows links, so links need their own test.
        if (!isTempFileName(entry->path().filename().string()) || !entry->is_regular_file(ignored) ||
            entry->is_symlink(ignored))
            continue;
        const fs::file_time_type written = fs::last_write_time(entry->path(), ignored);
        // No readable write time, no removal.
        if (!ignored && written < oldest) fs::remove(entry->path(), ignored);
    }
}

}  // namespace engine
