#pragma once

#include <QThreadPool>

namespace pelnora::editor {

// Threads for work nobody waits on (the checker, the list's thumbnails):
// they yield to the window's thread, and to adding and saving, which a
// parent does wait on, so the window answers while they run.
QThreadPool& BackgroundPool();

// Called first by each job of the pool: the thread's priority, lowered.
void LowerThisThreadsPriority();

}  // namespace pelnora::editor
