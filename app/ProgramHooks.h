#pragma once
// Binds the start-up windows to the core and to the subsystems: what
// installCoreHooks binds, and the steps the start needs from subsystems the
// core knows nothing of (the photo moves a stopped archive run left). The
// program and the tests that walk it as a user does call this one function,
// so that both start the same way.

namespace app {

void installProgramHooks();

}  // namespace app
