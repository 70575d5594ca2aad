#pragma once
// A question box that takes the activation while it is up and leaves no
// window active when it goes, as a window manager does now and then: the
// keys would then go nowhere unless the program takes the activation back.

#include "platform/sys/Prompter.h"

#include <QApplication>
#include <QWidget>

// Takes the activation from whatever holds it and leaves none behind, as a
// window manager does now and then when a short-lived window goes away.
inline void aktiflikKaybolur()
{
    QWidget kutu;
    kutu.setWindowTitle(QStringLiteral("soru"));
    kutu.show();
    QApplication::setActiveWindow(&kutu);
    QCoreApplication::processEvents();
    kutu.hide();
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::processEvents();
}

// The answers of `cevaplar`, each question put as a window of its own that
// leaves no window active when it closes.
class EtkinlikAlanSorular final : public sys::Prompter {
public:
    explicit EtkinlikAlanSorular(sys::Prompter& cevaplar) : cevaplar_(cevaplar) {}
    int message(const sys::MessageRequest& r) override { aktiflikKaybolur(); return cevaplar_.message(r); }
    std::optional<QString> input(const sys::InputRequest& r) override { aktiflikKaybolur(); return cevaplar_.input(r); }
    sys::FileChoice openFile(const sys::FileRequest& r) override { return cevaplar_.openFile(r); }
    sys::FileChoice saveFile(const sys::FileRequest& r) override { return cevaplar_.saveFile(r); }
    QString folder(const sys::FolderRequest& r) override { return cevaplar_.folder(r); }
    sys::PrintChoice print(const sys::PrintRequest& r) override { return cevaplar_.print(r); }

private:
    sys::Prompter& cevaplar_;
};

