#pragma once

namespace pelnora {

// The language of a quiz run: which question file is read and which texts are shown.
enum class Language { English, Russian };

}  // namespace pelnora
