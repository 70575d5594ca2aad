#pragma once
// Another copy of the program on the same data root, in tests of a save.
//
// BaskaKopya: a forked process that opens the file anew and stores through
// the subsystem's own functions, then ends. What the parent had loaded stays
// as it was; the child's handles, locks and transactions are its own.
//
//   ASSERT_TRUE(testsupport::BaskaKopya([&] {
//       db::Database b = db::Database::open(yol);
//       ... the other clerk's load and save; false when it failed ...
//       return true;
//   }));
//
// BaskaKopyaYazar: a separate program (the jetsql tool) that stores its
// statements in the same file. The test target defines JETSQL_BIN and
// depends on jetsql.

#include "tests/support/Bekleme.h"

#include <QProcess>
#include <QString>
#include <QStringList>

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

// BekleyenKopya: another copy already running before this one loads (its
// file opened by `hazirla`), that does its step `is(adim)` each time it is
// told, through a pipe, and answers when done: the test goes on at once,
// never after a fixed wait. It ends when told (bitir) or with the object.
//
//   std::optional<db::Database> b;
//   testsupport::BekleyenKopya kopya([&](int adim) { ... on *b ...; return true; },
//                                    [&] { b.emplace(db::Database::open(yol)); });
//   ... this copy loads ...
//   ASSERT_TRUE(kopya.yap(1));
class BekleyenKopya {
public:
    explicit BekleyenKopya(std::function<bool(int adim)> is, const std::function<void()>& hazirla = {})
    {
        if (::pipe(emir_) != 0 || ::pipe(cevap_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ != 0) {
            // Only the child writes answers and reads orders: one that ends
            // early is seen as an end of its pipe, not waited for.
            ::close(emir_[0]);
            ::close(cevap_[1]);
            emir_[0] = cevap_[1] = -1;
            return;
        }
        ::close(emir_[1]);
        ::close(cevap_[0]);
        char c = 0;
        try {
            if (hazirla)
                hazirla();
        } catch (...) {
            c = 2;
        }
        if (::write(cevap_[1], &c, 1) != 1)
            ::_exit(3);
        for (char adim = 0; ::read(emir_[0], &adim, 1) == 1;) {
            try {
                c = is(adim) ? 0 : 1;
            } catch (...) {
                c = 2;
            }
            if (::write(cevap_[1], &c, 1) != 1)
                ::_exit(3);
        }
        ::_exit(0);
    }
    BekleyenKopya(const BekleyenKopya&) = delete;
    BekleyenKopya& operator=(const BekleyenKopya&) = delete;
    ~BekleyenKopya()
    {
        bitir();
        for (int u : {emir_[0], emir_[1], cevap_[0], cevap_[1]})
            if (u >= 0)
                ::close(u);
    }

    // Whether it is running with its file opened.
    bool hazir()
    {
        if (hazir_ < 0) {
            char c = 1;
            hazir_ = pid_ > 0 && ::read(cevap_[0], &c, 1) == 1 && c == 0 ? 1 : 0;
        }
        return hazir_ == 1;
    }
    // Its step `adim`, done when this returns; true when it answered true.
    bool yap(int adim)
    {
        if (!hazir())
            return false;
        const char a = char(adim);
        char c = 1;
        return ::write(emir_[1], &a, 1) == 1 && ::read(cevap_[0], &c, 1) == 1 && c == 0;
    }
    // Ends it and waits for that; true when it ended cleanly.
    bool bitir()
    {
        if (pid_ <= 0)
            return false;
        ::close(emir_[1]);
        emir_[1] = -1;
        int durum = 0;
        const bool bitti = ::waitpid(pid_, &durum, 0) == pid_ && WIFEXITED(durum) && WEXITSTATUS(durum) == 0;
        ::close(cevap_[0]);
        cevap_[0] = -1;
        pid_ = -1;
        return bitti;
    }

private:
    pid_t pid_ = -1;
    int hazir_ = -1;
    int emir_[2] = {-1, -1};
    int cevap_[2] = {-1, -1};
};

#ifdef JETSQL_BIN
// Runs the statements (separated by "; ") in one separate process; true when
// every one of them went through.
inline bool BaskaKopyaYazar(const QString& dosya, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral(JETSQL_BIN), QStringList{dosya} + sql.split(QStringLiteral("; ")));
    return p.waitForFinished(testsupport::kBaskaSurecBeklemesiMs) && p.exitStatus() == QProcess::NormalExit
        && p.exitCode() == 0
        && !p.readAllStandardOutput().contains("HATA ");
}
#endif

}  // namespace testsupport
