/*
 * Builds and runs a dialog that reads boarding students from an Excel workbook into an editable
 * list and stores them. Control goes from choosing the workbook, through the column numbers in a
 * second grid, to CMD_BILGILERI_GETIR_Click, which fills the list by satirYaz; kaydet turns each
 * row back into an ExcelSatiri by satirOku and hands them all to the save. Two flags tie the
 * handlers together: yaziliyor_ silences hucreDegisti while the program fills the list, and
 * degisti_ records whether there is something left to save. Unknown gender or home-leave text is
 * kept and marked red, not dropped.
 */
#include "import/ui/Frm_Ogrenci_Kayit_Excel.h"

#include "core/Yetki.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace aktarim {

namespace {

// The student import's write right guards this save too.
const QString kYetkiDugumu = QStringLiteral("O6");

// A cell whose workbook text the save cannot take: light red until changed.
constexpr quint32 kBilinmeyenRengi = 0xC0C0FF;

}  // namespace

Frm_Ogrenci_Kayit_Excel::Frm_Ogrenci_Kayit_Excel(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Frm_Ogrenci_Kayit_Excel"));
    setWindowTitle(QStringLiteral("İŞLETME KAYITLARINI EXCEL'DEN AKTARIM"));
    setClientSizeTwips(15240, 8520);
    setCentring(Centring::OnScreen);

    auto dugme = [this](const char* ad, const QString& yazi) {
        auto* b = new QPushButton(yazi, this);
        b->setObjectName(QLatin1String(ad));
        return b;
    };
    QPushButton* dosyaSec = dugme("CMD_DOSYA_SEC", QStringLiteral("Excel Dosyasını Seç"));
    placeTwips(dosyaSec, 120, 120, 2100, 375);
    txtBilgi_ = new QLineEdit(this);
    txtBilgi_->setObjectName(QStringLiteral("TXT_BILGI"));
    placeTwips(txtBilgi_, 2280, 120, 5820, 375);
    QPushButton* kolonAyar = dugme("CMD_KOLON_AYARLARI", QStringLiteral("Excel Dosyası Kolon Ayarları"));
    placeTwips(kolonAyar, 8160, 120, 3240, 375);
    QPushButton* getir = dugme("CMD_BILGILERI_GETIR", QStringLiteral("Excel Dosyasından Bilgileri Getir"));
    placeTwips(getir, 11460, 120, 3660, 375);

    sprOgrenci_ = new grid::GridView(this);
    sprOgrenci_->setObjectName(QStringLiteral("SPR_OGRENCI"));
    placeTwips(sprOgrenci_, 120, 600, 15000, 7200);

    QPushButton* sil = dugme("CMD_SIL", QStringLiteral("Öğrenci Sil"));
    QPushButton* kayit = dugme("CMD_KAYIT", QStringLiteral("Öğrenci Kaydet"));
    QPushButton* cikis = dugme("CMD_CIKIS", QStringLiteral("Çı&kış (Esc)"));
    placeTwips(sil, 120, 7920, 1800, 450);
    placeTwips(kayit, 1980, 7920, 1800, 450);
    placeTwips(cikis, 13320, 7920, 1800, 450);
    txtAciklama_ = new QLineEdit(this);
    txtAciklama_->setObjectName(QStringLiteral("TXT_ACIKLAMA"));
    txtAciklama_->setReadOnly(true);
    placeTwips(txtAciklama_, 3900, 7965, 6000, 375);
    txtAciklama_->hide();

    // The column map, in a frame over the list's right side.
    fraExcel_ = new QGroupBox(QStringLiteral("EXCEL DOSYASI KOLON NUMARALARI"), this);
    fraExcel_->setObjectName(QStringLiteral("FRA_EXCEL_DOSYASI"));
    sprExcel_ = new grid::GridView(fraExcel_);
    sprExcel_->setObjectName(QStringLiteral("SPR_EXCEL_DOSYASI"));
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), fraExcel_);
    kapat->setObjectName(QStringLiteral("CMD_EXCEL_DOSYASI_KAPAT"));
    placeTwips(fraExcel_, 8220, 495, 4800, 6300);
    placeTwips(sprExcel_, 120, 300, 4560, 5340);
    placeTwips(kapat, 3360, 5760, 1320, 420);
    fraExcel_->hide();

    grid::Grid& h = harita();
    // The stored column numbers are loaded once, here. Later readings take them from this grid, so
    // edits count whether or not they were saved to the file.
    KolonHaritasiHazirla(h);
    h.setColWidth(1, 26);
    h.setColWidth(2, 8);
    KolonHaritasiYukle(h);

    grid::Grid& g = liste();
    g.setMaxCols(kKolonSayisi);
    g.setMaxRows(0);
    // Headers and widths are indexed by column minus one and must follow the order of the Kolon
    // enum: kAdi is 4, so its header is basliklar[3]. A new column has to be added to the enum and
    // to both arrays.
    const char* basliklar[kKolonSayisi] = {
        "Konaklik Numarası", "Okul Numarası", "T.C. Kimlik No", "Öğrencinin Adı", "Öğrencinin Soyadı", "Sınıfı",
        "Cinsiyeti", "Bina No", "Kat No", "Oda No", "Yatak No", "Dolap No", "Kaçıncı Yılı", "Öğrenci Türü", "Evci",
        "Kayıtlı Olduğu Okul"};
    // Wide enough for every header word and for "Parasız Yatılı" and a
    // school name of three words with the list's arrow.
    const double genislik[kKolonSayisi] = {9.5, 9, 10.5, 12, 12, 7.5, 7.5, 4.5, 4.5, 4.5, 5, 5, 6.5, 13, 4, 19.5};
    for (int c = 1; c <= kKolonSayisi; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    g.setRowHeight(0, 25);  // two-line headers shown whole
    // The list has no rows yet, so kinds and items are set with row -1, for the column as a whole.
    for (int c : {int(kSinif), int(kCinsiyet), int(kTuru), int(kOkul)}) g.setKind(-1, c, grid::CellKind::Combo);
    // A class, gender or school read from the workbook stays as read, even
    // when it is not in the list.
    grid::CellStyle serbest;
    serbest.comboEditable = true;
    // kTuru is left out: its value travels as an index into its list, and free text would have no
    // index to store.
    for (int c : {int(kSinif), int(kCinsiyet), int(kOkul)}) g.setStyle(grid::Scope::column(c), serbest);
    g.setKind(-1, kEvci, grid::CellKind::Check);
    g.setItems(-1, kCinsiyet, Cinsiyetler());
    g.setItems(-1, kTuru, OgrenciTurleri());
    g.setItems(-1, kSinif, SinifListesi());
    g.setItems(-1, kOkul, OkulListesi());

    // Connected after the set-up above, so preparing the columns cannot mark the list as changed.
    connect(&g, &grid::Grid::changed, this, &Frm_Ogrenci_Kayit_Excel::hucreDegisti);
    connect(dosyaSec, &QPushButton::clicked, this, &Frm_Ogrenci_Kayit_Excel::CMD_DOSYA_SEC_Click);
    connect(kolonAyar, &QPushButton::clicked, this, &Frm_Ogrenci_Kayit_Excel::CMD_KOLON_AYARLARI_Click);
    connect(kapat, &QPushButton::clicked, this, &Frm_Ogrenci_Kayit_Excel::CMD_EXCEL_DOSYASI_KAPAT_Click);
    connect(getir, &QPushButton::clicked, this, &Frm_Ogrenci_Kayit_Excel::CMD_BILGILERI_GETIR_Click);
    connect(sil, &QPushButton::clicked, this, &Frm_Ogrenci_Kayit_Excel::CMD_SIL_Click);
    connect(kayit, &QPushButton::clicked, this, &Frm_Ogrenci_Kayit_Excel::CMD_KAYIT_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    setEscapeButton(cikis);
}

Frm_Ogrenci_Kayit_Excel::~Frm_Ogrenci_Kayit_Excel() = default;

grid::Grid& Frm_Ogrenci_Kayit_Excel::liste() const { return *sprOgrenci_->grid(); }

grid::Grid& Frm_Ogrenci_Kayit_Excel::harita() const { return *sprExcel_->grid(); }

void Frm_Ogrenci_Kayit_Excel::CMD_DOSYA_SEC_Click()
{
    sys::FileRequest r;
    r.title = QStringLiteral("Excel Dosyasını Seç");
    r.fileName = txtBilgi_->text().trimmed();
    r.filters = sys::vbFilters(QStringLiteral("Excel Dosyaları|*.XLS;*.XLSX"));
    r.owner = this;
    const sys::FileChoice secim = sys::prompter().openFile(r);
    if (secim.accepted()) txtBilgi_->setText(secim.path);
}

void Frm_Ogrenci_Kayit_Excel::CMD_KOLON_AYARLARI_Click()
{
    if (fraExcel_->isVisible()) {
        // Hidden this way the edited numbers serve the next reading but are
        // not saved.
        fraExcel_->hide();
        return;
    }
    fraExcel_->show();
    fraExcel_->raise();
}

void Frm_Ogrenci_Kayit_Excel::CMD_EXCEL_DOSYASI_KAPAT_Click()
{
    grid::Grid& h = harita();
    if (h.editMode()) h.commitEdit();
    // A failed write only brings a message: the frame closes all the same and the numbers in the
    // grid still serve the next reading.
    if (!KolonHaritasiKaydet(h))
        sys::msgBox(QStringLiteral("Kolon ayarları %1 dosyasına kaydedilemedi.")
                        .arg(QFileInfo(KolonHaritasiDosyasi()).fileName()),
                    sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
    fraExcel_->hide();
}

// Reads the workbook into the list. The path, the column numbers and the workbook itself are dealt
// with first, and the list is cleared only once the workbook is open, so a wrong path or an
// unreadable file leaves the earlier rows in place.
void Frm_Ogrenci_Kayit_Excel::CMD_BILGILERI_GETIR_Click()
{
    const QString yol = txtBilgi_->text().trimmed();
    if (yol.isEmpty() || !QFileInfo(yol).isFile()) {
        sys::msgBox(QStringLiteral("EXCEL DOSYASINI SEÇİNİZ."), sys::vbOKOnly, sys::programTitle(), this);
        return;
    }
    grid::Grid& h = harita();
    if (h.editMode()) h.commitEdit();
    const KolonNumaralari k = KolonNumaralariOku(h);
    int hata = 0;
    QString neden;
    const std::unique_ptr<WorkbookReader> kitap = WorkbookAc(yol, &hata, &neden);
    if (!kitap) {
        sys::msgBox(neden.isEmpty() ? QStringLiteral("HATA:%1").arg(hata) : neden, sys::vbOKOnly, sys::programTitle(), this);
        return;
    }
    forms::Hourglass kum;
    const QVector<ExcelSatiri> satirlar = CalismaSayfasiniOku(*kitap, k);
    grid::Grid& g = liste();
    // Raised for the whole fill so that hucreDegisti does not take these writes for the user's own
    // edits.
    yaziliyor_ = true;
    g.setMaxRows(0);
    g.setMaxRows(int(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) satirYaz(i + 1, satirlar[i]);
    yaziliyor_ = false;
    degisti_ = !satirlar.isEmpty();
    if (!satirlar.isEmpty()) g.setActiveCell(1, kKonaklik);
}

// Fills row r, counted from 1, from a workbook row. Home leave needs care because the box can show
// only ticked or unticked: for evci "X" the box is unticked, "X" goes into the cell note and the
// cell turns red, while "1" and "0" set the box and leave the note empty.
void Frm_Ogrenci_Kayit_Excel::satirYaz(int r, const ExcelSatiri& s)
{
    grid::Grid& g = liste();
    const std::pair<int, const QString*> metinler[] = {
        {kKonaklik, &s.konaklikNo}, {kOkulNo, &s.okulNo}, {kKimlik, &s.kimlikNo}, {kAdi, &s.adi},
        {kSoyadi, &s.soyadi},       {kSinif, &s.sinif},   {kCinsiyet, &s.cinsiyet}, {kBina, &s.bina},
        {kKat, &s.kat},             {kOda, &s.oda},       {kYatak, &s.yatak},     {kDolap, &s.dolap},
        {kKalYil, &s.kalYil},       {kOkul, &s.okul}};
    for (const auto& [c, t] : metinler) g.setText(r, c, *t);
    g.setComboIndex(r, kTuru, s.turu);
    const bool evciBilinir = s.evci == QLatin1String("1") || s.evci == QLatin1String("0");
    g.setText(r, kEvci, s.evci == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
    // The workbook's text of an unknown home-leave mark is kept with the cell
    // until the user sets the box.
    g.setCellNote(r, kEvci, evciBilinir ? QString() : s.evci);
    isaretle(r, kEvci, !evciBilinir);
    isaretle(r, kCinsiyet, !Cinsiyetler().contains(s.cinsiyet));
}

// Passing false takes the colour away again, so a known value also clears an older mark.
void Frm_Ogrenci_Kayit_Excel::isaretle(int r, int c, bool bilinmiyor)
{
    liste().setBackColor(r, c, bilinmiyor ? kBilinmeyenRengi : grid::kNoColor);
}

ExcelSatiri Frm_Ogrenci_Kayit_Excel::satirOku(int r) const
{
    const grid::Grid& g = liste();
    ExcelSatiri s;
    s.konaklikNo = g.text(r, kKonaklik);
    s.okulNo = g.text(r, kOkulNo);
    s.kimlikNo = g.text(r, kKimlik);
    s.adi = g.text(r, kAdi);
    s.soyadi = g.text(r, kSoyadi);
    s.sinif = g.text(r, kSinif);
    s.cinsiyet = g.text(r, kCinsiyet).trimmed();
    s.bina = g.text(r, kBina);
    s.kat = g.text(r, kKat);
    s.oda = g.text(r, kOda);
    s.yatak = g.text(r, kYatak);
    s.dolap = g.text(r, kDolap);
    s.kalYil = g.text(r, kKalYil);
    // A negative index, meaning no choice, becomes 0, the first student type.
    s.turu = std::max(0, g.comboIndex(r, kTuru));
    const QString not_ = g.cellNote(r, kEvci);
    // A note outranks the box: with note "X" the result is "X", so the save sees the unknown text
    // instead of a plain "0". Once hucreDegisti has emptied the note, the tick decides.
    s.evci = !not_.isEmpty() ? not_ : g.isChecked(r, kEvci) ? QStringLiteral("1") : QStringLiteral("0");
    s.okul = g.text(r, kOkul);
    return s;
}

// Follows up a user edit. Touching the home-leave box settles its value, so the note and the
// colour go; a gender is checked against Cinsiyetler again, trimmed as satirOku trims it, so the
// colour agrees with what will be saved.
void Frm_Ogrenci_Kayit_Excel::hucreDegisti(int kolon, int satir)
{
    if (yaziliyor_) return;
    degisti_ = true;
    grid::Grid& g = liste();
    if (kolon == kEvci) {
        g.setCellNote(satir, kEvci, QString());
        isaretle(satir, kEvci, false);
    } else if (kolon == kCinsiyet) {
        isaretle(satir, kCinsiyet, !Cinsiyetler().contains(g.text(satir, kCinsiyet).trimmed()));
    }
}

void Frm_Ogrenci_Kayit_Excel::CMD_SIL_Click()
{
    grid::Grid& g = liste();
    if (g.maxRows() < 1) return;
    // The active row may lie outside the rows, so it is brought into 1..maxRows; the test above
    // guarantees that this range is not empty, which std::clamp needs.
    const int r = std::clamp(g.activeRow(), 1, g.maxRows());
    const QString soru = QStringLiteral("ÖĞRENCİ NO         = ") + g.text(r, kKonaklik) + u'\n' +
                         QStringLiteral("ÖĞRENCİ ADI        = ") + g.text(r, kAdi) + u'\n' +
                         QStringLiteral("ÖĞRENCİ SOYADI = ") + g.text(r, kSoyadi) + QStringLiteral("\n\n\n") +
                         QStringLiteral("Kaldırmak İstediğinize Emin misiniz?");
    if (sys::msgBox(soru, sys::vbYesNo | sys::vbDefaultButton2, QStringLiteral("ÖĞRENCİYİ KALDIRMA"), this) != sys::vbYes)
        return;
    g.deleteRows(r);
    // Removing rows changes the list, but an emptied one has nothing left to save.
    degisti_ = g.maxRows() > 0;
}

void Frm_Ogrenci_Kayit_Excel::CMD_KAYIT_Click() { kaydet(true); }

// Saves without asking for confirmation; the write right is still checked.
bool Frm_Ogrenci_Kayit_Excel::saveChanges() { return kaydet(false); }

bool Frm_Ogrenci_Kayit_Excel::hasUnsavedChanges() const { return degisti_ && liste().maxRows() > 0; }

// Stores the whole list and returns true only when the save reports everything done. An answer of
// No or a missing right ends it before any row is collected, and the list stays marked as unsaved.
bool Frm_Ogrenci_Kayit_Excel::kaydet(bool sor)
{
    grid::Grid& g = liste();
    if (g.editMode()) g.commitEdit();
    if (sor && sys::msgBox(QStringLiteral("Öğrencileri Kaydetmek İstediğinize Emin misiniz?"),
                           sys::vbYesNo | sys::vbDefaultButton2, QStringLiteral("ÖĞRENCİLERİ KAYDETME"),
                           this) != sys::vbYes)
        return false;
    if (!core::DegisiklikYetkisiVarmi(kYetkiDugumu, this)) return false;

    QVector<ExcelSatiri> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r) satirlar << satirOku(r);
    ExcelKayitSonucu s;
    {
        // The block ends the wait pointer before the message boxes below appear.
        forms::Hourglass kum;
        txtAciklama_->show();
        s = ExcelOgrencileriniKaydet(satirlar, [this](int i, int n) {
            txtAciklama_->setText(QStringLiteral("Öğrenciler Kaydediliyor. (%1/%2)").arg(i).arg(n));
            // The save keeps the interface thread busy, so the new count is painted at once; a
            // plain setText would wait for the event loop.
            txtAciklama_->repaint();
        });
        txtAciklama_->hide();
    }
    // The list stays as it is; rows that were not stored keep it unsaved.
    degisti_ = !s.tamam();
    // One message per outcome: an error text comes first, then full success, then the partial
    // case. With 12 rows stored and others refused, the last one says that 12 were saved and adds
    // the text of s.mesaj().
    if (!s.hata.isEmpty()) {
        sys::msgBox(s.hata, sys::vbOKOnly | sys::vbCritical, sys::programTitle(), this);
    } else if (s.tamam()) {
        sys::msgBox(QStringLiteral("%1 öğrenci kaydedildi.").arg(s.kaydedilen.size()), sys::vbOKOnly | sys::vbInformation,
                    sys::programTitle(), this);
    } else {
        QString mesaj = s.mesaj();
        if (!s.kaydedilen.isEmpty())
            mesaj = QStringLiteral("%1 öğrenci kaydedildi.\n\n").arg(s.kaydedilen.size()) + mesaj;
        sys::msgBox(mesaj, sys::vbOKOnly, QStringLiteral("UYARI"), this);
    }
    return s.tamam();
}

}  // namespace aktarim
