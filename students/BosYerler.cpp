/*
 * Fills the five dependent placement lists of a student record and gathers what the placing rules
 * need to judge a choice. A pick goes through YerSec, which selects the item, and
 * BinaKatOdaDoldur, which empties the lower lists and fills the next one from the room table.
 * Choosing a room fills beds and lockers together, as the numbers from 1 to the room's count less
 * those its students hold. The save check reads the place wanted from the record and the stored
 * place from the database, then leaves the verdict to rooms::YerlesimiDenetle.
 */
#include "students/BosYerler.h"

#include "core/MetinIslemleri.h"
#include "platform/text/TurkishText.h"

#include <vector>

namespace students {

namespace {

// Trimmed, so a list holding nothing but blanks counts as no choice.
QString secili(const OgrenciKaydi& kayit, int eleman)
{
    return kayit.metin(YerListesi(eleman)).trimmed();
}

void ekle(KontrolDegeri& l, const QString& oge)
{
    if (!l.ogeler.contains(oge))
        l.ogeEkle(oge);
}

// The grouped values of one column of the dormitory rooms, ascending.
QStringList kolonDegerleri(db::Database& v, const QString& sql, const db::Params& p)
{
    QStringList out;
    db::Recordset rs = v.query(sql, p);
    for (; !rs.eof(); rs.moveNext())
        out << core::Metin(rs.fields(0).value());
    return out;
}

// Numbers 1..count not held by any value of `tutulan`; a value holds a
// number only when it reads as a whole number in that range.
QStringList bosNumaralar(qint64 sayi, const QStringList& tutulan)
{
    // One slot more than the count lets a number index its own slot; slot 0 stays unused. A
    // negative count is raised to 0 so that the size cannot wrap around.
    std::vector<bool> dolu(size_t(std::max<qint64>(0, sayi)) + 1, false);
    for (const QString& t : tutulan) {
        if (t.isEmpty())
            continue;
        bool ok = false;
        const qint64 n = core::SayiOku(t, &ok);
        // The range test also protects the index below. With 4 beds and held values "2", "" and
        // "7", only 2 is marked, and the result is 1, 3, 4.
        if (ok && n >= 1 && n <= sayi)
            dolu[size_t(n)] = true;
    }
    QStringList out;
    for (qint64 i = 1; i <= sayi; ++i)
        if (!dolu[size_t(i)])
            out << QString::number(i);
    return out;
}

// A column name cannot be bound as a parameter, so it is put into the SQL text; pass only fixed
// names from the code, as both callers do. The room's keys are bound. An unknown room counts as 0,
// which the callers turn into an empty list.
qint64 odaSayisi(db::Database& v, const char* kolon, const QString& bina, const QString& kat, const QString& oda)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT %1 FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?")
                                   .arg(QLatin1String(kolon)),
                               {bina.trimmed(), kat.trimmed(), oda.trimmed()});
    return rs.eof() ? 0 : rs.fields(0).asInt();
}

// The other students of a room with the beds and lockers they hold.
std::vector<YerlesimDurumu::Sakin> odadakiler(db::Database& v, const YerlesimDurumu* durum, const QString& bina,
                                              const QString& kat, const QString& oda)
{
    return rooms::OdadakiOgrenciler(v, durum, bina, kat, oda);
}

}  // namespace

void BinaKatOdaDoldur(db::Database& v, OgrenciKaydi& kayit, int seviye, bool serbestDolap)
{
    if (seviye < 0 || seviye > 4)
        return;
    const QString bina = secili(kayit, 0);
    // Levels below the chosen one are forgotten.
    const QString kat = seviye == 0 ? QString() : secili(kayit, 1);
    const QString oda = seviye <= 1 ? QString() : secili(kayit, 2);

    // The lower lists are left with one blank item, the "nothing chosen" entry. A pick of a bed or
    // locker (levels 3 and 4) empties nothing.
    if (seviye < 3)
        for (int e = seviye + 1; e <= 4; ++e) {
            KontrolDegeri& l = kayit[YerListesi(e)];
            l.listeyiBosalt();
            l.ogeEkle(QString());
        }

    // Without a building no floors or rooms are listed, whatever the level.
    if (bina.isEmpty()) {
        // The building list only grows: a building is appended when no item
        // holds exactly its text.
        KontrolDegeri& binalar = kayit[YerListesi(0)];
        // Unlike the lists below it, this one is not emptied first, so ekle has to keep out
        // buildings already there when the function runs again.
        const QStringList b = kolonDegerleri(
            v, QStringLiteral("SELECT ODA_Bina_No FROM Oda WHERE ODA_Turu='Y' GROUP BY ODA_Bina_No ORDER BY ODA_Bina_No"),
            {});
        for (const QString& x : b)
            ekle(binalar, x);
    } else if (seviye == 0) {
        KontrolDegeri& katlar = kayit[YerListesi(1)];
        for (const QString& x : kolonDegerleri(v,
                                                QStringLiteral("SELECT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=? AND "
                                                               "ODA_Turu='Y' GROUP BY ODA_Kat_No ORDER BY ODA_Kat_No"),
                                                {bina}))
            katlar.ogeEkle(x);
    } else if (seviye == 1 && !kat.isEmpty()) {
        KontrolDegeri& odalar = kayit[YerListesi(2)];
        for (const QString& x : kolonDegerleri(v,
                                                QStringLiteral("SELECT ODA_Oda_No FROM Oda WHERE ODA_Bina_No=? AND "
                                                               "ODA_Kat_No=? AND ODA_Turu='Y' GROUP BY ODA_Oda_No "
                                                               "ORDER BY ODA_Oda_No"),
                                                {bina, kat}))
            odalar.ogeEkle(x);
    }

    // The blank items added above are emptied out again, so beds and lockers offer free numbers
    // only. No `durum` is passed here. For a room that is not found both lists end up empty.
    if (seviye == 2) {
        KontrolDegeri& yataklar = kayit[YerListesi(3)];
        yataklar.listeyiBosalt();
        for (const QString& x : BosYatakListele(v, bina, kat, oda))
            yataklar.ogeEkle(x);
        KontrolDegeri& dolaplar = kayit[YerListesi(4)];
        dolaplar.listeyiBosalt();
        for (const QString& x : BosDolapListele(v, bina, kat, oda, serbestDolap))
            dolaplar.ogeEkle(x);
    }
}

void YerSec(db::Database& v, OgrenciKaydi& kayit, int eleman, int konum, bool serbestDolap)
{
    if (eleman < 0 || eleman > 4)
        return;
    // The selection has to come first, because the refill reads the chosen texts back from the
    // record.
    kayit[YerListesi(eleman)].sec(konum);
    BinaKatOdaDoldur(v, kayit, eleman, serbestDolap);
}

QStringList BosYatakListele(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                            const YerlesimDurumu* durum)
{
    const qint64 sayi = odaSayisi(v, "ODA_Yatak_Sayisi", bina, kat, oda);
    // Returns before the students are looked up, as a room without beds has nothing to offer.
    if (sayi <= 0)
        return {};
    QStringList tutulan;
    for (const YerlesimDurumu::Sakin& s : odadakiler(v, durum, bina, kat, oda)) tutulan << s.yatak;
    return bosNumaralar(sayi, tutulan);
}

QStringList BosDolapListele(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                            bool serbestDolap, const YerlesimDurumu* durum)
{
    const qint64 sayi = odaSayisi(v, "ODA_DolapSayisi", bina, kat, oda);
    if (sayi <= 0)
        return {};
    // With free locker assignment a locker may be offered although somebody holds it: a room with
    // 3 lockers gives 1, 2, 3.
    if (serbestDolap)
        return bosNumaralar(sayi, {});
    QStringList tutulan;
    for (const YerlesimDurumu::Sakin& s : odadakiler(v, durum, bina, kat, oda))
        if (s.dolapVar) tutulan << s.dolap;
    return bosNumaralar(sayi, tutulan);
}

rooms::IstenenYer KayittakiYer(const OgrenciKaydi& kayit)
{
    return {secili(kayit, 0), secili(kayit, 1), secili(kayit, 2), secili(kayit, 3), secili(kayit, 4)};
}

QString KayittakiCinsiyet(const OgrenciKaydi& kayit, const QString& kayitliCinsiyet)
{
    // The male box is looked at first and wins should both be marked. The stored gender is used
    // only when neither is, upper-cased so that it compares with "E" and "K".
    if (kayit.kontrol(QStringLiteral("w_ogr_nufus_cinsiyete")).isaret) return QStringLiteral("E");
    if (kayit.kontrol(QStringLiteral("w_ogr_nufus_cinsiyetk")).isaret) return QStringLiteral("K");
    return text::turkishUpper(kayitliCinsiyet);
}

rooms::IstenenYer KayitliYer(db::Database& v, qint64 konaklikNo, QString* cinsiyet)
{
    rooms::IstenenYer y;
    db::Recordset rs = v.query(
        QStringLiteral("SELECT OgrenciKonaklik.A_Ogr_Bina_No, OgrenciKonaklik.A_Ogr_Kat_No, "
                       "OgrenciKonaklik.A_Ogr_Oda_No, OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciKonaklik.A_Ogr_Dolap_No "
                       "FROM OgrenciKonaklik WHERE OgrenciKonaklik.A_Ogr_Konaklik_No=?"),
        {konaklikNo});
    // When no row is found, `y` keeps its empty texts.
    if (!rs.eof())
        y = {core::Metin(rs.fields(0).value()), core::Metin(rs.fields(1).value()), core::Metin(rs.fields(2).value()),
             core::Metin(rs.fields(3).value()), core::Metin(rs.fields(4).value())};
    // Gender comes from another table and costs a second query, so it is read only for callers
    // that ask for it.
    if (cinsiyet)
        *cinsiyet = core::Metin(
            v.scalar(QStringLiteral("SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {konaklikNo}));
    return y;
}

QString YerlesimKontrol(db::Database& v, const OgrenciKaydi& kayit, qint64 konaklikNo, bool serbestDolap,
                        const YerlesimDurumu* durum)
{
    const rooms::IstenenYer yer = KayittakiYer(kayit);
    // A record without a room passes at once, before the database is read.
    if (yer.odasiz()) return {};
    QString kayitliCinsiyet;
    // This call also fills kayitliCinsiyet, which the next statement uses, so the two cannot be
    // swapped.
    const rooms::IstenenYer kayitli = KayitliYer(v, konaklikNo, &kayitliCinsiyet);
    return rooms::YerlesimiDenetle(v, konaklikNo, KayittakiCinsiyet(kayit, kayitliCinsiyet), yer, kayitli,
                                   {serbestDolap, durum, {}})
        .mesaj();
}

}  // namespace students
