#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Makes the folder when it is missing and checks that files can be written
// in it. Gives "" when it can be used, else why not, so a run that would
// lose every save is refused at start instead.
std::string whyFolderIsUnusable(const std::filesystem::path& folder);

}  // namespace engine
