#pragma once
// The program's last resort: an exception that escaped an event handler (a
// click, a key, a timer) shows the common error box, as a failed command
// does, and the program goes on with the screen it was on.

namespace forms {
class GuardedApplication;
}

namespace app {

void installLastResortHandler(forms::GuardedApplication& application);

}  // namespace app
