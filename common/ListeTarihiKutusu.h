#pragma once
// The check of a list date typed into a screen's date box, the same on every
// list screen that prints a date: Enter accepts a valid date and moves on,
// leaving the box (by keyboard or mouse, not by a message box or another
// window taking the focus) accepts a valid date or the empty mask, and the
// box selects its text when it gets the focus. A wrong date shows
// kYanlisTarihMesaji titled "Yanlış Tarih" and puts the focus back.
//
//   tarihDenetimi_ = new common::ListeTarihiDenetimi(msk_tarih, false);
//   ...
//   bool TarihiDenetle(bool bos) { return tarihDenetimi_->denetle(bos); }

#include <QObject>
#include <QString>

namespace forms { class DateBox; }

namespace common {

inline const QString kYanlisTarihMesaji = QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz.");
inline const QString kYanlisTarihBasligi = QStringLiteral("Yanlış Tarih");

class ListeTarihiDenetimi : public QObject {
    Q_OBJECT
public:
    // Watches `kutu` (and is owned by it). `enterdeBosOlabilir`: Enter also
    // accepts the empty mask, as leaving the box does.
    ListeTarihiDenetimi(forms::DateBox* kutu, bool enterdeBosOlabilir);

    // True for a valid date (or the empty mask when `bosOlabilir`);
    // otherwise the message, the focus back on the box, and false.
    bool denetle(bool bosOlabilir);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    forms::DateBox* kutu_;
    bool enterdeBosOlabilir_;
    bool denetleniyor_ = false;  // the message's own focus changes are no leaving
};

}  // namespace common
