#pragma once
// "Bir Üst Yıla Öğrenci Aktarma": carries one student at a time, unchanged,
// into the next school year (maintenance/TekOgrenciAktarimi.h), for those
// the year roll-over leaves behind at the maximum stay. F10 in the number
// box opens the student list.

#include "platform/forms/Dialog.h"

class QLineEdit;
class QPushButton;
namespace grid { class Grid; class GridView; }

namespace maintenance {

class frm_yil_aktarimi_Ozel : public forms::Dialog {
    Q_OBJECT
public:
    explicit frm_yil_aktarimi_Ozel(QString dugum = QStringLiteral("YS1"), QWidget* parent = nullptr);
    ~frm_yil_aktarimi_Ozel() override;

    QLineEdit* txt(int i) const { return txt_[i]; }
    QPushButton* CmdAktar() const { return aktar_; }
    QWidget* frm_nobetciler() const { return secici_; }
    grid::Grid& spr_nobetci() const;

    void OgrenciGetir(qint64 konaklikNo);
    void OgrenciF10Getir();
    void cmd_tamam_Click();
    void cmd_kapat_Click();
    void CmdAktar_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void Temizlik();

    QString dugum_;
    bool seciciden_ = false;  // the picker filled the boxes; leaving box 0 looks nothing up
    QLineEdit* txt_[9] = {};
    QPushButton* aktar_ = nullptr;
    QPushButton* cikis_ = nullptr;
    QWidget* anaCerceve_ = nullptr;
    QWidget* secici_ = nullptr;
    grid::GridView* izgara_ = nullptr;
};

}  // namespace maintenance
