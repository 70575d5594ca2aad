#pragma once
// Widget steps the roll-call entry screens take alike: the save question
// before pending codes would be dropped, the photo of a student, and the
// date side of the one-date screens.

#include <QDate>
#include <QtGlobal>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
namespace forms { class CalendarBox; class Dialog; }

namespace attendance {

// "Değişiklikler Kaydedilsin Mi?" (Yes / No, titled "Değişiklik Yaptınız")
// when the save button is enabled. Yes runs `kaydet`; when that is refused
// or fails the answer is false: the edits stay, still marked changed, and
// the caller does not go on. Otherwise the button is disabled and the answer
// is true.
bool Kayit_Sor(QWidget* ekran, QPushButton* kayitTusu, const std::function<bool()>& kaydet);

// Empties the picture box and shows the student's photo from the photo
// folder of the session's mode (any extension, any letter case); a missing
// or unreadable file leaves it empty.
void FotografGoster(QLabel* kutu, qint64 konaklikNo);

// The left side of the one-date screens: the calendar (dark red for the
// chosen day), " İşlem Tarihi" with the day, month and year labels, and the
// frame "Devamsızlık Giriş Türü" with "Sabah" (chosen) and "Öğlen", shown in
// morning-and-noon mode only. The calendar shows today, set from code.
struct TarihPaneli {
    forms::CalendarBox* takvim = nullptr;
    QLabel* gun = nullptr;
    QLabel* ay = nullptr;
    QLabel* yil = nullptr;
    QGroupBox* giristur = nullptr;
    QRadioButton* sabah = nullptr;
    QRadioButton* ogle = nullptr;

    // The labels take the date: whole numbers without leading zeros.
    void yaz(const QDate& tarih) const;
    // The date the labels hold.
    QDate tarih() const;
};
TarihPaneli TarihPaneliKur(forms::Dialog* ekran);

}  // namespace attendance
