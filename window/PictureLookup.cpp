/*
 * Looks first for the name as written inside the picture folder and returns it only if that file
 * exists. Otherwise it searches for the other name the way Windows would. A name that
 * PictureFileName rejects gives nothing.
 */
#include "window/PictureLookup.h"

#include "engine/QuizFiles.h"
#include "platform/WindowsFileNames.h"

namespace pelnora {

std::optional<std::string> FindQuestionPicture(const std::string& pictureName, const std::string& nameAsWritten)
{
    if (!nameAsWritten.empty()) {
        if (const auto fileName = PictureFileName(nameAsWritten)) {
            const std::string path = std::string(kPictureFolder) + "/" + *fileName;
            if (FileExists(path))
                return path;
        }
    }
    if (const auto fileName = PictureFileName(pictureName))
        return platform::FindWindowsFile(kPictureFolder, *fileName);
    return std::nullopt;
}

}  // namespace pelnora
