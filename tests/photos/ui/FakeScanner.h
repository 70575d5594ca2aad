#pragma once
// A scanner for the screen tests: devices of its own, a prepared status and
// picture for each acquisition, or an acquisition that waits until it is
// cancelled (and then says so).

#include "platform/scan/Scanner.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>

namespace photostest {

class FakeScanner final : public scan::Scanner {
public:
    QList<scan::Device> aygitlar = {{"sahte:0", "Sahte", "Tarayıcı 1", "flatbed"},
                                    {"sahte:1", "Sahte", "Tarayıcı 2", "flatbed"}};
    int durum = scan::Ok;
    QImage resim;
    bool iptaliBekle = false;  // acquire waits for cancel()
    int taramaSayisi = 0;

    QList<scan::Device> devices() override { return aygitlar; }
    void selectDevice(const QString& name) override { secili_ = name; }
    QString selectedDevice() const override { return secili_; }
    scan::Acquired acquire() override
    {
        ++taramaSayisi;
        iptal_ = false;
        if (iptaliBekle) {
            // Bounded: a test that never cancels fails instead of hanging.
            QDeadlineTimer sinir(5000);
            while (!iptal_ && !sinir.hasExpired()) QThread::msleep(5);
            return {iptal_ ? int(scan::Cancelled) : int(scan::Failed), {}, {}};
        }
        return {durum, durum == scan::Ok ? resim : QImage(), {}};
    }
    void cancel() override { iptal_ = true; }

private:
    QString secili_;
    std::atomic<bool> iptal_{false};
};

}  // namespace photostest
