#pragma once
// A FIFO made under a name for a test, with a writer standing by: a reader
// that does open it gets `icerik` at once rather than wait for ever, so a
// faulty read fails the test instead of hanging it. The writer gives up
// when told (at the latest when this goes) and is bounded in its tries.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

class FifoYazici {
public:
    FifoYazici(const QString& yol, QByteArray icerik) : yol_(QFile::encodeName(yol)), icerik_(std::move(icerik))
    {
        yapildi_ = ::mkfifo(yol_.constData(), 0600) == 0;
        if (!yapildi_) return;
        yazan_ = std::thread([this] {
            // A reader gone before the write gives an error here, not a signal.
            sigset_t boru;
            sigemptyset(&boru);
            sigaddset(&boru, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &boru, nullptr);
            for (int i = 0; i < 2'000'000 && !bitti_; ++i) {
                const int fd = ::open(yol_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) continue;   // no reader yet
                [[maybe_unused]] const ssize_t n = ::write(fd, icerik_.constData(), size_t(icerik_.size()));
                ::close(fd);
                break;
            }
        });
    }
    ~FifoYazici() { bitir(); }
    FifoYazici(const FifoYazici&) = delete;
    FifoYazici& operator=(const FifoYazici&) = delete;

    // Whether the FIFO was made.
    bool yapildi() const { return yapildi_; }
    // The writer stops standing by.
    void bitir()
    {
        bitti_ = true;
        if (yazan_.joinable()) yazan_.join();
    }

private:
    QByteArray yol_;
    QByteArray icerik_;
    bool yapildi_ = false;
    std::atomic<bool> bitti_{false};
    std::thread yazan_;
};

}  // namespace testsupport
