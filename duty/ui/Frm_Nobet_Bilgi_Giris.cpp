/*
 * Lists stored duties in a grid, lets them be changed or new ones typed, and saves or deletes
 * them. Each listed row carries the key it was loaded with in a hidden column, while hafiza_ holds
 * the values as listed; the save gets both, and the delete uses them to find its duty. A row
 * without a key is a new one. degisti_ marks unsaved edits, and dolduruluyor_ is raised while the
 * form itself fills or removes rows, so that this does not count as typing. A listing replaces
 * rows, key column and hafiza_ together, and they must stay in step.
 */
#include "duty/ui/Frm_Nobet_Bilgi_Giris.h"

#include "common/KayitKutulari.h"
#include "core/Hata.h"
#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/forms/WindowRules.h"
#include "duty/ui/GirisIzgarasi.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace duty {

namespace {

const QString kBaslik = QStringLiteral("Nöbet Bilgi Girişi");
const QString kYardimMetni = QStringLiteral(
    " Öğrenci veya Görevlilerin Nöbetleri ayrı olarak tutulacaktır. Nöbet No bölümünde Nöbet Zaman ve Yer bilgiside "
    "bulunmaktadır. Buraya bilgiler Nöbet Zamanları Girişi bölümünden yüklenmektedir. Bu bölüm boş ise ilk olarak "
    "Nöbet Zamanları Girişi butonuna basarak Nöbet Yer ve zamanlarını girmeniz gerekmektedir. Nöbetçi satırına "
    "geldiğinizde Nöbet türündeki seçime göre Öğrenci veya Görevli Penceresi açılacaktır. Aşağıdaki listede kayıtlı "
    "olan Nöbet Girişleri gösterilmektedir. Mouse veya klavye yardımı ile seçtiğiniz Nöbet girişi, Silme işlemi ile "
    "iptal edilebilir veya değitirilebilir. Listedeki bilgileri sütun başlıklarına mouse ile tıklayarak "
    "sıralayabilirsiniz.\n");

// The loaded key of a listed row, kept in a hidden column so that it moves
// with its row when the grid is sorted or a row is removed.
QString AnahtarMetni(const NobetAnahtari& a)
{
    // The order is date, kind, slot number, holder number, and AnahtarOku reads it back in that
    // order. A duty of kind K on 5 March 2024 in slot 12 for holder 345 gives
    // "2024-03-05|K|12|345". The ISO form keeps the date independent of regional settings.
    return QStringLiteral("%1|%2|%3|%4").arg(a.tarih.toString(Qt::ISODate), a.tur).arg(a.nobetNo).arg(a.no);
}

std::optional<NobetAnahtari> AnahtarOku(const QString& t)
{
    const QStringList p = t.split(u'|');
    // The empty cell of a typed row splits into a single part and so yields no key, which is how a
    // new row is told from a listed one.
    if (p.size() != 4)
        return std::nullopt;
    return NobetAnahtari{QDate::fromString(p[0], Qt::ISODate), p[1], p[2].toLongLong(), p[3].toLongLong()};
}

}  // namespace

Frm_Nobet_Bilgi_Giris::Frm_Nobet_Bilgi_Giris(const QString& dugum, QWidget* sahip)
    : forms::Dialog(sahip), dugum_(dugum)
{
    setObjectName(QStringLiteral("Frm_Nobet_Bilgi_Giris"));
    setWindowTitle(kBaslik);
    auto* ana = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("Görevli Bilgileri"), this);
    ana->addWidget(Frame1);
    auto* f = new QVBoxLayout(Frame1);

    Spr_Nobet = new grid::GridView(Frame1);
    Spr_Nobet->setObjectName(QStringLiteral("Spr_Nobet"));
    grid::Grid& g = izgara();
    // kAnahtar is the last column, so its number is also the column count. It gets no header, as
    // the table below ends at kSaat.
    g.setMaxCols(kAnahtar);
    g.setMaxRows(1);
    g.setColWidth(0, 3.37);
    const struct {
        const char16_t* baslik;
        double genislik;
    } kolonlar[] = {
        {u"Nöbetçi Türü", 9},  {u"Nöbet Tarihi", 8.37},  {u"Nöbetçinin Numarası", 7.87}, {u"Adı", 14.12},
        {u"Soyadı", 12},       {u"Nöbet Yeri No", 7.12}, {u"Nöbet Yeri Adı", 14.37},     {u"Görevli Tipi", 23},
        {u"Kaç Saat", 5},
    };
    for (int c = kTur; c <= kSaat; ++c) {
        g.setHeaderText(c, QString::fromUtf16(kolonlar[c - 1].baslik));
        g.setColWidth(c, kolonlar[c - 1].genislik);
    }
    g.setRowHeight(0, 25.5);
    g.setKind(-1, kTur, grid::CellKind::Combo);
    // The order matters: satirYaz picks the kind by index, 0 for a student and 1 for staff.
    g.setItems(-1, kTur, {kOgrenciMetni.toString(), kGorevliMetni.toString()});
    g.setKind(-1, kGorevliTipi, grid::CellKind::Combo);
    // The position in this list is the stored staff type, 0 for none; satirYaz and satirOku use
    // the index directly.
    g.setItems(-1, kGorevliTipi, {QString(), kBelletmenMetni.toString(), kNobetciOgretmenMetni.toString()});
    for (auto [c, n] : {std::pair{kTarih, 10}, {kNo, 8}, {kAdi, 60}, {kSoyadi, 15}, {kNobetNo, 8}, {kYerAdi, 60},
                        {kSaat, 3}}) {
        g.setKind(-1, c, grid::CellKind::Text);
        g.setMaxLength(-1, c, n);
    }
    // These three are not typed but looked up, the names by Nobetci_Call and the place by
    // Nobet_Yer_Adi.
    for (int c : {kAdi, kSoyadi, kYerAdi})
        g.setLocked(-1, c, true);
    g.setColHidden(kAnahtar, true);
    f->addWidget(Spr_Nobet, 1);

    auto* alt = new QHBoxLayout;
    auto* filtre = new QGridLayout;
    Cmb_Bas_Tarih = new QComboBox(Frame1);
    Cmb_Bit_Tarih = new QComboBox(Frame1);
    Nobetci_Turu = new QComboBox(Frame1);
    // The order differs from the kind column of the grid, which does no harm because listele
    // passes on the text and not the index.
    Nobetci_Turu->addItems({QStringLiteral("Hepsi"), kGorevliMetni.toString(), kOgrenciMetni.toString()});
    // Without a pick currentText() is empty, so the filter gets an empty kind until the clerk
    // chooses one.
    Nobetci_Turu->setCurrentIndex(-1);
    txtNobetci_No = new QLineEdit(Frame1);
    txtNobetci_No->setMaxLength(3);
    const QString etiketler[] = {QStringLiteral(" Nöbet Başlangıç Tarihi"), QStringLiteral(" Nöbet Bitiş Tarihi"),
                                 QStringLiteral(" Nöbetçi Türü"), QStringLiteral(" Nöbetçi No")};
    QWidget* kutular[] = {Cmb_Bas_Tarih, Cmb_Bit_Tarih, Nobetci_Turu, txtNobetci_No};
    for (int i = 0; i < 4; ++i) {
        filtre->addWidget(new QLabel(etiketler[i], Frame1), i, 0);
        filtre->addWidget(kutular[i], i, 1);
        kutular[i]->setMinimumWidth(120);
    }
    alt->addLayout(filtre);
    auto* dugmeler = new QHBoxLayout;
    Cmd_Satir_Sil = new QPushButton(QStringLiteral("Satır Sil"), Frame1);
    Cmd_Goster = new QPushButton(QStringLiteral("Göster"), Frame1);
    KayitTus = new QPushButton(QStringLiteral("K&aydet"), Frame1);
    Cmd_Sil = new QPushButton(QStringLiteral("Seçilen Kaydı Sil"), Frame1);
    Cmd_Cikis = new QPushButton(QStringLiteral("Çı&kış"), Frame1);
    for (QPushButton* d : {Cmd_Satir_Sil, Cmd_Goster, KayitTus, Cmd_Sil, Cmd_Cikis}) {
        d->setMinimumHeight(34);
        dugmeler->addWidget(d, 0, Qt::AlignBottom);
    }
    alt->addStretch();
    alt->addLayout(dugmeler);
    Yardim = new QLabel(kYardimMetni, Frame1);
    Yardim->setWordWrap(true);
    Yardim->setFrameShape(QFrame::Box);
    Yardim->setStyleSheet(QStringLiteral("background:#FFFFE1;padding:4px"));
    // The marks above the first line and below the last reach past the
    // lines' own height: a few pixels more than its lines need where the
    // window is narrowest (a 1024 wide screen).
    Yardim->setMinimumHeight(Yardim->heightForWidth(1024 - 60) + 6);
    f->addLayout(alt);
    f->addWidget(Yardim);
    setEscapeButton(Cmd_Cikis);
    resize(1100, 700);
    forms::keepMaximised(this);

    connect(Cmd_Goster, &QPushButton::clicked, this, &Frm_Nobet_Bilgi_Giris::Cmd_Goster_Click);
    connect(txtNobetci_No, &QLineEdit::returnPressed, this, &Frm_Nobet_Bilgi_Giris::Cmd_Goster_Click);
    connect(KayitTus, &QPushButton::clicked, this, [this] { KayitTus_Click(); });
    connect(Cmd_Sil, &QPushButton::clicked, this, &Frm_Nobet_Bilgi_Giris::Cmd_Sil_Click);
    connect(Cmd_Satir_Sil, &QPushButton::clicked, this, &Frm_Nobet_Bilgi_Giris::Cmd_Satir_Sil_Click);
    connect(Cmd_Cikis, &QPushButton::clicked, this, [this] { reject(); });
    // The signal gives the column first and the row second, the reverse of the grid's own calls
    // such as setText.
    connect(&g, &grid::Grid::changed, this, [this](int c, int r) {
        if (dolduruluyor_)
            return;
        degisti_ = true;
        // A new number: the names looked up for the old one no longer hold.
        if (c == kNo) {
            // Should these writes raise the signal again, it comes for the name columns and not
            // for kNo, so the handler does not call itself without end.
            izgara().setText(r, kAdi, QStringLiteral(" "));
            izgara().setText(r, kSoyadi, QStringLiteral(" "));
        }
    });
    // Leaving a filled number cell by any route looks the names up, not only Enter. The row test
    // keeps the header out.
    connect(&g, &grid::Grid::leaveCell, this, [this](grid::LeaveCellEvent* e) {
        if (e->oldCol == kNo && e->oldRow >= 1 && !izgara().text(e->oldRow, kNo).trimmed().isEmpty())
            Nobetci_Call(e->oldRow);
    });
    connect(&g, &grid::Grid::clicked, this, [this](grid::ClickEvent* e) {
        // Row 0 is the header: a click there sorts by that column.
        if (e->row == 0)
            SpreadSort(e->col);
        else if (e->col == kNo)
            Nobetci_Call(e->row);
    });
    GirisIzgarasiBagla(g, this, &Frm_Nobet_Bilgi_Giris::EnterBasildi);

    TarihleriDoldur();
    g.setActiveCell(1, 1);
    Spr_Nobet->setFocus();
}

grid::Grid& Frm_Nobet_Bilgi_Giris::izgara() const { return *Spr_Nobet->grid(); }

forms::SaveQuestion Frm_Nobet_Bilgi_Giris::saveQuestion() const
{
    return {QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"), kBaslik, sys::vbInformation};
}

// Reloads the dates for both ends of the range. Runs at the start and after a save that stored
// something, since that may have brought new dates; a date picked before is dropped.
void Frm_Nobet_Bilgi_Giris::TarihleriDoldur()
{
    QStringList tarihler;
    core::KomutCalistir(QStringLiteral("Form_Load"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        tarihler = NobetTarihleri(yil);
    });
    for (QComboBox* c : {Cmb_Bas_Tarih, Cmb_Bit_Tarih}) {
        c->clear();
        c->addItems(tarihler);
        c->setCurrentIndex(-1);
    }
}

// Leaves a single empty row. Going through zero rows also drops the hidden key, so whatever is
// typed next counts as a new duty. Callers clear degisti_ afterwards or hold dolduruluyor_
// meanwhile.
void Frm_Nobet_Bilgi_Giris::bosSatir()
{
    grid::Grid& g = izgara();
    g.setMaxRows(0);
    g.setMaxRows(1);
}

// Writes one listed duty into row r. The caller holds dolduruluyor_, otherwise the fill would be
// taken for edits.
void Frm_Nobet_Bilgi_Giris::satirYaz(int r, const NobetListeSatiri& s)
{
    grid::Grid& g = izgara();
    const bool gorevli = s.anahtar.tur == kGorevliHarfi;
    // A kind that is neither of the two known letters has no list entry and is shown as it is
    // stored.
    if (gorevli || s.anahtar.tur == kOgrenciHarfi)
        g.setComboIndex(r, kTur, gorevli ? 1 : 0);
    else
        g.setText(r, kTur, s.anahtar.tur);
    g.setText(r, kTarih, core::TarihMetni(s.anahtar.tarih));
    g.setText(r, kNo, QString::number(s.anahtar.no));
    g.setText(r, kAdi, s.adi);
    g.setText(r, kSoyadi, s.soyadi);
    g.setText(r, kNobetNo, QString::number(s.anahtar.nobetNo));
    g.setText(r, kYerAdi, s.yerAdi);
    // A stored type outside the list is shown as the nearest entry: 5 becomes 2, -1 becomes 0.
    g.setComboIndex(r, kGorevliTipi, std::clamp(s.gorevliTuru, 0, 2));
    g.setText(r, kSaat, QString::number(s.saat));
    g.setText(r, kAnahtar, AnahtarMetni(s.anahtar));
}

// Listing replaces all rows, so unsaved ones are offered for saving first; if that does not end in
// a yes to go on, the grid stays as it is.
void Frm_Nobet_Bilgi_Giris::Cmd_Goster_Click()
{
    if (!forms::offerToSave(this, degisti_, saveQuestion(), [this] { return KayitTus_Click(); }))
        return;
    listele();
}

// Reads the duties by the filters and replaces the grid. It does not ask about unsaved rows;
// callers have to settle that first.
void Frm_Nobet_Bilgi_Giris::listele()
{
    NobetListeFiltresi filtre;
    filtre.basTarih = Cmb_Bas_Tarih->currentText();
    filtre.bitTarih = Cmb_Bit_Tarih->currentText();
    filtre.tur = Nobetci_Turu->currentText();
    if (!txtNobetci_No->text().trimmed().isEmpty()) {
        // A holder number that cannot be read stops the listing with a message, before anything in
        // the grid is touched.
        const std::optional<qint32> no = NobetciNoOku(txtNobetci_No->text());
        if (!no) {
            sys::msgBox(QStringLiteral("\" Nöbetçi No\" alanına yalnız rakamlardan oluşan bir numara giriniz."),
                        sys::vbOKOnly | sys::vbExclamation);
            return;
        }
        filtre.no = *no;
    }
    QList<NobetListeSatiri> liste;
    // The read fills a local copy, which replaces hafiza_ only on success. After a failed read the
    // old rows thus still match the values remembered for them.
    core::YuklenenDegerler hafiza = NobetHafizasi();
    if (!core::KomutCalistir(QStringLiteral("Göster"), [&] {
            db::Database yil = core::YilVeritabaniAc(QString());
            liste = NobetListesi(yil, filtre, &hafiza);
        }))
        return;
    hafiza_ = std::move(hafiza);
    grid::Grid& g = izgara();
    dolduruluyor_ = true;
    g.beginUpdate();
    g.setMaxRows(0);
    // An empty result still leaves one row to type in.
    g.setMaxRows(std::max<int>(1, int(liste.size())));
    for (int r = 1; r <= liste.size(); ++r)
        satirYaz(r, liste[r - 1]);
    g.endUpdate();
    dolduruluyor_ = false;
    degisti_ = false;
}

// Fills in the names for the kind and number of the row. With an unreadable number or an unknown
// holder the name cells stay as they are; the change handler has already blanked them if the
// number was retyped.
void Frm_Nobet_Bilgi_Giris::Nobetci_Call(int satir)
{
    grid::Grid& g = izgara();
    const std::optional<qint32> no = NobetciNoOku(g.text(satir, kNo));
    if (!no)
        return;
    std::optional<std::pair<QString, QString>> adlar;
    core::KomutCalistir(QStringLiteral("Nobetci_Call"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        adlar = NobetciAdlari(yil, g.text(satir, kTur), *no);
    });
    if (!adlar)
        return;
    // The looked-up names are no edit by the clerk and must not mark the form unsaved.
    dolduruluyor_ = true;
    g.setText(satir, kAdi, adlar->first);
    g.setText(satir, kSoyadi, adlar->second);
    dolduruluyor_ = false;
}

void Frm_Nobet_Bilgi_Giris::Nobet_Yer_Adi(int satir)
{
    grid::Grid& g = izgara();
    // Blanked before the lookup, so that the name of an earlier slot does not remain beside a
    // number that is not found.
    g.setText(satir, kYerAdi, QStringLiteral(" "));
    const std::optional<qint32> no = NobetciNoOku(g.text(satir, kNobetNo));
    if (!no)
        return;
    QString ad;
    core::KomutCalistir(QStringLiteral("Nobet_Yer_Adi"), [&] {
        db::Database yil = core::YilVeritabaniAc(QString());
        ad = NobetYeriAdi(yil, *no);
    });
    if (!ad.isEmpty())
        g.setText(satir, kYerAdi, ad);
}

void Frm_Nobet_Bilgi_Giris::EnterBasildi()
{
    grid::Grid& g = izgara();
    // The editor is closed before the lookups, which read the number from the cell.
    if (g.editMode())
        g.setEditMode(false);
    const int r = g.activeRow();
    const int c = g.activeCol();
    if (c == kNo)
        Nobetci_Call(r);
    else if (c == kNobetNo)
        Nobet_Yer_Adi(r);
    if (c == kSaat) {
        // The last column: a new row at the end, whichever row is active.
        g.setMaxRows(g.maxRows() + 1);
        // Goes to the row below the active one, which may be an existing row; after the last row
        // it is the one just added.
        g.setActiveCell(r + 1, kTur);
        return;
    }
    int sonraki = c + 1;
    // Skips hidden columns but stops at kSaat, so the step does not run on into the key column.
    while (sonraki < kSaat && g.isColHidden(sonraki))
        ++sonraki;
    g.setActiveCell(r, sonraki);
}

// Takes the row out of the grid only. The stored duty stays in the database, since the save works
// on the rows still present; Cmd_Sil_Click is what deletes it.
void Frm_Nobet_Bilgi_Giris::Cmd_Satir_Sil_Click()
{
    grid::Grid& g = izgara();
    const int r = g.activeRow();
    if (g.maxRows() < 1 || r < 1 || r > g.maxRows())
        return;
    g.deleteRows(r, 1);
}

std::optional<NobetAnahtari> Frm_Nobet_Bilgi_Giris::yuklenen(int r) const
{
    return AnahtarOku(izgara().text(r, kAnahtar));
}

NobetGridSatiri Frm_Nobet_Bilgi_Giris::satirOku(int r) const
{
    const grid::Grid& g = izgara();
    NobetGridSatiri s;
    s.tur = g.text(r, kTur);
    s.tarih = g.text(r, kTarih);
    s.no = g.text(r, kNo);
    s.nobetNo = g.text(r, kNobetNo);
    // No pick gives a negative index, which is stored like the empty entry, as type 0.
    s.gorevliTipi = std::max(0, g.comboIndex(r, kGorevliTipi));
    s.saat = g.text(r, kSaat);
    s.yuklenen = yuklenen(r);
    return s;
}

// Returns true when no row is left that still needs saving, which is also the answer saveChanges
// gives.
bool Frm_Nobet_Bilgi_Giris::KayitTus_Click()
{
    if (!core::DegisiklikYetkisiVarmi(dugum_, this))
        return false;
    grid::Grid& g = izgara();
    if (g.editMode())
        g.setEditMode(false);
    QList<NobetGridSatiri> satirlar;
    // Index i of the list is grid row i + 1. The refusals come back with these indexes, so the
    // grid must not be sorted or shortened before they are worked off.
    for (int r = 1; r <= g.maxRows(); ++r)
        satirlar << satirOku(r);
    NobetGridKayitSonucu sonuc;
    // A busy file says so in one sentence; the grid keeps every row.
    if (!common::KayitCalistir(QStringLiteral("Kayıt"), QFileInfo(core::YilDbYolu()).fileName(), [&] {
            db::Database yil = core::YilVeritabaniAc(QString());
            sonuc = NobetSatirlariniKaydet(yil, satirlar, core::oturum().OgretimYili, &hafiza_,
                                           common::SoruKutusu(this));
        }, this))
        return false;
    if (sonuc.kaydedilen > 0)
        TarihleriDoldur();
    if (sonuc.reddedilen.isEmpty()) {
        bosSatir();
        // Cleared after the reset, because emptying the grid may itself raise the change signal.
        degisti_ = false;
        return true;
    }
    // The refused rows stay, still to be saved; the stored ones leave the grid,
    // and so do those whose listed duty another copy deleted: it is not added
    // back, so the row could never be stored (a save of it would only say so
    // again). A row the checks refused is named with its reason; the rows the
    // save passed over, or all when nothing was written, by the save's sentence.
    QStringList satirMetinleri;
    QList<int> kalan;
    for (const NobetSatirReddi& red : sonuc.reddedilen) {
        // The index counts from 0 and the message from 1: index 2 is named as row 3.
        if (!red.metin.isEmpty())
            satirMetinleri << QStringLiteral("%1. satır: %2").arg(red.indis + 1).arg(red.metin);
        if (!red.silinmis)
            kalan << red.indis;
    }
    QStringList metin;
    if (!satirMetinleri.isEmpty())
        metin << QStringLiteral("Şu satırlar kaydedilmedi:") << satirMetinleri;
    if (!sonuc.mesaj.isEmpty())
        metin << sonuc.mesaj;
    dolduruluyor_ = true;
    // From the bottom up, so that the rows still to be checked keep their numbers. With four rows
    // and only index 1 kept, rows 4, 3 and 1 go.
    for (int i = satirlar.size() - 1; i >= 0; --i)
        if (!kalan.contains(i))
            g.deleteRows(i + 1, 1);
    if (g.maxRows() < 1)
        bosSatir();
    dolduruluyor_ = false;
    sys::msgBox(metin.join(QStringLiteral("\r\n")), sys::vbOKOnly | sys::vbExclamation, kBaslik, this);
    degisti_ = !kalan.isEmpty();
    // If the only refusals were duties deleted elsewhere, nothing is left to save, and the result
    // is true despite the message.
    return kalan.isEmpty();
}

void Frm_Nobet_Bilgi_Giris::Cmd_Sil_Click()
{
    if (!core::DegisiklikYetkisiVarmi(dugum_, this))
        return;
    const int r = izgara().activeRow();
    // The header, an empty row and a typed row have no key, so there is no stored duty to delete.
    const std::optional<NobetAnahtari> a = r >= 1 ? yuklenen(r) : std::nullopt;
    if (!a) {
        sys::msgBox(kSilinecekNobetYok.toString(), sys::vbOKOnly | sys::vbExclamation, kBaslik, this);
        return;
    }
    if (sys::msgBox(QStringLiteral("SEÇİLEN KAYDI SİLMEK İSTEDİĞİNİZE EMİN MİSİNİZ?"),
                    sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, QStringLiteral("DİKKAT"), this)
        != sys::vbYes)
        return;  // the edits of the grid stay, still marked unsaved
    // Exactly the listed duty; one another copy changed since the listing is
    // asked about first ("Hayır" keeps it).
    core::KayitPlani plan;
    // The record is built from the loaded key and not from the visible cells, so edits made in the
    // row do not redirect the deletion.
    plan.ekle(NobetSilmeKaydi(hafiza_, *a, QStringLiteral("Seçilen nöbet")));
    core::KayitSonucu sonuc;
    if (!common::KayitCalistir(QStringLiteral("Sil"), QFileInfo(core::YilDbYolu()).fileName(), [&] {
            db::Database yil = core::YilVeritabaniAc(QString());
            sonuc = plan.kaydet(yil, common::SoruKutusu(this));
        }, this))
        return;
    if (sonuc.hayirIleKalan > 0)
        return;     // kept as the other copy left it; the grid stays as it is
    // With no edits pending the grid can simply be read again with the current filters.
    if (!degisti_) {
        listele();
        return;
    }
    // Unsaved edits in other rows are not thrown away by a listing: only the
    // deleted duty leaves the grid.
    grid::Grid& g = izgara();
    dolduruluyor_ = true;
    for (int i = g.maxRows(); i >= 1; --i)
        if (yuklenen(i) == a)
            g.deleteRows(i, 1);
    if (g.maxRows() < 1)
        bosSatir();
    dolduruluyor_ = false;
}

// Sorts by the clicked column; the range check leaves out the row header and the hidden key.
void Frm_Nobet_Bilgi_Giris::SpreadSort(int sutun)
{
    grid::Grid& g = izgara();
    if (sutun < 1 || sutun > kSaat || g.maxRows() < 1)
        return;
    // The block reaches to kAnahtar so that the key travels with its row. Without it a save or a
    // delete would hit a different duty than the one shown.
    g.sort(grid::Block{1, 1, g.maxRows(), kAnahtar}, {grid::SortKey{sutun, 1}});
}

}  // namespace duty
