/*
 * Builds, on its first call, a list of JPEG test pictures. For each of four sizes it renders one
 * textured photo and encodes it twice, as baseline and as progressive, under names such as
 * "12MP/progressive".
 */
#include "bench/TestPictures.h"

namespace pelnora::bench {

const std::vector<TestPicture>& TestPictures()
{
    // The function-local static initialiser encodes all the pictures once, and C++ makes that
    // first initialisation thread-safe; every later call returns the same vector.
    static const std::vector<TestPicture> pictures = [] {
        struct Size {
            const char* name;
            int width;
            int height;
        };
        const Size sizes[] = {{"230x230", 230, 230}, {"1920x1080", 1920, 1080}, {"12MP", 4000, 3000},
                              {"48MP", 8000, 6000}};
        std::vector<TestPicture> made;
        for (const Size& size : sizes) {
            const QImage picture = testing::MakeTexturedPhoto(size.width, size.height);
            made.push_back({std::string(size.name) + "/baseline", testing::MakeJpeg(picture)});
            made.push_back({std::string(size.name) + "/progressive", testing::MakeJpeg(picture, {.progressive = true})});
        }
        return made;
    }();
    return pictures;
}

}  // namespace pelnora::bench
