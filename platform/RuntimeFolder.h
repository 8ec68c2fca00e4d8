#pragma once

namespace pelnora::platform {

// Qt looks into the user's runtime folder as it starts, and when
// XDG_RUNTIME_DIR is unset it makes /tmp/runtime-<user> and warns. The
// programs write nothing, so when the variable is unset it is pointed at a
// folder that already exists and that Qt accepts as private (the user's
// login runtime folder, or a home folder only the user can enter). Call
// before the application object is made.
void PointQtAtAnExistingRuntimeFolder();

// The same, and when there is none such, a private folder made for this
// run (in TMPDIR) and removed at exit: for a program that must leave
// nothing behind.
void PointQtAtAPrivateRuntimeFolder();

}  // namespace pelnora::platform
