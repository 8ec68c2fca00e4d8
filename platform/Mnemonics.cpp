/*
 * Gives a caption's shown text by dropping each '&' and keeping the character after it.
 */
#include "platform/Mnemonics.h"

namespace pelnora::platform {

QString WithoutMnemonics(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone '&' at the very end is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown.append(caption[i]);
    }
    return shown;
}

}  // namespace pelnora::platform
