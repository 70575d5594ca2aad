/*
 * Builds a grid on which each row is one new student and hands all the rows to HizliKayitKaydet in
 * one call. Leaving a cell refills the list of the next place in that row, so building, floor,
 * room, bed and locker are worked from left to right. Enter checks a boarding number on the spot
 * and, in the last column, opens a further row. Edits and added rows set degisti_, which enables
 * the save button and which hasUnsavedChanges reads together with the rows' contents.
 */
#include "students/ui/Frm_Ogrenci_Hizli_Kayit.h"

#include "core/MetinIslemleri.h"
#include "core/GridYardimcilari.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/grid/AddedRow.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SysError.h"
#include "students/BosYerler.h"

#include <QGroupBox>
#include <QPushButton>

namespace students {

namespace {

using K = Frm_Ogrenci_Hizli_Kayit;

// Runs a list query on the archive mode's file; a file that cannot be read
// gives an empty list (the save names the file when it fails).
template <class F>
QStringList Oku(F&& f)
{
    // The database object lives only for this call, so f must return plain values and keep nothing
    // that refers to v. Only the two error types below turn into an empty list; another exception
    // would reach the caller.
    try {
        db::Database v = core::YilVeritabaniAc(core::oturum().ArsivTuru);
        return f(v);
    } catch (const db::Error&) {
    } catch (const sys::SysError&) {
    }
    return {};
}

}  // namespace

// The order counts here: columns, styles and lists come first, then row 1 is prepared, and the
// signals are connected last, so filling the grid cannot reach hucreDegisti and mark an untouched
// form as changed.
Frm_Ogrenci_Hizli_Kayit::Frm_Ogrenci_Hizli_Kayit(QWidget* parent, QString dugum)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setObjectName(QStringLiteral("Frm_Ogrenci_Hizli_Kayıt"));
    setWindowTitle(QStringLiteral("Hızlı Öğrenci Giriş İşlemleri"));
    setClientSizeTwips(15100, 8100);
    setCentring(Centring::OverMainWindow);

    auto* cerceve = new QGroupBox(QStringLiteral("Öğrenci Bilgileri"), this);
    placeTwips(cerceve, 60, 0, 14980, 7200);
    izgara_ = new grid::GridView(this);
    placeTwips(izgara_, 180, 240, 14740, 6840);
    izgara_->setObjectName(QStringLiteral("Spr_Ogrenci"));

    auto* alt = new QGroupBox(this);
    placeTwips(alt, 60, 7200, 14980, 840);
    const int w = 1500, h = 495, y = 7380;
    command5_ = new QPushButton(QStringLiteral("Satır &Sil"), this);
    command4_ = new QPushButton(QStringLiteral("Satır &Ekle"), this);
    kayitTus_ = new QPushButton(QStringLiteral("K&aydet"), this);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
    command5_->setObjectName(QStringLiteral("Command5"));
    command4_->setObjectName(QStringLiteral("Command4"));
    kayitTus_->setObjectName(QStringLiteral("KayitTus"));
    cikis_->setObjectName(QStringLiteral("Cmd_Cikis"));
    QPushButton* dugmeler[4] = {command5_, command4_, kayitTus_, cikis_};
    for (int i = 0; i < 4; ++i) placeTwips(dugmeler[i], 14920 - (4 - i) * (w + 60), y, w, h);

    grid::Grid& g = izgara();
    g.setMaxCols(kKolonSayisi);
    g.setMaxRows(1);
    const char* basliklar[kKolonSayisi] = {"Konaklik Numarası", "Okul Numarası", "Öğrencinin Adı", "Öğrencinin Soyadı",
                                           "Sınıfı", "Cinsiyeti", "Bina No", "Kat No", "Oda No", "Ytk No", "Dlp No",
                                           "Kal. Yıl", "Kayıtlı Olduğu Okul", "Öğrenci Türü", "Evci"};
    // Gender, room and student type leave room for a list cell's drop
    // button beside "Cinsiyeti", "Erkek", a room "101" and "Parasız Yatılı";
    // the grid is wide enough to take the difference.
    const double genislik[kKolonSayisi] = {8, 8, 12, 12, 8.25, 7.2, 3.87, 3.87, 5.8, 3.87, 3.87, 3.25, 25, 12.6, 3.5};
    for (int c = 1; c <= kKolonSayisi; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
    }
    g.setColWidth(0, 3.6);
    g.setRowHeight(0, 25);  // the two-line headers shown whole
    for (const auto& [kolon, uzunluk, rakam] : {std::tuple{int(kKonaklik), 8, true}, std::tuple{int(kOkulNo), 8, true},
                                                std::tuple{int(kAdi), 20, false}, std::tuple{int(kSoyadi), 20, false},
                                                std::tuple{int(kKalYil), 10, true}}) {
        grid::CellStyle st;
        st.maxLen = uzunluk;
        if (rakam) st.digitsOnly = true;
        g.setStyle(grid::Scope::column(kolon), st);
    }
    for (int c : {int(kSinif), int(kCinsiyet), int(kBina), int(kKat), int(kOda), int(kYatak), int(kDolap), int(kOkul),
                  int(kTuru)})
        g.setKind(-1, c, grid::CellKind::Combo);
    grid::CellStyle sinif;
    sinif.comboEditable = true;
    g.setStyle(grid::Scope::column(kSinif), sinif);
    g.setKind(-1, kEvci, grid::CellKind::Check);
    g.setItems(-1, kCinsiyet, HizliCinsiyetler());
    g.setItems(-1, kTuru, HizliOgrenciTurleri());
    g.setEnterAction(grid::EnterAction::Right);

    // With no row given, these lists go to the column as a whole, so rows added later start with
    // them. Floor, room, bed and locker have no list yet: they depend on other cells of the row
    // and are filled by hucredenCikis.
    sutunListesi(kBina, Oku([](db::Database& v) { return HizliBinaListesi(v); }));
    sutunListesi(kSinif, Oku([](db::Database& v) { return HizliSinifListesi(v); }));
    // The schools are there when a row is made: with more than one the save
    // asks every row for its school, typed in the row's order.
    sutunListesi(kOkul, Oku([](db::Database& v) { return HizliOkulListesi(v); }));
    // Read once per form and used for the locker queries in hucredenCikis, so a changed setting
    // shows when the form is opened again.
    serbestDolap_ = SerbestDolapAtamasi();
    satirHazirla(1);

    connect(&g, &grid::Grid::leaveCell, this, &Frm_Ogrenci_Hizli_Kayit::hucredenCikis);
    connect(&g, &grid::Grid::keyDownEvent, this, &Frm_Ogrenci_Hizli_Kayit::tusBasildi);
    connect(&g, &grid::Grid::changed, this, &Frm_Ogrenci_Hizli_Kayit::hucreDegisti);
    connect(&g, &grid::Grid::gotFocus, this, [&g] { core::SpreadOdakAldi(g, 0xFFDDA4); });
    connect(&g, &grid::Grid::lostFocus, this, [&g] { core::SpreadOdakKaybetti(g); });
    connect(command5_, &QPushButton::clicked, this, &Frm_Ogrenci_Hizli_Kayit::Command5_Click);
    connect(command4_, &QPushButton::clicked, this, &Frm_Ogrenci_Hizli_Kayit::Command4_Click);
    connect(kayitTus_, &QPushButton::clicked, this, &Frm_Ogrenci_Hizli_Kayit::KayitTus_Click);
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);
    setEscapeButton(cikis_);
    durumuGoster();
    izgara_->setFocus();
}

Frm_Ogrenci_Hizli_Kayit::~Frm_Ogrenci_Hizli_Kayit() = default;

grid::Grid& Frm_Ogrenci_Hizli_Kayit::izgara() const { return *izgara_->grid(); }

void Frm_Ogrenci_Hizli_Kayit::satirHazirla(int r)
{
    // A new row starts with the first student type already picked, so satirDolu must not count
    // position 0 as content. Each place that makes a row calls this after setMaxRows.
    izgara().setComboIndex(r, kTuru, 0);
}

void Frm_Ogrenci_Hizli_Kayit::sutunListesi(int kolon, const QStringList& ogeler, int satir)
{
    // A list cell holds its choice as a position in its list. Rows that
    // picked from the column's list keep that list as their own, so a list
    // refilled for one row never changes what another row shows or stores.
    grid::Grid& g = izgara();
    // The old list has to be read before the column gets the new one. Say rows 1 and 2 use the
    // column's beds {1, 2} and row 1 has picked 2: when row 2 gets {1, 3}, row 1 first receives
    // {1, 2} as its own and goes on showing 2 instead of 3. Rows with an empty cell are passed
    // over and follow the column.
    const QStringList eski = g.items(-1, kolon);
    for (int r = 1; r <= g.maxRows(); ++r)
        if (r != satir && !g.text(r, kolon).isEmpty() && g.items(r, kolon) == eski) g.setItems(r, kolon, eski);
    g.setItems(-1, kolon, ogeler);
    if (satir < 1) return;
    // The text is kept before setItems, since the same position can mean another item afterwards:
    // when {A, B} becomes {B, C}, B moves from position 1 to 0. For an item that is gone, indexOf
    // gives -1.
    const QString secili = g.text(satir, kolon);
    g.setItems(satir, kolon, ogeler);
    // The row's own choice stays while the new list still offers it.
    if (!secili.isEmpty()) g.setComboIndex(satir, kolon, int(ogeler.indexOf(secili)));
}

HizliSatir Frm_Ogrenci_Hizli_Kayit::satirOku(int r) const
{
    const grid::Grid& g = izgara();
    HizliSatir s;
    s.konaklikNo = g.text(r, kKonaklik);
    s.okulNo = g.text(r, kOkulNo);
    s.adi = g.text(r, kAdi);
    s.soyadi = g.text(r, kSoyadi);
    s.sinif = g.text(r, kSinif);
    s.cinsiyet = g.text(r, kCinsiyet);
    s.bina = g.text(r, kBina);
    s.kat = g.text(r, kKat);
    s.oda = g.text(r, kOda);
    s.yatak = g.text(r, kYatak);
    s.dolap = g.text(r, kDolap);
    s.kalYil = g.text(r, kKalYil);
    s.okul = g.text(r, kOkul);
    // A cell without a choice can report a negative position; it is then stored as type 0, the one
    // satirHazirla picks.
    s.turu = std::max(0, g.comboIndex(r, kTuru));
    s.evci = g.isChecked(r, kEvci);
    return s;
}

bool Frm_Ogrenci_Hizli_Kayit::satirDolu(int r) const
{
    const grid::Grid& g = izgara();
    for (int c = 1; c <= kKolonSayisi; ++c) {
        // A fresh row already shows a type, so the text of these two proves nothing; they are
        // judged after the loop by tick and position. A row with only spaces elsewhere, type 0 and
        // no tick counts as empty.
        if (c == kTuru || c == kEvci) continue;
        if (!g.text(r, c).trimmed().isEmpty()) return true;
    }
    return g.isChecked(r, kEvci) || g.comboIndex(r, kTuru) > 0;
}

bool Frm_Ogrenci_Hizli_Kayit::hasUnsavedChanges() const
{
    if (!degisti_) return false;
    for (int r = 1; r <= izgara().maxRows(); ++r)
        if (satirDolu(r)) return true;
    return false;
}

void Frm_Ogrenci_Hizli_Kayit::durumuGoster()
{
    kayitTus_->setEnabled(degisti_);
}

forms::SaveQuestion Frm_Ogrenci_Hizli_Kayit::saveQuestion() const
{
    forms::SaveQuestion q;
    q.text = QStringLiteral("Bilgiler kayıt edilsin mi?");
    q.title = sys::programTitle();
    return q;
}

bool Frm_Ogrenci_Hizli_Kayit::saveChanges()
{
    // KayitTus_Click returns nothing, so the outcome is read from the state it leaves. A refused
    // permission returns before kayitHatasi_ is touched, and then the rows still holding data make
    // hasUnsavedChanges report that nothing was stored.
    KayitTus_Click();
    return !kayitHatasi_ && !hasUnsavedChanges();
}

void Frm_Ogrenci_Hizli_Kayit::KayitTus_Click()
{
    grid::Grid& g = izgara();
    g.commitEdit();  // a text being typed, or the item typed into a list cell
    if (!core::DegisiklikYetkisiVarmi(dugum_, this)) return;
    kayitHatasi_ = false;

    QVector<HizliSatir> satirlar;
    // Blank rows are passed along too, so that the row numbers in the result match the grid's.
    for (int r = 1; r <= g.maxRows(); ++r) satirlar << satirOku(r);
    const HizliKayitSonucu s = HizliKayitKaydet(satirlar);
    // When the save fails as a whole, the grid and degisti_ stay as they are and the same rows can
    // be saved again.
    if (!s.hata.isEmpty()) {
        kayitHatasi_ = true;
        sys::msgBox(s.hata, sys::vbOKOnly | sys::vbCritical, sys::programTitle(), this);
        return;
    }
    if (s.reddedilen.isEmpty()) {
        // Going through 0 rows throws the old cells away; setMaxRows(1) alone would keep the first
        // student. The mark is cleared after satirHazirla, so a change signal from preparing the
        // row cannot leave it set.
        g.setMaxRows(0);
        g.setMaxRows(1);
        satirHazirla(1);
        degisti_ = false;
        durumuGoster();
        g.setActiveCell(1, kKonaklik);
        return;
    }
    // The stored rows and the empty ones leave the grid; the refused rows
    // stay, in their order, still marked unsaved.
    kayitHatasi_ = true;
    // Rows are deleted from the bottom up because each deletion moves the ones below it. With 1
    // and 3 stored, 2 refused and 4 empty, the order is 4, 3, 1 and old row 2 ends as row 1.
    // Deleting 1 first would make number 3 point at old row 4.
    QVector<int> sil = s.kaydedilen;
    sil += s.bosSatirlar;
    std::sort(sil.begin(), sil.end(), std::greater<int>());
    for (int r : sil) g.deleteRows(r);
    QString mesaj = s.mesaj();
    if (!s.kaydedilen.isEmpty())
        mesaj = QStringLiteral("%1 öğrenci kaydedildi.\n\n").arg(s.kaydedilen.size()) + mesaj;
    // The message counts the rows as they stood when the save was pressed.
    mesaj += QStringLiteral("\n\nSatır numaraları kaydetmeden önceki sıraya göredir; kaydedilmeyen satırlar "
                            "tabloda kalmıştır.");
    degisti_ = true;
    durumuGoster();
    sys::msgBox(mesaj, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), this);
    // The caret in the first refused row (the refused rows are the grid's
    // rows now, in their order), where the clerk mends it.
    if (g.maxRows() > 0) {
        izgara_->setFocus(Qt::OtherFocusReason);
        core::HucreyeGit(g, 1, kKonaklik, true);
    }
}

void Frm_Ogrenci_Hizli_Kayit::Command4_Click()
{
    grid::Grid& g = izgara();
    if (g.maxRows() >= 1) {
        g.setMaxRows(g.maxRows() + 1);
        satirHazirla(g.maxRows());
    }
    degisti_ = true;
    durumuGoster();
    grid::caretToAddedRow(*izgara_, g.maxRows());
}

void Frm_Ogrenci_Hizli_Kayit::Command5_Click()
{
    grid::Grid& g = izgara();
    if (g.maxRows() < 1) return;
    // The active row may lie outside the data rows, so clamp brings it to one that exists. The
    // test above has to come first, as clamp needs an upper bound of at least 1.
    const int r = std::clamp(g.activeRow(), 1, g.maxRows());
    g.deleteRows(r);
    // The rows left are still unsaved: the mark stays while any holds anything.
    degisti_ = hasUnsavedChanges();
    durumuGoster();
}

bool Frm_Ogrenci_Hizli_Kayit::numaraSinandi(int satir)
{
    grid::Grid& g = izgara();
    const QString no = g.text(satir, kKonaklik).trimmed();
    if (no.isEmpty()) return true;
    const int diger = core::SatirBul(g, no, kKonaklik, satir);
    QString mesaj;
    if (diger > 0) {
        mesaj = QStringLiteral("Kullanmak istediğiniz numara %1. satır da kullanılmaktadır.").arg(diger);
    } else {
        bool ok = false;
        const qint64 n = core::SayiOku(no, &ok);
        // Oku carries only string lists, so the yes or no travels as a list of one item or none. A
        // file that cannot be read therefore counts as not registered, and the number is let
        // through here.
        if (ok && Oku([n](db::Database& v) { return HizliNumaraKayitli(v, n) ? QStringList{QString()} : QStringList{}; })
                      .size())
            mesaj = QStringLiteral("Girilen Numarada Öğrenci Kayıtlı");
    }
    if (mesaj.isEmpty()) return true;
    g.setText(satir, kKonaklik, QString());
    sys::msgBox(mesaj, sys::vbOKOnly, sys::programTitle(), this);
    core::HucreyeGit(g, satir, kKonaklik, true);
    return false;
}

void Frm_Ogrenci_Hizli_Kayit::tusBasildi(grid::KeyDownEvent* e)
{
    // 13 is the Enter key; setting e->vk to 0 further down swallows it, so the grid does not also
    // make its own step to the right.
    if (e->vk != 13) return;
    grid::Grid& g = izgara();
    const int r = g.activeRow(), c = g.activeCol();
    // The commit comes before the check because numaraSinandi reads the cell's stored text, not
    // what is still in the editor.
    g.commitEdit();
    if (c == kKonaklik && !numaraSinandi(r)) {
        e->vk = 0;
        return;
    }
    // Enter in the last column adds a row at the end and goes to the first column of the row below
    // the current one: from row 3 of 3, that is the new row 4.
    if (c == kEvci) {
        e->vk = 0;
        g.setMaxRows(g.maxRows() + 1);
        satirHazirla(g.maxRows());
        degisti_ = true;
        durumuGoster();
        g.setActiveCell(r + 1, kKonaklik);
    }
}

void Frm_Ogrenci_Hizli_Kayit::hucredenCikis(grid::LeaveCellEvent* e)
{
    grid::Grid& g = izgara();
    const int r = e->oldRow;
    // The texts come from the row being left, as the caret may be heading for another. A changed
    // building renews the floor list at once, but the rooms follow only when the floor cell is
    // left in turn, and so on down to the locker.
    const QString bina = g.text(r, kBina).trimmed(), kat = g.text(r, kKat).trimmed(), oda = g.text(r, kOda).trimmed();
    switch (e->oldCol) {
    case kSoyadi:
    case kSinif:
    case kTuru:
        break;
    case kCinsiyet:
        sutunListesi(kBina, Oku([](db::Database& v) { return HizliBinaListesi(v); }), r);
        break;
    case kBina:
        sutunListesi(kKat, Oku([&](db::Database& v) { return HizliKatListesi(v, bina); }), r);
        break;
    case kKat:
        sutunListesi(kOda, Oku([&](db::Database& v) { return HizliOdaListesi(v, bina, kat); }), r);
        break;
    case kOda: {
        // The query also gets the bed shown in the row above, a value taken from the grid and not
        // from the file; row 1 sends an empty text.
        const QString ust = r > 1 ? g.text(r - 1, kYatak) : QString();
        sutunListesi(kYatak, Oku([&](db::Database& v) { return HizliBosYataklar(v, bina, kat, oda, ust); }), r);
        break;
    }
    case kYatak: {
        const QString ust = r > 1 ? g.text(r - 1, kDolap) : QString();
        const bool serbest = serbestDolap_;
        sutunListesi(kDolap, Oku([&](db::Database& v) { return HizliBosDolaplar(v, bina, kat, oda, ust, serbest); }), r);
        break;
    }
    case kOkul:
        sutunListesi(kOkul, Oku([](db::Database& v) { return HizliOkulListesi(v); }), r);
        break;
    default:
        break;
    }
}

void Frm_Ogrenci_Hizli_Kayit::hucreDegisti(int kolon, int satir)
{
    degisti_ = true;
    durumuGoster();
    if (kolon != kKalYil) return;
    grid::Grid& g = izgara();
    bool ok = false;
    const qint64 yil = core::SayiOku(g.text(satir, kKalYil), &ok);
    const qint64 enCok = core::SayiOku(core::oturum().MaxKalisYili);
    // With a limit of 4, a typed 4 passes and a 5 brings the warning; text that does not read as a
    // number ends here without a message.
    if (!ok || yil <= enCok) return;
    // A warning only: the value stays and is stored as typed.
    sys::msgBox(QStringLiteral("Sabit Bilgilerde Maximum Kalma Yılı %1 olup bundan büyük deger giremezsiniz").arg(enCok),
                sys::vbOKOnly, sys::programTitle(), this);
    core::HucreyeGit(g, satir, kKalYil, true);
}

}  // namespace students
