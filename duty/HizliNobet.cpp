/*
 * Fills a grid with duty rows, reacts to edits in its cells and writes the rows of one date back
 * to the database. NobetleriYukle reads the pick lists, then the duties, and for a valid date also
 * remembers each key and stored row; Kaydet compares the grid with that memory to choose between
 * edit, add and delete. The zero-width code columns and the number column link the two halves:
 * HucreDegisti keeps them in step with the combos, and satirlariOku reads them. A load with a
 * valid date must therefore come before a save, and a successful save loads again.
 */
#include "duty/HizliNobet.h"

#include "duty/KolonTanimi.h"

#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Prompter.h"

#include <QFileInfo>
#include <cmath>

namespace duty {

using namespace hizli;

namespace {

// Doubles as a marker: satirlariOku paints duplicate rows with it and on its next run resets just
// the date cells that have exactly this colour.
constexpr quint32 kKirmizi = 0x0000FF;  // VB RGB(255, 0, 0)

// The box's date when it holds a valid display-form date.
QDate kutuTarihi(const QString& metin)
{
    return core::TarihKontrol(metin) ? core::TarihOku(metin) : QDate();
}

QString satirMesaji(int satir, QStringView metin)
{
    return QString::number(satir) + metin.toString();
}

}  // namespace

// There are three outcomes, so callers test two levels: "8:30" gives a valid time, blank text
// gives a null QTime (no time entered, which is allowed), and text such as "25:00" gives nothing.
std::optional<QTime> SaatOku(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty()) return QTime();
    // The format has to match the whole text, so "8:30:15" fails the first one and is taken by the
    // second.
    for (const char* bicim : {"H:mm", "H:mm:ss"}) {
        const QTime z = QTime::fromString(t, QString::fromLatin1(bicim));
        if (z.isValid()) return z;
    }
    return std::nullopt;
}

// Shows the time-of-day part of a day serial: 0.5 and 1.5 both give "12:00".
QString SaatMetni(double gunSeri)
{
    const double kesir = gunSeri - std::floor(gunSeri);
    // The test is on the whole serial, not on its fraction: 0 is what Kaydet stores for an empty
    // time box, so it comes back as an empty cell, while 1.0 would still show "00:00".
    if (gunSeri == 0) return {};
    return db::fromDateSerial(kesir).time().toString(QStringLiteral("HH:mm"));
}

void HizliGridiHazirla(grid::Grid& g)
{
    // The two columns of width 0 hold the values behind the combos beside them: the kind letter
    // and the slot number. The save reads these and not the combo texts, so whatever changes a
    // combo must keep its code column in step.
    KolonlariKur(g, {
        {Tarih, "NÖBET TARİHİ", 9, grid::CellKind::Text},
        {Tur, "NÖBETÇİ TÜR", 9.75, grid::CellKind::Combo},
        {TurKodu, "", 0, grid::CellKind::Text},
        {Zaman, "NÖBET NO, ZAMANI, YERİ", 26, grid::CellKind::Combo},
        {ZamanNo, "NO", 0, grid::CellKind::Text},
        {No, "NO", 4.62, grid::CellKind::Text},
        {Adi, "NÖBETÇİ ADI", 16.62, grid::CellKind::Combo},
        {GorevliTuru, "GÖREVLİ TÜR", 23.5, grid::CellKind::Combo},
        {Saat, "KAÇ SAAT", 4.37, grid::CellKind::Text},
        {Saat1, "Saat__", 7, grid::CellKind::Text},
        {Saat2, "Saat__", 7, grid::CellKind::Text},
        {Sec, "S", 1.75, grid::CellKind::Check},
    });
    g.setRowHeight(0, 24);  // two-line headings
    g.setItems(-1, Tur, {kOgrenciMetni.toString(), kGorevliMetni.toString()});
    // The lengths fit the largest values the row check accepts: ten digits for 2147483647, three
    // for 255, and eight characters for a time with seconds.
    g.setMaxLength(-1, No, 10);
    g.setMaxLength(-1, Saat, 3);
    g.setMaxLength(-1, Saat1, 8);
    g.setMaxLength(-1, Saat2, 8);
}

// Row 0 is the heading, so the marks start at row 1.
void TumunuIsaretle(grid::Grid& g, bool isaretli)
{
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, Sec, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---------------------------------------------------------------------------

HizliNobetGirisi::HizliNobetGirisi(db::Database dosya, QString dugum)
    : dosya_(std::move(dosya)), dugum_(std::move(dugum))
{
}

QString HizliNobetGirisi::dosyaAdi() const
{
    return QFileInfo(dosya_.path()).fileName();
}

// Reads slots, students and staff in one read transaction, so the three lists belong to the same
// state of the database. Each list and its text list are filled in parallel: the item at combo
// index i has its number at liste[i].no, and neither may be sorted or filtered alone.
void HizliNobetGirisi::listeleriOku()
{
    auto oku = [this](const char* sql, std::vector<NumaraliOge>& liste, QStringList& metinler, bool zaman) {
        liste.clear();
        metinler.clear();
        db::Recordset rs = dosya_.query(QString::fromUtf8(sql));
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 no = rs.fields(0).asInt();
            // A slot's text starts with its number, for example "3. " followed by the place name
            // and the time; a person's is just first name and surname, so namesakes look alike and
            // are told apart by index.
            const QString metin = zaman ? QString::number(no) + QStringLiteral(". ") + rs.fields(1).asString() +
                                              u' ' + rs.fields(2).asString()
                                        : rs.fields(1).asString() + u' ' + rs.fields(2).asString();
            liste.push_back({no, metin});
            metinler << metin;
        }
    };
    db::Transaction okuma(dosya_, db::Transaction::Read);
    // The join leaves out a slot whose place is not stored; a duty on such a slot loads with no
    // item selected but keeps its number in ZamanNo.
    oku("SELECT NobetZaman.NB_No, GorevYeri.GY_Adi, NobetZaman.NB_Zamani FROM NobetZaman, GorevYeri "
        "WHERE NobetZaman.NB_Yeri_No = GorevYeri.GY_No ORDER BY NobetZaman.NB_No",
        zamanlar_, zamanMetinleri_, true);
    oku("SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel ORDER BY Ogr_Adi, Ogr_Soyadi, Ogr_Konaklik_No",
        ogrenciler_, ogrenciAdlari_, false);
    oku("SELECT G_Sicil_No, G_Adi, G_Soyadi FROM Gorevli ORDER BY G_Adi, G_Soyadi, G_Sicil_No", gorevliler_,
        gorevliAdlari_, false);
    okuma.commit();
}

// Rereads the name lists as well, but puts just the slots into the grid: names depend on the row's
// kind and are set row by row by ogrenciSatiri and gorevliSatiri.
void HizliNobetGirisi::NobetZamanListesiDoldur(grid::Grid& g)
{
    listeleriOku();
    g.setItems(-1, Zaman, zamanMetinleri_);
}

// Any code other than the student letter, an empty one included, gives the staff list.
// HucreDegisti therefore checks for an empty code before it uses the result.
const std::vector<NumaraliOge>& HizliNobetGirisi::isimListesi(const grid::Grid& g, int satir) const
{
    return g.text(satir, TurKodu) == kOgrenciHarfi ? ogrenciler_ : gorevliler_;
}

// A student has no staff kind to choose, so that cell gets a single item and is locked;
// gorevliSatiri has to unlock it again when the row changes to staff.
void HizliNobetGirisi::ogrenciSatiri(grid::Grid& g, int satir) const
{
    g.setItems(satir, Adi, ogrenciAdlari_);
    g.setItems(satir, GorevliTuru, {kOgrenciTuruMetni});
    g.setLocked(satir, GorevliTuru, true);
}

void HizliNobetGirisi::gorevliSatiri(grid::Grid& g, int satir) const
{
    g.setItems(satir, Adi, gorevliAdlari_);
    g.setItems(satir, GorevliTuru, {kBelletmenMetni.toString(), kNobetciOgretmenMetni.toString()});
    g.setLocked(satir, GorevliTuru, false);
}

// Selects the name by number, using the list that matches the row's TurKodu, so the code and the
// name items must be set first. A number not in the list gives index -1, which clears the
// selection.
void HizliNobetGirisi::isimSec(grid::Grid& g, int satir, qint64 no) const
{
    const std::vector<NumaraliOge>& liste = isimListesi(g, satir);
    int sira = -1;
    for (int i = 0; i < int(liste.size()); ++i)
        if (liste[i].no == no) {
            sira = i;
            break;
        }
    g.setComboIndex(satir, Adi, sira);
}

// With a valid date in the box, loads that day's duties and remembers them for Kaydet. With any
// other text it shows the duties of all dates and remembers none.
void HizliNobetGirisi::NobetleriYukle(grid::Grid& g, const QString& kutu)
{
    // Comes first because the rows below look up their names and slots in the lists this fills.
    NobetZamanListesiDoldur(g);
    g.setMaxRows(0);
    yukluTarih_ = kutuTarihi(kutu);
    yukluAnahtarlar_.clear();
    yukluSatirlar_.clear();
    yuklenen_.temizle();

    // Each duty is read with its identity (column 0): a duty another copy
    // deletes and makes again under the same key is then another duty, which
    // the save neither changes nor deletes in the place of this one.
    QString sql = QStringLiteral(
        "SELECT %1, GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati, GR_NobetSaataraligi1, "
        "GR_NobetSaataraligi2 FROM Nobet").arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Nobet")));
    db::Params p;
    if (yukluTarih_.isValid()) {
        // The half-open range also catches a stored date that carries a time of day, which a plain
        // equality would miss.
        sql += QStringLiteral(" WHERE GR_Tarih >= ? AND GR_Tarih < ?");
        p = {yukluTarih_, yukluTarih_.addDays(1)};
    }
    sql += QStringLiteral(" ORDER BY GR_Tarih, GR_Turu, GR_Nobet_No, GR_No");

    db::Transaction okuma(dosya_, db::Transaction::Read);
    db::Recordset rs = dosya_.query(sql, p);
    g.beginUpdate();
    for (; !rs.eof(); rs.moveNext()) {
        // Fields are counted from 1 here because column 0 is the identity. The kind is trimmed for
        // comparing keys.
        const NobetAnahtari a{rs.fields(1).asDate(), rs.fields(2).asString().trimmed(), rs.fields(3).asInt(),
                        rs.fields(4).asInt()};
        if (yukluTarih_.isValid()) {
            yukluAnahtarlar_ << a;
            // Keeps the key values exactly as stored, untrimmed, to address the row later. This
            // list and yukluAnahtarlar_ grow together, and Kaydet uses one index for both.
            yukluSatirlar_ << db::Params{rs.fields(1).value(), rs.fields(2).value(), rs.fields(3).value(),
                                         rs.fields(4).value()};
            yuklenen_.hatirla(yukluSatirlar_.last(), rs);
        }
        const int r = g.maxRows() + 1;
        g.setMaxRows(r);
        g.setText(r, Tarih, core::TarihMetni(a.tarih));
        g.setText(r, TurKodu, rs.fields(2).asString());
        g.setText(r, No, QString::number(a.no));
        if (a.tur == kOgrenciHarfi) {
            g.setText(r, Tur, kOgrenciMetni.toString());
            ogrenciSatiri(g, r);
            g.setItems(r, GorevliTuru, {});
        } else {
            g.setText(r, Tur, kGorevliMetni.toString());
            gorevliSatiri(g, r);
        }
        isimSec(g, r, a.no);
        int zaman = -1;
        for (int i = 0; i < int(zamanlar_.size()); ++i)
            if (zamanlar_[i].no == a.nobetNo) zaman = i;
        g.setComboIndex(r, Zaman, zaman);
        // Written from the stored key and not from the combo, so a slot missing from the list
        // still keeps its number through a save.
        g.setText(r, ZamanNo, QString::number(a.nobetNo));
        const qint64 tur = rs.fields(5).asInt();
        g.setText(r, GorevliTuru, tur == 1 ? kBelletmenMetni.toString() : tur == 2 ? kNobetciOgretmenMetni.toString() : QString());
        const qint64 saat = rs.fields(6).asInt();
        g.setText(r, Saat, saat == 0 ? QString() : QString::number(saat));
        g.setText(r, Saat1, SaatMetni(rs.fields(7).value().dateSerial()));
        g.setText(r, Saat2, SaatMetni(rs.fields(8).value().dateSerial()));
    }
    g.endUpdate();
    okuma.commit();
}

// The box's text is copied unchecked; satirlariOku judges it later. The new row has no kind code,
// so picking a name or typing a number has no effect on the other cell until a kind is chosen.
void HizliNobetGirisi::SatirEkle(grid::Grid& g, const QString& kutu)
{
    const int r = g.maxRows() + 1;
    g.setMaxRows(r);
    g.setText(r, Tarih, kutu);
}

// Takes the row out of the grid alone. A fetched duty removed this way is deleted from the
// database by the next Kaydet, which finds it missing.
void HizliNobetGirisi::SatirSil(grid::Grid& g, int satir)
{
    if (satir < 1 || satir > g.maxRows()) return;
    g.deleteRows(satir, 1);
}

// Carries an edit in one cell over to the cells that depend on it; the heading and rows outside
// the grid are ignored.
void HizliNobetGirisi::HucreDegisti(grid::Grid& g, int sutun, int satir)
{
    if (satir < 1 || satir > g.maxRows()) return;
    switch (sutun) {
    case Tur: {
        const QString tur = g.text(satir, Tur);
        if (tur == kOgrenciMetni) {
            g.setText(satir, TurKodu, kOgrenciHarfi.toString());
            ogrenciSatiri(g, satir);
        } else if (tur == kGorevliMetni) {
            g.setText(satir, TurKodu, kGorevliHarfi.toString());
            gorevliSatiri(g, satir);
        }
        // A staff kind never stays on a row whose kind changed.
        g.setComboIndex(satir, GorevliTuru, -1);
        g.setText(satir, GorevliTuru, QString());
        // Students and staff are numbered in separate tables, so number 12 means someone else once
        // the kind changes; number and name are both cleared.
        g.setText(satir, No, QString());
        g.setComboIndex(satir, Adi, -1);
        break;
    }
    case Zaman: {
        const int i = g.comboIndex(satir, Zaman);
        // With no item selected the index is -1 and the earlier slot number stays.
        if (i >= 0 && i < int(zamanlar_.size())) g.setText(satir, ZamanNo, QString::number(zamanlar_[i].no));
        break;
    }
    case Adi: {
        // The item picked carries its number: of two namesakes, this one.
        const std::vector<NumaraliOge>& liste = isimListesi(g, satir);
        const int i = g.comboIndex(satir, Adi);
        if (!g.text(satir, TurKodu).isEmpty() && i >= 0 && i < int(liste.size()))
            g.setText(satir, No, QString::number(liste[i].no));
        break;
    }
    case No: {
        // A typed number shows the name that goes with it (none: empty).
        if (g.text(satir, TurKodu).isEmpty()) break;
        const std::optional<qint32> no = NobetciNoOku(g.text(satir, No));
        // Text that is no usable number is looked up as -1, which empties the name but leaves the
        // typed text for the save check to report.
        isimSec(g, satir, no.value_or(-1));
        break;
    }
    default:
        break;
    }
}

// Checks the rows from top to bottom and returns the message of the first problem, or an empty
// text when all pass. The rows are handed to `cikti` only in that last case, so a caller never
// gets a partial list.
QString HizliNobetGirisi::satirlariOku(grid::Grid& g, QList<Yazilacak>* cikti) const
{
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.backColor(r, Tarih) == kKirmizi) g.resetStyle(grid::Scope::cell(r, Tarih));

    QList<Yazilacak> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r) {
        Yazilacak y;
        y.a.tarih = kutuTarihi(g.text(r, Tarih).trimmed());
        if (!y.a.tarih.isValid()) return satirMesaji(r, u". satirda Tarih bilgisi Hatalı..!");
        // Kaydet relies on this: it matches rows by kind, slot and person without the date, and
        // adds new ones under the loaded date.
        if (yukluTarih_.isValid() && y.a.tarih != yukluTarih_)
            return satirMesaji(r, u". satirda tarih, getirilen nöbet tarihi ") + core::TarihMetni(yukluTarih_) +
                   QStringLiteral(" ile aynı olmalı..!");
        y.a.tur = g.text(r, TurKodu).trimmed();
        if (y.a.tur.isEmpty()) return satirMesaji(r, u". satirda Görevli / Öğrenci Seçiniz..!");
        const std::optional<qint32> zaman = NobetciNoOku(g.text(r, ZamanNo));
        if (!zaman) return satirMesaji(r, u". satirda nöbet zaman seçiniz..!");
        y.a.nobetNo = *zaman;
        const QString noMetni = g.text(r, No).trimmed();
        if (noMetni.isEmpty()) return satirMesaji(r, u". satirda isim seçiniz..!");
        const std::optional<qint32> no = NobetciNoOku(noMetni);
        if (!no)
            return satirMesaji(r, u". satirda nöbetçi numarası (NO) hatalı; yalnızca rakamla, en çok 2147483647 "
                                  u"olarak giriniz..!");
        y.a.no = *no;
        const QString gorevliTuru = g.text(r, GorevliTuru);
        if (y.a.tur == kGorevliHarfi) {
            if (gorevliTuru.isEmpty()) return satirMesaji(r, u". satirda görevli türü seçiniz..!");
            // A text that is neither of the two known kinds is stored as 0, which NobetleriYukle
            // shows as an empty cell.
            y.gorevliTuru = gorevliTuru == kBelletmenMetni ? 1 : gorevliTuru == kNobetciOgretmenMetni ? 2 : 0;
        }
        const std::optional<int> saat = NobetSaatiOku(g.text(r, Saat));
        if (!saat)
            return satirMesaji(r, u". satirda nöbet saati (KAÇ SAAT) hatalı; 0 ile 255 arasında bir tam sayıyı "
                                  u"yalnızca rakamla giriniz..!");
        y.saat = *saat;
        y.bas = SaatOku(g.text(r, Saat1));
        y.bit = SaatOku(g.text(r, Saat2));
        // Only unreadable text is refused; an empty box gives a null time and passes.
        if (!y.bas || !y.bit)
            return satirMesaji(r, u". satirda saat aralığı hatalı; saati SS:DD biçiminde (örneğin 08:30) giriniz..!");
        satirlar << y;
    }
    // Every row before this point was either appended or ended the check, so index j is grid row j
    // + 1. If rows 2 and 5 hold the same key, both date cells turn red and the message names 2 and
    // 5; the search stops at that first pair.
    for (int j = 0; j < satirlar.size(); ++j)
        for (int k = 0; k < satirlar.size(); ++k)
            if (j != k && satirlar[j].a == satirlar[k].a) {
                g.setBackColor(j + 1, Tarih, kKirmizi);
                g.setBackColor(k + 1, Tarih, kKirmizi);
                return QString::number(j + 1) + QStringLiteral(".") + QStringLiteral(" ve ") +
                       QString::number(k + 1) + QStringLiteral(". satirda kayıtlar aynı..!");
            }
    if (cikti) *cikti = satirlar;
    return {};
}

QString HizliNobetGirisi::SatirlariKontrolEt(grid::Grid& g) const
{
    return satirlariOku(g, nullptr);
}

// Returns true only after the plan is stored and the grid loaded again. On each refusal or failure
// the grid keeps what was typed, so the user can correct it and save once more.
bool HizliNobetGirisi::Kaydet(grid::Grid& g, QObject* sahip, const core::DegisiklikSorucu& sor)
{
    auto uyar = [sahip](const QString& metin, int stil = sys::vbExclamation) {
        sys::msgBox(metin, sys::vbOKOnly | stil, sys::programTitle(), sahip);
    };
    if (!tarihYuklu()) {
        uyar(QStringLiteral("Nöbetler kaydedilmedi: önce tarih kutusuna geçerli bir tarih yazıp \"Nöbetleri "
                            "Getir\" ile o günün nöbetlerini getiriniz."));
        return false;
    }
    if (!core::YazmaYetkisiniSor(dugum_, sahip)) return false;
    QList<Yazilacak> satirlar;
    if (const QString hata = satirlariOku(g, &satirlar); !hata.isEmpty()) {
        uyar(hata, 0);
        return false;
    }
    // An empty time is stored as serial 0, the value SaatMetni turns back into an empty cell.
    auto saatDegeri = [](const std::optional<QTime>& t) {
        return t && t->isValid() ? db::Value(*t) : db::Value::fromDateSerial(0);
    };
    // Row by row: a fetched duty keeps its stored key and gets only what
    // changed; a new one is added; a fetched one no longer listed goes. A
    // duty another copy added to the date meanwhile stays.
    const auto imza = [](const NobetAnahtari& a) {
        // Builds a text such as "G|3|12" from kind, slot and person. The date is left out because
        // all rows checked and all rows loaded share it.
        return a.tur + u'|' + QString::number(a.nobetNo) + u'|' + QString::number(a.no);
    };
    QHash<QString, int> yuklu;
    for (int i = 0; i < yukluAnahtarlar_.size(); ++i) yuklu.insert(imza(yukluAnahtarlar_[i]), i);
    core::KayitPlani plan;
    // One duty deleted elsewhere does not hold the others; a duty both
    // copies added is asked about; a loaded duty no longer listed goes.
    core::ListePlani liste(plan, yuklenen_, core::Politika::AtlaSor(), [](const QString& sutun, const db::Value& d) {
        if (sutun.startsWith(QLatin1String("GR_NobetSaataraligi"))) return SaatMetni(d.dateSerial());
        return d.asString().trimmed();
    });
    // A duty's fields as the grid's columns call them, for the question.
    const auto alanlar = [](const QString& kim, const db::Value& gorevliTuru, const db::Value& saat,
                            const db::Value& bas, const db::Value& bit) -> QList<core::YazilacakAlan> {
        return {{QStringLiteral("GR_GorevliTuru"), gorevliTuru, kim + QStringLiteral(": görevli türü")},
                {QStringLiteral("GR_NobetSaati"), saat, kim + QStringLiteral(": kaç saat")},
                {QStringLiteral("GR_NobetSaataraligi1"), bas, kim + QStringLiteral(": başlangıç")},
                {QStringLiteral("GR_NobetSaataraligi2"), bit, kim + QStringLiteral(": bitiş")}};
    };
    for (int r = 0; r < satirlar.size(); ++r) {
        const Yazilacak& y = satirlar[r];
        const QString satir = QStringLiteral("%1. satırdaki nöbet").arg(r + 1);
        // The key decides between edit and add. If a fetched "G|3|12" is moved to slot 4, "G|4|12"
        // is not found and is added, while the old key is no longer listed and goes in
        // kalanlariSil.
        const int i = yuklu.value(imza(y.a), -1);
        const QList<core::YazilacakAlan> a = alanlar(satir, y.gorevliTuru, y.saat, saatDegeri(y.bas), saatDegeri(y.bit));
        if (i >= 0)
            liste.duzenle(yukluSatirlar_[i], a, satir);
        else
            liste.ekle({db::Value(yukluTarih_), y.a.tur, y.a.nobetNo, y.a.no}, a, satir);
    }
    // A duty taken out of the grid has no row left to name it: it is named
    // by its slot and its holder, as the grid showed them.
    const auto silinenAdi = [](const db::Params& k) {
        const bool ogrenci = k.at(1).asString().trimmed() == kOgrenciHarfi;
        return QStringLiteral("Silinen %1 numaralı nöbet (%2 numaralı %3)")
            .arg(k.at(2).asInt())
            .arg(k.at(3).asInt())
            .arg(ogrenci ? QStringLiteral("öğrenci") : QStringLiteral("görevli"));
    };
    // Has to follow the loop: what counts as left over is known only when every grid row has been
    // entered in the plan. The field values are empty because a deletion writes none; only their
    // labels are of use.
    liste.kalanlariSil(yukluSatirlar_, silinenAdi,
                       [&](const db::Params& k) { return alanlar(silinenAdi(k), {}, {}, {}, {}); });
    core::KayitSonucu sonuc;
    try {
        sonuc = plan.kaydet(dosya_, sor);
    } catch (const db::Error&) {
        uyar(QStringLiteral("%1 tarihli nöbetler %2 dosyasına yazılamadı; kayıtlı nöbetler değiştirilmedi.")
                 .arg(core::TarihMetni(yukluTarih_), dosyaAdi()),
             sys::vbCritical);
        return false;
    }
    if (!sonuc.kaydedildi()) {
        uyar(sonuc.mesaj(plan));
        return false;
    }
    // Loading again replaces the remembered keys and identities with those now stored, so a second
    // save compares against the current rows. Without it a duty just added would be taken for a
    // new one again.
    NobetleriYukle(g, core::TarihMetni(yukluTarih_));
    if (const QString m = sonuc.mesaj(plan); !m.isEmpty()) uyar(m, sys::vbInformation);
    return true;
}

}  // namespace duty
