#pragma once
// "Öğrenci Oda Bilgisi Değiştirme": two dormitory rooms bed by bed and the
// students without a room; students are dragged between them and moved up
// and down, then saved in one step.

#include "platform/forms/Dialog.h"
#include "rooms/OdaDegistirme.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
namespace grid { class Grid; class GridView; struct DragEvent; }

namespace rooms {

class frmOdaDegistirme : public forms::Dialog {
    Q_OBJECT
public:
    explicit frmOdaDegistirme(QWidget* parent = nullptr, QString dugum = QStringLiteral("G8"));
    ~frmOdaDegistirme() override;

    OdaDegistirmeModeli& model() { return model_; }
    grid::Grid& izgara(Liste l) const;
    QComboBox* binaListesi(int taraf) const { return bina_[taraf]; }
    QComboBox* katListesi(int taraf) const { return kat_[taraf]; }
    QComboBox* odaListesi(int taraf) const { return oda_[taraf]; }
    QPushButton* kayitDugmesi() const { return kayit_; }

    void EkraniHazirla();
    // "&Göster" of side 0 (left, the first room) or 1 (right, the second).
    void Goster(int taraf);
    // A drop as the grids report it; shows the refusal message.
    TasimaSonucu Birak(Liste kaynak, int kaynakSatir, Liste hedef, int hedefSatir);
    void YukariAsagi(int taraf, bool yukari);
    bool DegisiklikleriKaydet();
    void KayitSor();

    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    forms::SaveQuestion saveQuestion() const override;

private:
    void gridleriYaz();
    void gridiYaz(Liste l);
    void listeleriAc(bool acik, int taraf = -1);
    void degisiklikVar();
    void binaSecildi(int taraf);
    void katSecildi(int taraf);

    QString dugum_;
    std::unique_ptr<OdaDegistirme> veri_;
    OdaDegistirmeModeli model_;
    QComboBox* bina_[2]{};
    QComboBox* kat_[2]{};
    QComboBox* oda_[2]{};
    QLabel* bilgi_[2]{};
    QLabel* sorunlu_[2]{};
    grid::GridView* g_[3]{};
    QPushButton* iptal_ = nullptr;
    QPushButton* kayit_ = nullptr;
};

}  // namespace rooms
