#pragma once
// Another copy of the program on the same data root: a forked process that
// opens the file anew and stores through the subsystem's own functions, then
// ends. What the parent had loaded stays as it was; the child's handles,
// locks and transactions are its own.
//
//   ASSERT_TRUE(testsupport::BaskaKopya([&] {
//       db::Database b = db::Database::open(yol);
//       ... the other clerk's load and save; false when it failed ...
//       return true;
//   }));

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Runs `is` in a child process; true when it answered true without throwing.
inline bool BaskaKopya(const std::function<bool()>& is)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        int kod = 1;
        try {
            kod = is() ? 0 : 1;
        } catch (...) {
            kod = 2;
        }
        ::_exit(kod);
    }
    int durum = 0;
    if (::waitpid(pid, &durum, 0) != pid)
        return false;
    return WIFEXITED(durum) && WEXITSTATUS(durum) == 0;
}

}  // namespace testsupport
