#pragma once

#include "JpegFixtures.h"

#include <string>
#include <vector>

namespace pelnora::bench {

struct TestPicture {
    std::string name;
    testing::Bytes jpeg;
};

// Textured photo-like JPEGs of 230 x 230, 1920 x 1080, 12 MP and 48 MP, each baseline
// and progressive, made once per run.
const std::vector<TestPicture>& TestPictures();

}  // namespace pelnora::bench
