#pragma once

#include <optional>
#include <string>

namespace pelnora::platform {

// Finds the regular file that a Windows program opens for folder + "/" +
// name, where the name is Windows-1251 text and Windows ignores case. Tries
// the name converted to UTF-8, then its bytes as they are, then any file in
// the folder whose name matches without regard to case (read as UTF-8 or as
// Windows-1251). Directories, pipes and the like never count.
std::optional<std::string> FindWindowsFile(const std::string& folder, const std::string& name);

}  // namespace pelnora::platform
