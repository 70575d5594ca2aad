#include "students/BosYerler.h"

#include "core/MetinIslemleri.h"
#include "core/Oturum.h"
#include "platform/text/TurkishText.h"
#include "rooms/OdaDegistirme.h"
#include "rooms/OdaTablosu.h"
#include "settings/SabitBilgiler.h"

#include <optional>
#include <vector>

namespace students {

namespace {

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
    std::vector<bool> dolu(size_t(std::max<qint64>(0, sayi)) + 1, false);
    for (const QString& t : tutulan) {
        if (t.isEmpty())
            continue;
        bool ok = false;
        const qint64 n = core::SayiOku(t, &ok);
        if (ok && n >= 1 && n <= sayi)
            dolu[size_t(n)] = true;
    }
    QStringList out;
    for (qint64 i = 1; i <= sayi; ++i)
        if (!dolu[size_t(i)])
            out << QString::number(i);
    return out;
}

qint64 odaSayisi(db::Database& v, const char* kolon, const QString& bina, const QString& kat, const QString& oda)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT %1 FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?")
                                   .arg(QLatin1String(kolon)),
                               {bina.trimmed(), kat.trimmed(), oda.trimmed()});
    return rs.eof() ? 0 : rs.fields(0).asInt();
}

// A student of a room from a row of number, bed, locker, first name and
// surname.
YerlesimDurumu::Sakin sakin(const db::Recordset& rs, int ilk = 0)
{
    YerlesimDurumu::Sakin s;
    s.no = rs.fields(ilk).asInt();
    s.yatak = core::Metin(rs.fields(ilk + 1).value());
    const db::Value dolap = rs.fields(ilk + 2).value();
    s.dolap = core::Metin(dolap);
    s.dolapVar = !dolap.isNull() && !text::turkishEquals(s.dolap, u"Null");
    s.adi = core::Metin(rs.fields(ilk + 3).value());
    s.soyadi = core::Metin(rs.fields(ilk + 4).value());
    return s;
}

// The other students of a room with the beds and lockers they hold, in
// number order: from `durum` when the run keeps one, else read.
std::vector<YerlesimDurumu::Sakin> odadakiler(db::Database& v, const YerlesimDurumu* durum, const QString& bina,
                                              const QString& kat, const QString& oda)
{
    if (durum) return durum->odadakiler(bina.trimmed(), kat.trimmed(), oda.trimmed());
    std::vector<YerlesimDurumu::Sakin> out;
    db::Recordset rs = v.query(
        QStringLiteral("SELECT OgrenciKonaklik.A_Ogr_Konaklik_No, OgrenciKonaklik.A_Ogr_Yatak_No, "
                       "OgrenciKonaklik.A_Ogr_Dolap_No, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi "
                       "FROM OgrenciKonaklik LEFT JOIN OgrenciGenel "
                       "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No "
                       "WHERE OgrenciKonaklik.A_Ogr_Bina_No=? AND OgrenciKonaklik.A_Ogr_Kat_No=? "
                       "AND OgrenciKonaklik.A_Ogr_Oda_No=? ORDER BY OgrenciKonaklik.A_Ogr_Konaklik_No"),
        {bina.trimmed(), kat.trimmed(), oda.trimmed()});
    for (; !rs.eof(); rs.moveNext()) out.push_back(sakin(rs));
    return out;
}

QString odaAdi(const QString& bina, const QString& kat, const QString& oda)
{
    return QStringLiteral("Bina: %1, Kat: %2, Oda: %3").arg(bina, kat, oda);
}

QString ogrenciAdi(qint64 no, const QString& adi, const QString& soyadi)
{
    const QString ad = (adi + u' ' + soyadi).trimmed();
    return ad.isEmpty() ? QStringLiteral("Konaklık No %1").arg(no)
                        : QStringLiteral("%1 (Konaklık No %2)").arg(ad).arg(no);
}

}  // namespace

bool AyniYer(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const qint64 na = core::SayiOku(a, &okA);
    const qint64 nb = core::SayiOku(b, &okB);
    if (okA && okB && !a.trimmed().isEmpty() && !b.trimmed().isEmpty())
        return na == nb;
    return a.trimmed() == b.trimmed();
}

bool YerlesimDurumu::OdaSirasi::operator()(const Oda& a, const Oda& b) const
{
    for (size_t i = 0; i < a.size(); ++i)
        if (const int c = text::turkishCompare(a[i], b[i]); c != 0) return c < 0;
    return false;
}

YerlesimDurumu::YerlesimDurumu(db::Database& v)
{
    db::Recordset rs = v.query(
        QStringLiteral("SELECT OgrenciKonaklik.A_Ogr_Bina_No, OgrenciKonaklik.A_Ogr_Kat_No, OgrenciKonaklik.A_Ogr_Oda_No, "
                       "OgrenciKonaklik.A_Ogr_Konaklik_No, OgrenciKonaklik.A_Ogr_Yatak_No, "
                       "OgrenciKonaklik.A_Ogr_Dolap_No, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi "
                       "FROM OgrenciKonaklik LEFT JOIN OgrenciGenel "
                       "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No"));
    for (; !rs.eof(); rs.moveNext()) {
        // A room of Null matches no room asked for, as in the query.
        if (rs.fields(0).isNull() || rs.fields(1).isNull() || rs.fields(2).isNull()) continue;
        const Sakin s = sakin(rs, 3);
        const Oda oda{core::Metin(rs.fields(0).value()), core::Metin(rs.fields(1).value()),
                      core::Metin(rs.fields(2).value())};
        odalar_[oda].insert_or_assign(s.no, s);
        ogrencininOdasi_.insert(s.no, oda);
    }
}

std::vector<YerlesimDurumu::Sakin> YerlesimDurumu::odadakiler(const QString& bina, const QString& kat,
                                                              const QString& oda) const
{
    std::vector<Sakin> out;
    const auto it = odalar_.find(Oda{bina, kat, oda});
    if (it == odalar_.end()) return out;
    out.reserve(it->second.size());
    for (const auto& [no, s] : it->second) out.push_back(s);
    return out;
}

void YerlesimDurumu::yerlestir(const Sakin& s, const QString& bina, const QString& kat, const QString& oda)
{
    if (const auto eski = ogrencininOdasi_.constFind(s.no); eski != ogrencininOdasi_.cend()) {
        const auto it = odalar_.find(*eski);
        if (it != odalar_.end()) it->second.erase(s.no);
        ogrencininOdasi_.erase(eski);
    }
    if (oda.isEmpty()) return;
    const Oda yeni{bina, kat, oda};
    odalar_[yeni].insert_or_assign(s.no, s);
    ogrencininOdasi_.insert(s.no, yeni);
}

bool SerbestDolapAtamasi()
{
    const auto a = settings::AyarServisi::yilAyarlari(core::oturum().OgretimYili);
    return a && a->serbestDolap;
}

void BinaKatOdaDoldur(db::Database& v, OgrenciKaydi& kayit, int seviye, bool serbestDolap)
{
    if (seviye < 0 || seviye > 4)
        return;
    const QString bina = secili(kayit, 0);
    // Levels below the chosen one are forgotten.
    const QString kat = seviye == 0 ? QString() : secili(kayit, 1);
    const QString oda = seviye <= 1 ? QString() : secili(kayit, 2);

    if (seviye < 3)
        for (int e = seviye + 1; e <= 4; ++e) {
            KontrolDegeri& l = kayit[YerListesi(e)];
            l.listeyiBosalt();
            l.ogeEkle(QString());
        }

    if (bina.isEmpty()) {
        // The building list only grows: a building is appended when no item
        // holds exactly its text.
        KontrolDegeri& binalar = kayit[YerListesi(0)];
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
    kayit[YerListesi(eleman)].sec(konum);
    BinaKatOdaDoldur(v, kayit, eleman, serbestDolap);
}

QStringList BosYatakListele(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                            const YerlesimDurumu* durum)
{
    const qint64 sayi = odaSayisi(v, "ODA_Yatak_Sayisi", bina, kat, oda);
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
    if (serbestDolap)
        return bosNumaralar(sayi, {});
    QStringList tutulan;
    for (const YerlesimDurumu::Sakin& s : odadakiler(v, durum, bina, kat, oda))
        if (s.dolapVar) tutulan << s.dolap;
    return bosNumaralar(sayi, tutulan);
}

QString YerlesimKontrol(db::Database& v, const OgrenciKaydi& kayit, qint64 konaklikNo, bool serbestDolap,
                        const YerlesimDurumu* durum)
{
    const QString bina = secili(kayit, 0), kat = secili(kayit, 1), oda = secili(kayit, 2);
    const QString yatak = secili(kayit, 3), dolap = secili(kayit, 4);
    if (oda.isEmpty())
        return {};

    // The student's own stored place is always his to keep.
    QString eBina, eKat, eOda, eYatak, eDolap, eCinsiyet;
    {
        db::Recordset rs = v.query(
            QStringLiteral("SELECT OgrenciKonaklik.A_Ogr_Bina_No, OgrenciKonaklik.A_Ogr_Kat_No, "
                           "OgrenciKonaklik.A_Ogr_Oda_No, OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciKonaklik.A_Ogr_Dolap_No, "
                           "OgrenciGenel.Ogr_Nufus_Cinsiyet FROM OgrenciKonaklik LEFT JOIN OgrenciGenel "
                           "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No "
                           "WHERE OgrenciKonaklik.A_Ogr_Konaklik_No=?"),
            {konaklikNo});
        if (!rs.eof()) {
            eBina = core::Metin(rs.fields(0).value());
            eKat = core::Metin(rs.fields(1).value());
            eOda = core::Metin(rs.fields(2).value());
            eYatak = core::Metin(rs.fields(3).value());
            eDolap = core::Metin(rs.fields(4).value());
            eCinsiyet = core::Metin(rs.fields(5).value());
        } else {
            eCinsiyet = core::Metin(
                v.scalar(QStringLiteral("SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {konaklikNo}));
        }
    }
    const bool ayniOda = !eOda.isEmpty() && text::turkishEquals(bina, eBina) && text::turkishEquals(kat, eKat) &&
                         text::turkishEquals(oda, eOda);
    const QString yer = odaAdi(bina, kat, oda);

    if (!ayniOda) {
        QString cinsiyet;
        if (kayit.kontrol(QStringLiteral("w_ogr_nufus_cinsiyete")).isaret)
            cinsiyet = QStringLiteral("E");
        else if (kayit.kontrol(QStringLiteral("w_ogr_nufus_cinsiyetk")).isaret)
            cinsiyet = QStringLiteral("K");
        else
            cinsiyet = text::turkishUpper(eCinsiyet);
        db::Recordset o = v.query(
            QStringLiteral("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
            {bina, kat, oda});
        if (!o.eof()) {
            const rooms::TasimaSonucu s = rooms::CinsiyetKurali(rooms::OdaCinsiyetKodu(o.fields(0).value()), cinsiyet);
            // A room whose code is none of the known ones is reserved for
            // nobody: only a reservation for the other gender refuses.
            if (s != rooms::TasimaSonucu::Tasindi && s != rooms::TasimaSonucu::Yok)
                return rooms::TasimaMesaji(s) + QStringLiteral(" (%1)").arg(yer);
        }
    }

    struct Sinama {
        QString YerlesimDurumu::Sakin::*tutulan;
        QString deger;
        QString eski;
        const char* ad;
    };
    std::vector<Sinama> sinamalar = {{&YerlesimDurumu::Sakin::yatak, yatak, eYatak, "yatak"}};
    if (!serbestDolap)
        sinamalar.push_back({&YerlesimDurumu::Sakin::dolap, dolap, eDolap, "dolap"});
    std::optional<std::vector<YerlesimDurumu::Sakin>> digerleri;
    for (const Sinama& s : sinamalar) {
        if (s.deger.isEmpty() || (ayniOda && AyniYer(s.deger, s.eski)))
            continue;
        if (!digerleri) digerleri = odadakiler(v, durum, bina, kat, oda);
        for (const YerlesimDurumu::Sakin& o : *digerleri) {
            if (o.no == konaklikNo || !AyniYer(s.deger, o.*s.tutulan))
                continue;
            return QStringLiteral("%1 numaralı %2 (%3) başka bir öğrenciye verilmiştir: %4. "
                                  "Lütfen boş bir %2 seçiniz.")
                .arg(s.deger, QLatin1String(s.ad), yer, ogrenciAdi(o.no, o.adi, o.soyadi));
        }
    }
    return {};
}

}  // namespace students
