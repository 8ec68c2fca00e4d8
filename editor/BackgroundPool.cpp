#include "editor/BackgroundPool.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pelnora::editor {

QThreadPool& BackgroundPool()
{
    static QThreadPool pool;
    return pool;
}

void LowerThisThreadsPriority()
{
    // Linux keeps a nice value per thread; threads this one starts (the
    // checker's own) take it too. Failing leaves the thread as it was.
    static constexpr int kNice = 10;
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    if (::getpriority(PRIO_PROCESS, thread) < kNice)
        ::setpriority(PRIO_PROCESS, thread, kNice);
}

}  // namespace pelnora::editor
