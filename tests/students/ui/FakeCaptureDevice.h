#pragma once
// A capture device for the webcam panel's tests: named devices of which
// some refuse to connect, and a save that writes a small bitmap or fails.

#include "students/ui/WebKamera.h"

#include <QColor>
#include <QImage>
#include <QSet>
#include <QStringList>

namespace studenttest {

class FakeCaptureDevice final : public students::CaptureDevice {
public:
    QStringList adlar;            // one name per device
    QSet<int> baglanmayanlar;     // devices that cannot be connected
    bool kayitHatali = false;     // the save fails with `kayitHatasi`
    QString kayitHatasi = QStringLiteral("Kameradan resim alınamadı.");
    QColor renk = QColor(200, 40, 40);

    int kullanilan = -1;
    bool onizleme = false;
    int baglantiDenemesi = 0;
    QStringList kaydedilenler;    // paths asked to save to

    int deviceCount() override { return int(adlar.size()); }
    QString deviceName(int i) override { return adlar.value(i); }
    int currentDevice() const override { return kullanilan; }
    bool setCurrentDevice(int i, QString* hata) override
    {
        ++baglantiDenemesi;
        kullanilan = -1;
        if (i < 0 || i >= adlar.size() || baglanmayanlar.contains(i)) {
            if (hata) *hata = QStringLiteral("bağlanamadı");
            return false;
        }
        kullanilan = i;
        return true;
    }
    void setPreview(bool acik) override { onizleme = acik; }
    bool savePicture(const QString& yol, QString* hata) override
    {
        kaydedilenler.append(yol);
        if (kayitHatali) {
            if (hata) *hata = kayitHatasi;
            return false;
        }
        QImage r(8, 6, QImage::Format_RGB32);
        r.fill(renk);
        return r.save(yol, "BMP");
    }
};

}  // namespace studenttest
