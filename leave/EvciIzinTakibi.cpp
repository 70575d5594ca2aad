/*
 * Carries home-leave departures from the EvciIzinleri table to a grid, lets ticks fill the grid's
 * dates and times, and writes the grid back. The grid is prepared once, then filled with the rows
 * that the reading step builds. A click on one row and the bulk command for the selected rows go
 * through the same tick handling, so both leave a row in the same state. The reading can record
 * what it saw in a YuklenenDegerler object; the save needs that same object to tell the clerk's
 * changes from those stored meanwhile. A grid row can also be turned into a run of roll-call marks
 * or clearings.
 */
#include "leave/EvciIzinTakibi.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/KayitPlani.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "rooms/OdaTablosu.h"

#include <QFileInfo>
#include <QHash>

namespace leave {

using namespace evci;

namespace {

// The exact texts of the tick cells. Some tests compare with them directly, so a cell holding
// another spelling of one would not count as ticked there.
const QString kBir = QStringLiteral("1");
const QString kSifir = QStringLiteral("0");

// A range box's date, invalid unless the box holds a valid date.
QDate KutuTarihi(const QString& metin)
{
    return core::TarihKontrol(metin) ? core::TarihOku(metin) : QDate();
}

// An empty or unreadable cell gives an invalid date, which callers must test with isValid before
// use.
QDate HucreTarihi(const grid::Grid& g, int r, int c) { return KutuTarihi(g.text(r, c).trimmed()); }

// Compares as a number, and only 1 counts as ticked.
bool Isaretli(const grid::Grid& g, int r, int c) { return core::N_TVAL(g.text(r, c)) == 1; }

// A null date becomes an empty text, which leaves the grid cell blank.
QString TarihYazisi(const db::Value& v)
{
    return v.isNull() ? QString() : core::TarihMetni(v.asDate());
}

// One student's departure as texts ready for the grid cells, so the student loop only has to copy
// them.
struct Cikis {
    QString cikti, cikisTarihi, cikisSaati, dondu, donusTarihi, donusSaati, donulecek;
};

}  // namespace

// Gives the Friday on or before the date. Adding 7 keeps the remainder from going negative: Sunday
// goes back (7 - 5 + 7) % 7 = 2 days, Monday 3, and Friday itself 0.
QDate EvciCumasi(const QDate& tarih)
{
    // Monday 1 ... Sunday 7; Friday is 5.
    const int geri = (tarih.dayOfWeek() - Qt::Friday + 7) % 7;
    return tarih.addDays(-geri);
}

// Builds the dates and times of one weekend, counted from the Friday on or before `bitis`. Indexes
// 0 to 3 are Friday, Saturday, Sunday and Monday; leaving takes 0 or 1, returning 2 or 3. A range
// that ends on a Wednesday therefore gives the weekend before it.
VarsayilanZamanlar VarsayilanZamanlariKur(const QDate& bitis)
{
    const QDate f = EvciCumasi(bitis);
    VarsayilanZamanlar v;
    for (int i = 0; i < 4; ++i)
        v.tarih[i] = core::TarihMetni(f.addDays(i));
    // Same index as the dates: leaving on Friday at 17:00 or Saturday at 07:00, returning on
    // Sunday or Monday at 17:30.
    v.saat = {QStringLiteral("17:00"), QStringLiteral("07:00"), QStringLiteral("17:30"), QStringLiteral("17:30")};
    return v;
}

// The key is the student number and then the departure date. Every key handed to this object or to
// the save plan must keep that order.
core::YuklenenDegerler YuklenenEvciIzinleri()
{
    return core::YuklenenDegerler(QStringLiteral("EvciIzinleri"),
                                  {QStringLiteral("Konaklik_No"), QStringLiteral("CikisTarihi")});
}

// Joins two queries in memory: the departures go into a hash by student number, then the selected
// students are walked in number order and looked up there. A student without a departure gets "0"
// ticks and empty date cells. When `yuklenen` is given, it is emptied and filled anew with the
// departures read.
QList<EvciSatiri> EvciOgrencileri(db::Database& v, const EvciSecimi& secim, const QString& basMetni,
                                  const QString& bitMetni, EvciDurumu durum, core::YuklenenDegerler* yuklenen)
{
    QList<EvciSatiri> out;
    EvciSorgu q;
    const QString hata =
        EvciSorgusu(QStringLiteral("SELECT A_Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, A_Ogr_Bina_No, A_Ogr_Kat_No, "
                                   "A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Evci_Adres_1, A_Ogr_Evci_Adres_2, "
                                   "A_Ogr_Evci_Adres_3, A_EVCIAKRABALIKDERECE, Ogr_Evci_TelNo, Ogr_CepTelefon, "
                                   "A_Ogr_EvciCikis, A_Ogr_EvciDonus"),
                    secim, QStringLiteral(" ORDER BY A_Ogr_Konaklik_No"), q);
    if (!hata.isEmpty())
        return out;  // this screen's selection has no typed range to refuse

    // One read transaction spans both queries and ends only after the last student row has been
    // taken.
    db::Transaction tx(v, db::Transaction::Read);
    // The departures of the range, one pass: per student the fields of the
    // latest departure alone. An empty return or due date stays empty: a date
    // of an earlier departure would show (and the save would store) a return
    // that belongs to another departure.
    // Each departure with its identity first (column 0): one another copy
    // deletes and stores again under the same student and day is another.
    QString sql = QStringLiteral("SELECT %1, Konaklik_No, Cikti, CikisTarihi, CikisSaati, Dondu, DonusTarihi, "
                                 "DonusSaati, DonulecekTarih FROM EvciIzinleri WHERE 1=1")
                      .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("EvciIzinleri")));
    db::Params p;
    // A box without a valid date leaves its side of the range open, so two empty boxes read all
    // departures. The save is stricter and wants both dates.
    const QDate bas = KutuTarihi(basMetni), bit = KutuTarihi(bitMetni);
    if (bas.isValid()) {
        sql += QStringLiteral(" AND CikisTarihi>=?");
        p.push_back(bas);
    }
    if (bit.isValid()) {
        sql += QStringLiteral(" AND CikisTarihi<=?");
        p.push_back(bit);
    }
    // The date order within a student matters: the loop below overwrites, so the last row read
    // must be the latest departure.
    sql += QStringLiteral(" ORDER BY Konaklik_No, CikisTarihi");
    QHash<qint64, Cikis> cikislar;
    if (yuklenen)
        yuklenen->temizle();
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext()) {
        // Remembers each departure read, also one that a later departure of the same student
        // replaces in the hash. The key comes from fields 1 and 3 because field 0 holds the
        // identity.
        if (yuklenen)
            yuklenen->hatirla({rs.fields(1).value(), rs.fields(3).value()}, rs);
        // The first departure of a student creates the entry and later ones get the same entry
        // back. All its fields must be assigned below, or a value of an earlier departure would
        // remain.
        Cikis& c = cikislar[rs.fields(1).value().asInt()];
        // Goes through a number so that a stored 1 becomes exactly the text that the tick tests
        // compare with.
        c.cikti = QString::number(qint64(core::N_TVAL(core::Metin(rs.fields(2).value()))));
        c.cikisTarihi = TarihYazisi(rs.fields(3).value());
        c.cikisSaati = core::Metin(rs.fields(4).value());
        c.dondu = QString::number(qint64(core::N_TVAL(core::Metin(rs.fields(5).value()))));
        c.donusTarihi = TarihYazisi(rs.fields(6).value());
        c.donusSaati = core::Metin(rs.fields(7).value());
        c.donulecek = TarihYazisi(rs.fields(8).value());
    }

    for (db::Recordset rs = v.query(q.sql, q.params); !rs.eof(); rs.moveNext()) {
        auto f = [&](int i) { return core::Metin(rs.fields(i).value()); };
        const qint64 no = rs.fields(0).value().asInt();
        const auto it = cikislar.constFind(no);
        // A departure row in the range decides this, whatever its Cikti field holds. The state
        // option below filters on the same test, so a student whose row has Cikti 0 is still
        // listed among those who left.
        const bool cikti = it != cikislar.constEnd();
        if ((durum == EvciDurumu::Cikanlar && !cikti) || (durum == EvciDurumu::Cikmayanlar && cikti))
            continue;
        EvciSatiri s;
        // The column names count from 1 as the grid does, while the row array counts from 0; hence
        // the - 1 throughout.
        s[Sec - 1] = kSifir;
        s[KonaklikNo - 1] = QString::number(no);
        s[AdiSoyadi - 1] = f(1) + QLatin1Char(' ') + f(2);
        s[BinaKat - 1] = f(3) + QStringLiteral("\r\n") + f(4);
        s[OdaYatak - 1] = f(5) + QStringLiteral("\r\n") + f(6);
        // The three lines of the home-leave address, each typed whole.
        const auto ham = [&](int i) { return rs.fields(i).asString(); };
        s[Adres - 1] = core::AdresMetni(QStringList{core::AdresMetni(ham(7)), core::AdresMetni(ham(8)),
                                                    core::AdresMetni(ham(9))});
        s[Akrabalik - 1] = f(10);
        s[EvciTelefon - 1] = f(11);
        s[CepTelefonu - 1] = f(12);
        // A stored "2" gives Saturday here and Monday below; anything else, an empty field
        // included, gives Friday and Sunday. The tick handling compares these very words to pick
        // its dates, so they must be changed in both places.
        s[EvciCikis - 1] = f(13) == QLatin1String("2") ? QStringLiteral("Cumartesi") : QStringLiteral("Cuma");
        s[EvciDonus - 1] = f(14) == QLatin1String("2") ? QStringLiteral("Pazartesi") : QStringLiteral("Pazar");
        s[Cikti - 1] = kSifir;
        s[Dondu - 1] = kSifir;
        if (cikti) {
            const Cikis& c = *it;
            s[Cikti - 1] = c.cikti;
            s[CikisTarihi - 1] = c.cikisTarihi;
            s[CikisSaati - 1] = c.cikisSaati;
            s[Dondu - 1] = c.dondu;
            s[DonusTarihi - 1] = c.donusTarihi;
            s[DonusSaati - 1] = c.donusSaati;
            s[DonulecekTarih - 1] = c.donulecek;
        }
        out << s;
    }
    tx.commit();
    return out;
}

void EvciIzgarasiniHazirla(grid::Grid& g)
{
    // Captions and widths are both indexed by column number minus 1, so a new or moved column
    // needs the same change in both arrays and in the column names.
    static const char* const basliklar[KolonSayisi] = {
        ".", "Konaklik No", "Öğrenci Adı ve Soyadı", "Bina Kat", "Oda Yatak", "Evci Adresi", "Akrabalık Derecesi",
        "Evci Telefon", "Öğrenci Cep Telefonu", "Çıktı", "Çıkış Tarihi", "Çıkış Saati", "Evci Çıkış", "Döndü",
        "Döndüğü Tarihi", "Dönüş Saati", "Evci Dönüş", "Döneceği Tarih"};
    // All eighteen side by side in a window that fits a 1024 × 768 screen,
    // with no sideways scrolling: each column as wide as its caption on two
    // lines and what it holds (a date, a time, a day name) need in our
    // fonts; the name, the address and the telephones take what is left.
    static const double genislikler[KolonSayisi] = {2.6, 7, 13, 5, 5, 6.5, 7.6, 8.5, 9.7,
                                                    4, 9, 5, 8, 5.7, 9, 5, 7.5, 9};
    g.setMaxCols(KolonSayisi);
    g.setMaxRows(0);
    for (int c = 1; c <= KolonSayisi; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislikler[c - 1]);
    }
    // Row -1 stands for the whole column: kinds and locks are set here while the grid has no rows,
    // and individual rows override the locks later.
    for (int c : {int(Sec), int(Cikti), int(Dondu)})
        g.setKind(-1, c, grid::CellKind::Check);
    for (int c : {int(CikisTarihi), int(DonusTarihi), int(DonulecekTarih)})
        g.setKind(-1, c, grid::CellKind::Date);
    for (int c : {int(CikisSaati), int(DonusSaati)})
        g.setKind(-1, c, grid::CellKind::Time);
    // Starts after the selection column and passes over "Çıktı", so these two stay open to the
    // clerk. The tick handling opens the leaving and return cells row by row; "Döneceği Tarih"
    // stays locked and is filled by code.
    for (int c = KonaklikNo; c <= KolonSayisi; ++c)
        if (c != Cikti)
            g.setLocked(-1, c, true);
    g.setRowHeight(-1, 24);
    g.setRowHeight(0, 26);
}

void EvciSatirlariniYaz(grid::Grid& g, const QList<EvciSatiri>& satirlar)
{
    // Goes down to no rows first. Only rows with a departure get their locks set below; the others
    // count on the old rows' locks being gone and the column's lock applying.
    g.setMaxRows(0);
    g.setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= int(satirlar.size()); ++r) {
        for (int c = 1; c <= KolonSayisi; ++c)
            g.setText(r, c, satirlar.at(r - 1)[c - 1]);
        // A stored departure opens its row's cells as ticking it does, so
        // that its return can be ticked when the list is shown again.
        if (g.text(r, Cikti) == kBir) {
            for (int c : {int(CikisTarihi), int(CikisSaati), int(Dondu)})
                g.setLocked(r, c, false);
            // The return date and time open only with "Döndü" ticked, as a click on that column
            // leaves them.
            const bool dondu = g.text(r, Dondu) == kBir;
            g.setLocked(r, DonusTarihi, !dondu);
            g.setLocked(r, DonusSaati, !dondu);
        }
    }
}

// Brings the rest of a row in line with a tick that has already changed: it reads the new state
// from the cell and does not toggle it. Returns true when the column was "Çıktı" or "Döndü"; for
// another column or a row outside the grid it changes nothing and returns false.
bool EvciTiklamasi(grid::Grid& g, int r, int kolon, const VarsayilanZamanlar& v)
{
    if (r < 1 || r > g.maxRows())
        return false;
    // Index into the default dates and times: 2 is Sunday, 3 is Monday.
    const int donusKolonu = g.text(r, EvciDonus) == QLatin1String("Pazar") ? 2 : 3;
    if (kolon == Cikti) {
        if (g.text(r, Cikti) == kBir) {
            // Friday is index 0, Saturday 1. A student with "Cuma" and "Pazar" leaves on Friday at
            // 17:00 and is due back on the Sunday, index 2, of the same weekend.
            const int d = g.text(r, EvciCikis) == QLatin1String("Cuma") ? 0 : 1;
            g.setText(r, CikisTarihi, v.tarih[d]);
            g.setText(r, CikisSaati, v.saat[d]);
            // A departure starts without a return, so whatever return the row held is emptied.
            // Callers that must keep a return have to check "Döndü" before calling.
            g.setText(r, Dondu, kSifir);
            g.setText(r, DonusTarihi, QString());
            g.setText(r, DonusSaati, QString());
            for (int c : {int(CikisTarihi), int(CikisSaati), int(Dondu), int(DonusTarihi), int(DonusSaati)})
                g.setLocked(r, c, false);
            g.setText(r, DonulecekTarih, v.tarih[donusKolonu]);
        } else {
            // Without a departure no date may remain, the due date included. The save then writes
            // nothing for this row.
            for (int c : {int(CikisTarihi), int(CikisSaati), int(DonusTarihi), int(DonusSaati), int(DonulecekTarih)})
                g.setText(r, c, QString());
            g.setText(r, Dondu, kSifir);
            for (int c : {int(CikisTarihi), int(CikisSaati), int(Dondu), int(DonusTarihi), int(DonusSaati)})
                g.setLocked(r, c, true);
        }
        return true;
    }
    if (kolon == Dondu) {
        const bool dondu = g.text(r, Dondu) == kBir;
        g.setText(r, DonusTarihi, dondu ? v.tarih[donusKolonu] : QString());
        g.setText(r, DonusSaati, dondu ? v.saat[donusKolonu] : QString());
        g.setLocked(r, DonusTarihi, !dondu);
        g.setLocked(r, DonusSaati, !dondu);
        return true;
    }
    return false;
}

// Keeps the range as dates and not as typed, so the same date written in another way still counts
// as the same range.
ListelenenAralik ListelenenAralikKur(const QString& basMetni, const QString& bitMetni)
{
    return {KutuTarihi(basMetni), KutuTarihi(bitMetni)};
}

// Returns an empty request when the save may go on: no listed range was given, or both boxes still
// give the listed dates. Two invalid dates compare equal, so a side that was open at listing and
// is still open is no change.
sys::MessageRequest AralikDegisti(const std::optional<ListelenenAralik>& listelenen, const QString& basMetni,
                                  const QString& bitMetni)
{
    if (!listelenen || (listelenen->bas == KutuTarihi(basMetni) && listelenen->bit == KutuTarihi(bitMetni)))
        return {};
    const auto yazi = [](const QDate& d) { return d.isValid() ? core::TarihMetni(d) : QStringLiteral("boş"); };
    return {QStringLiteral("Listedeki evci bilgileri %1 - %2 tarih aralığına aittir; \"Başlama Tarihi\" ve \"Bitiş "
                           "Tarihi\" kutuları liste alındıktan sonra değiştirildi.\r\n\r\nKutulara bu aralığı geri "
                           "yazınız ya da listeyi \"Öğrenci Göster\" ile yeniden alınız.")
                .arg(yazi(listelenen->bas), yazi(listelenen->bit)),
            QStringLiteral("Yanlış Tarih"), sys::vbOKOnly | sys::vbExclamation};
}

// "No" is the default button, so pressing Enter alone stores nothing.
sys::MessageRequest EvciKaydetmeSorusu()
{
    return {QStringLiteral("Tüm Öğrencilerin EVCİ BİLGİLERİNİ\r\n\r\nKaydetmek İstediğinize Emin misiniz?"),
            QStringLiteral("EVCİ BİLGİLERİ KAYIT"), sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2};
}

// Checks the right, the range and the listed range before asking the clerk, so the question comes
// only when the save can go ahead. The grid rows then become a list of departures, which is set
// against what was read and handed to one plan that does the writing. The caller gets the outcome
// and its message back; no box is shown here.
EvciKayitSonucu EvciBilgileriKaydet(db::Database v, const QString& dugum, const grid::Grid& g,
                                    const QString& basMetni, const QString& bitMetni,
                                    const std::function<bool()>& eminMi, const core::DegisiklikSorucu& sor,
                                    const std::optional<ListelenenAralik>& listelenen,
                                    core::YuklenenDegerler* yuklenen)
{
    // The screen has asked for the right with its box; without it nothing
    // is written all the same.
    if (!core::YazmaHakkiVar(dugum))
        return core::KayitBildirimi::Kaydedilmedi(core::kDegisiklikYetkisiYokMetni.toString(), sys::vbInformation);
    // Both ends are required, unlike in the listing, because the range also limits which stored
    // departures may be deleted below.
    const QDate bas = KutuTarihi(basMetni), bit = KutuTarihi(bitMetni);
    if (!bas.isValid() || !bit.isValid() || bas > bit)
        return core::KayitBildirimi::Kaydedilmedi(
            QStringLiteral("Evci bilgilerini kaydetmek için \"Başlama Tarihi\" ve \"Bitiş Tarihi\" kutularına geçerli "
                           "birer tarih giriniz; başlama tarihi bitiş tarihinden sonra olamaz."),
            sys::vbCritical, QStringLiteral("Yanlış Tarih"));
    if (sys::MessageRequest m = AralikDegisti(listelenen, basMetni, bitMetni); !m.text.isEmpty())
        return {false, m.text, m.style, m.title};
    // "Hayır": nothing stored, nothing more to say.
    EvciKayitSonucu sonuc = core::KayitBildirimi::Kaydedilmedi({});
    // A missing question function counts as "No".
    if (!eminMi || !eminMi())
        return sonuc;

    // Each listed student's departure as the grid writes it (none when
    // "Çıktı" is not ticked or the date is not valid).
    struct Yazim {
        qint64 no;
        QDate cikis;
        QList<core::YazilacakAlan> alanlar;
    };
    QList<Yazim> yazimlar;
    // Holds each row that has a student number, also those that write nothing; these carry an
    // invalid date.
    QList<std::pair<qint64, QDate>> listelenenler;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const qint64 no = qint64(core::N_TVAL(g.text(r, KonaklikNo)));
        if (no <= 0)
            continue;
        const QDate cikis = HucreTarihi(g, r, CikisTarihi);
        const bool yazilir = cikis.isValid() && core::N_TVAL(g.text(r, Cikti)) > 0;
        // Noted before the row is passed over: a student whose "Çıktı" was unticked must still be
        // here, or the stored departure would not be found for deletion.
        listelenenler.append({no, yazilir ? cikis : QDate()});
        if (!yazilir)
            continue;
        Yazim y{no, cikis, {}};
        // The departure date is not among the fields because it is part of the key. Moving student
        // 12 from Friday to Saturday therefore adds a Saturday departure, and the Friday one, if
        // it was read, falls to the deletion step.
        y.alanlar = {{QStringLiteral("Cikti"), QString::number(qint64(core::N_TVAL(g.text(r, Cikti)))),
                      QStringLiteral("%1 Çıktı").arg(no)},
                     {QStringLiteral("CikisSaati"), g.text(r, CikisSaati).trimmed(),
                      QStringLiteral("%1 Çıkış Saati").arg(no)},
                     {QStringLiteral("Dondu"), QString::number(qint64(core::N_TVAL(g.text(r, Dondu)))),
                      QStringLiteral("%1 Döndü").arg(no)},
                     {QStringLiteral("DonusSaati"), g.text(r, DonusSaati).trimmed(),
                      QStringLiteral("%1 Dönüş Saati").arg(no)}};
        // A return or due date cell without a valid date keeps the stored value.
        if (const QDate donus = HucreTarihi(g, r, DonusTarihi); donus.isValid())
            y.alanlar.append({QStringLiteral("DonusTarihi"), donus, QStringLiteral("%1 Döndüğü Tarihi").arg(no)});
        if (const QDate donulecek = HucreTarihi(g, r, DonulecekTarih); donulecek.isValid())
            y.alanlar.append(
                {QStringLiteral("DonulecekTarih"), donulecek, QStringLiteral("%1 Döneceği Tarih").arg(no)});
        yazimlar.append(y);
    }

    // Turns a stored value into the words the clerk knows from the grid, so a tick reads as
    // "işaretli" and not as a number.
    const core::DegerGorunumu gorunum = [](const QString& sutun, const db::Value& d) {
        if (sutun == u"Cikti" || sutun == u"Dondu")
            return core::N_TVAL(d.toVariant()) > 0 ? QStringLiteral("işaretli") : QStringLiteral("işaretsiz");
        return d.isDate() ? TarihYazisi(d) : d.asString().trimmed();
    };
    const auto ad = [](qint64 no, const QDate& cikis) {
        return QStringLiteral("%1 numaralı öğrencinin %2 tarihli çıkışı").arg(no).arg(core::TarihMetni(cikis));
    };
    // Reading, planning and writing all lie inside the try, so a database error at any of these
    // steps ends in the one message below.
    try {
        // Without the list's reading, what is stored now counts as read: the
        // grid is written over the listed students' departures of the range.
        core::YuklenenDegerler simdiOkunan = YuklenenEvciIzinleri();
        if (!yuklenen) {
            db::Transaction okuma(v, db::Transaction::Read);
            for (const auto& [no, yazilan] : listelenenler) {
                for (db::Recordset rs = v.query(QStringLiteral("SELECT %1, * FROM EvciIzinleri WHERE Konaklik_No=? AND "
                                                               "CikisTarihi>=? AND CikisTarihi<=?")
                                                    .arg(core::YuklenenDegerler::KimlikSutunu(
                                                        QStringLiteral("EvciIzinleri"))),
                                                {no, bas, bit});
                     !rs.eof(); rs.moveNext())
                    simdiOkunan.hatirla({no, rs.fields(QStringLiteral("CikisTarihi")).value()}, rs);
                // The query above sees only the range. A departure date typed outside it would be
                // missed, so the key about to be written is read as well.
                if (yazilan.isValid())
                    simdiOkunan.oku(v, {no, yazilan});
            }
            okuma.commit();
        }
        // From here on both cases run the same code, on the list's own reading or on the one just
        // made.
        core::YuklenenDegerler& okunan = yuklenen ? *yuklenen : simdiOkunan;

        // A departure read gets what the clerk changed (a value another copy
        // stored since is asked about); a departure the clerk makes is added,
        // never written over one another copy stored meanwhile; one read that
        // is gone meanwhile is not added back.
        core::KayitPlani plan;
        // The grid's rows must all be given to this object before the deletion step, which works
        // on the keys that no row has claimed.
        core::ListePlani liste(plan, okunan, core::Politika::Atla(), gorunum);
        for (const Yazim& y : yazimlar)
            liste.satir({y.no, y.cikis}, y.alanlar, ad(y.no, y.cikis));
        // The departures of the range the list read for the students it
        // shows and the grid no longer shows are deleted (one stored since
        // by another copy stays): the read ones still stored.
        {
            QList<db::Params> okunanlar;
            db::Transaction okuma(v, db::Transaction::Read);
            // Looks only at the listed students, so those left out by the selection or the state
            // option keep their departures.
            for (const auto& [no, yazilan] : listelenenler)
                for (db::Recordset rs = v.query(QStringLiteral("SELECT CikisTarihi FROM EvciIzinleri WHERE "
                                                               "Konaklik_No=? AND CikisTarihi>=? AND CikisTarihi<=?"),
                                                {no, bas, bit});
                     !rs.eof(); rs.moveNext())
                    if (db::Params k{no, rs.fields(0).value()}; okunan.iceriyor(k))
                        okunanlar.append(std::move(k));
            // The read transaction is ended before the plan starts to write.
            okuma.commit();
            liste.kalanlariSil(okunanlar, [&](const db::Params& k) { return ad(k.at(0).asInt(), k.at(1).asDate()); });
        }

        const core::KayitSonucu kayit = plan.kaydet(v, sor);
        // Not saved: why; saved: the departures passed over (gone, or stored
        // by another copy meanwhile), named.
        sonuc = kayit.kaydedildi() ? core::KayitBildirimi::Kaydedildi(kayit.mesaj(plan))
                                   : core::KayitBildirimi::Kaydedilmedi(kayit.mesaj(plan));
    } catch (const db::Error&) {
        // Saying that nothing was stored relies on plan.kaydet being the only writing step here
        // and on its keeping all its writes together.
        sonuc = core::KayitBildirimi::Kaydedilmedi(
            QStringLiteral("Evci bilgileri %1 dosyasına yazılamadı; hiçbir değişiklik kaydedilmedi.")
                .arg(QFileInfo(v.path()).fileName()),
            sys::vbCritical);
    }
    return sonuc;
}

// Sorts each selected row into one of four cases: not yet out (ticked and filled), already
// returned (left alone and named), already out at the default date and time (only counted), or out
// at another time (filled again). With 2, 1, 1 and 1 such rows, `degisen` is 3 and the message
// names only the returned student.
EvciCikisIslemi EvciCikisIsle(grid::Grid& g, const VarsayilanZamanlar& v)
{
    EvciCikisIslemi sonuc;
    int secili = 0, ayni = 0;
    QStringList donenler;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (!Isaretli(g, r, Sec))
            continue;
        ++secili;
        if (!Isaretli(g, r, Cikti)) {
            // The tick must be in the cell before the call, since EvciTiklamasi reads it to choose
            // between filling and emptying.
            g.setText(r, Cikti, kBir);
            EvciTiklamasi(g, r, Cikti, v);
            ++sonuc.degisen;
            continue;
        }
        if (Isaretli(g, r, Dondu)) {
            // Taking the leave times again would empty the return.
            donenler << QStringLiteral("%1 %2").arg(g.text(r, KonaklikNo).trimmed(), g.text(r, AdiSoyadi).trimmed());
            continue;
        }
        // Must pick the index as EvciTiklamasi does, or a row already filled with the defaults
        // would not be recognised.
        const int d = g.text(r, EvciCikis) == QLatin1String("Cuma") ? 0 : 1;
        if (g.text(r, CikisTarihi).trimmed() == v.tarih[d] && g.text(r, CikisSaati).trimmed() == v.saat[d]) {
            ++ayni;
            continue;
        }
        // The tick is already set, so this takes the filling branch again and replaces times the
        // clerk typed by hand.
        EvciTiklamasi(g, r, Cikti, v);
        ++sonuc.degisen;
    }
    QStringList cumleler;
    // The first two sentences exclude each other, while the list of returned students can follow
    // the second. When some rows did change, the unchanged ones go unmentioned.
    if (secili == 0)
        cumleler << QStringLiteral("Çıkış işlenecek öğrenci seçilmedi. Lütfen öğrencileri işaretleyiniz.");
    else if (sonuc.degisen == 0 && ayni > 0)
        cumleler << QStringLiteral("İşaretli öğrencilerin çıkışı zaten üstteki çıkış tarih ve saatiyle işli; "
                                   "hiçbir şey değiştirilmedi.");
    if (!donenler.isEmpty())
        cumleler << QStringLiteral("Şu öğrenciler \"Döndü\" olarak işli; çıkışları ve dönüşleri değiştirilmedi "
                                   "(çıkışı yeniden işlemek için önce \"Döndü\" işaretini kaldırınız):\r\n") +
                        donenler.join(QStringLiteral("\r\n"));
    if (!cumleler.isEmpty())
        sonuc.mesaj = {cumleler.join(QStringLiteral("\r\n\r\n")), QStringLiteral("EVCİ ÇIKIŞ İŞLEME"),
                       sys::vbOKOnly | (secili == 0 ? sys::vbExclamation : sys::vbInformation)};
    return sonuc;
}

// Returns an empty text when no departure lies ahead. `hicIslenmedi` picks the opening: true when
// no student at all was processed, false when only the named ones were passed over.
QString IleridekiCikislarMesaji(const QList<IleridekiCikis>& satirlar, const QDate& bugun, bool hicIslenmedi)
{
    if (satirlar.isEmpty())
        return {};
    QStringList adlar;
    for (const IleridekiCikis& s : satirlar)
        adlar << QStringLiteral("%1 %2 (çıkış %3)").arg(s.no).arg(s.adSoyad, core::TarihMetni(s.cikis));
    const QString bas = hicIslenmedi ? QStringLiteral("Hiçbir öğrencinin devamsızlık bilgisine evci işlenmedi: "
                                                      "işaretli öğrencilerin çıkış tarihi bugünden (%1) sonra.")
                                     : QStringLiteral("Şu öğrencilerin çıkış tarihi bugünden (%1) sonra olduğu için "
                                                      "devamsızlık bilgilerine evci işlenmedi.");
    // The date is put in before the names are joined on, so a percent sign in a name cannot be
    // taken for a place marker.
    return bas.arg(core::TarihMetni(bugun)) + QStringLiteral("\r\n") + adlar.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\nEvci, çıkış günü geldiğinde işlenir. Çıkış tarihi yanlışsa listedeki \"Çıkış "
                          "Tarihi\" hücresini ya da üstteki çıkış zamanını düzeltip çıkışı yeniden işleyiniz.");
}

// Turns one grid row into a marking or clearing run, or into nothing when the row has no student
// number or the departure is after `bugun`. Out since Friday and not back, with today a Sunday,
// marks Friday to Sunday; with a return on Saturday it marks Friday to Saturday.
std::optional<EvciIslemi> EvciIslemiKur(const grid::Grid& g, int r, const QDate& aralikBas, const QDate& aralikBit,
                                        const QDate& bugun, QDate* ileridekiCikis)
{
    const qint64 no = qint64(core::N_TVAL(g.text(r, KonaklikNo)));
    if (no <= 0)
        return std::nullopt;
    const QDate cikis = HucreTarihi(g, r, CikisTarihi);
    // Both the tick and a readable date are needed; a row that lacks either one goes to the
    // clearing at the end.
    if (Isaretli(g, r, Cikti) && cikis.isValid()) {
        // A departure still ahead writes and clears nothing.
        if (cikis > bugun) {
            // Written only in this case, so the caller should pass a fresh invalid date for each
            // row to tell it from a row without a number.
            if (ileridekiCikis)
                *ileridekiCikis = cikis;
            return std::nullopt;
        }
        // Without a ticked and dated return the student counts as away up to today. A return
        // before the departure makes the range empty, and no day is marked.
        QDate son = bugun;
        const QDate donus = HucreTarihi(g, r, DonusTarihi);
        if (Isaretli(g, r, Dondu) && donus.isValid())
            son = donus;
        return EvciIslemi{no, cikis, son, true};
    }
    // The row has no departure date to go by, so the marks are cleared over the whole range the
    // caller gives.
    return EvciIslemi{no, aralikBas, aralikBit, false};
}

}  // namespace leave
