#pragma once
// Widget steps the roll-call entry screens take alike: the save question
// before pending codes would be dropped, and the photo of a student.

#include <QtGlobal>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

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

}  // namespace attendance
