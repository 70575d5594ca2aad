#pragma once
// "Öğrenci Bilgilerini Al": the students of the ticked classes into a grid,
// then, student by student, their general, identity, guardian, mother and
// father pages and their photos; "Kaydet" hands the grid to the student
// record writer.
//
// The pages and ids the screen fixes stay its own: it never changes a page
// constant, so the menu and the other screens find the constants as loaded.

#include "eregister/screens/ortak/AktarimEkrani.h"

class QCheckBox;

namespace grid {
class GridView;
}

namespace eregister {

class OgrenciEkrani : public AktarimEkrani {
    Q_OBJECT
public:
    // Lists the classes at once (the menu has opened their page).
    explicit OgrenciEkrani(AnaPencere& pencere);

    void SiniflariListele();
    void OgrencileriListele();     // "Göster"
    void OgrenciBilgileriniAl();   // "Öğrencileri Al"
    void Kaydet();

private:
    struct Ogrenci {
        int satir;
        qint32 no;
        QString tc;
    };
    enum class Bulma { Bulundu, AramaSayfasiYok, Durdu };

    QList<Ogrenci> isaretliOgrenciler(bool tcKirp) const;
    Bulma ogrenciBul(const Ogrenci& o, bool aramaSayfasiniAc, const QString& baslikId);
    QString sayfa(const char* anahtar, const char* anaokuluYolu) const;
    QString baslikTc(const QString& id);
    // The steps; false when the step stopped because a page did not come.
    bool GenelBilgileriAl();
    bool NufusBilgileriAl();
    bool AileBilgileriAl(int tur);
    void FotografKaydet(qint32 okulNo);
    void hepsiniIsaretle(grid::GridView* izgara, QString& durum);

    grid::GridView* siniflar_ = nullptr;
    grid::GridView* ogrenciler_ = nullptr;
    QCheckBox* chkFoto_ = nullptr;
    QCheckBox* chkGenel_ = nullptr;
    QCheckBox* chkNufus_ = nullptr;
    QCheckBox* chkVeli_ = nullptr;
    QCheckBox* chkAnne_ = nullptr;
    QCheckBox* chkBaba_ = nullptr;
    QString sinifIsaretDurumu_ = QStringLiteral("1");
    QString ogrenciIsaretDurumu_ = QStringLiteral("1");
};

}  // namespace eregister
