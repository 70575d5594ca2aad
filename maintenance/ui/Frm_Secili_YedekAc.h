#pragma once
// "YEDEKLENEN BİLGİLERİN GERİ ÇAĞRILMASI" for single files: lists the
// databases a restore unpacked and lets the user tick those to put back.
// Only the year database and the settings database are offered. The screen
// copies nothing itself: the restore places the ticked files the same way it
// places a whole archive.

#include "platform/forms/Dialog.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace maintenance {

class Frm_Secili_YedekAc : public forms::Dialog {
    Q_OBJECT
public:
    // `dosyalar`: the file names in the work folder.
    Frm_Secili_YedekAc(const QStringList& dosyalar, const QString& zipFileName, const QString& zipFileDate,
                       bool onlyOneSelect, QWidget* parent = nullptr);

    // The ticked names after "Bilgileri Geriye Yükle"; empty after "Çıkış".
    QStringList secilenler() const { return secilenler_; }

    void Command2_Click();
    void tumu(bool isaretli);

    QLabel* Lbl_ZipName = nullptr;
    QTableWidget* vaSpread1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3[2] = {};
    QPushButton* Command1 = nullptr;

private:
    QStringList secilenler_;
};

}  // namespace maintenance
