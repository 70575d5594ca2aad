#include "students/HizliKayit.h"

#include "core/MetinIslemleri.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/sys/SysError.h"
#include "platform/text/TurkishText.h"
#include "students/BosYerler.h"
#include "students/NumaraKurali.h"
#include "students/OgrenciKaydi.h"
#include "students/OgrenciServisi.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <limits>

namespace students {

namespace {

constexpr qint64 kEnBuyukLong = std::numeric_limits<qint32>::max();

// A number cell: digits only and within the Long columns that hold it.
bool UzunSayi(const QString& metin, qint64& sayi)
{
    bool gecerli = false;
    sayi = core::SayiOku(metin, &gecerli);
    return gecerli && sayi <= kEnBuyukLong;
}

QString OdaAdi(const HizliSatir& s)
{
    return QStringLiteral("Bina: %1, Kat: %2, Oda: %3").arg(s.bina.trimmed(), s.kat.trimmed(), s.oda.trimmed());
}

// One room as a key that ignores case the Turkish way and outer blanks.
QString OdaAnahtari(const HizliSatir& s)
{
    return text::turkishUpper(s.bina.trimmed()) + u'\x1f' + text::turkishUpper(s.kat.trimmed()) + u'\x1f' +
           text::turkishUpper(s.oda.trimmed());
}

// A bed or locker text as the number it names; the text itself when it is
// not a whole number, so "02" and "2" are the same place.
QString YerAnahtari(const QString& yer)
{
    bool ok = false;
    const qint64 n = core::SayiOku(yer, &ok);
    return ok ? QString::number(n) : yer.trimmed();
}

bool ListedeVar(const QStringList& liste, const QString& yer)
{
    const QString a = YerAnahtari(yer);
    for (const QString& x : liste)
        if (YerAnahtari(x) == a) return true;
    return false;
}

bool SatirVar(db::Database& v, const QString& sql, qint64 no)
{
    return !v.query(sql, {no}).eof();
}

// A checked row, ready to be written.
struct Hazir {
    int satir = 0;
    qint64 no = 0;
    qint64 okulNo = 0;
    qint64 kalYil = 0;
    bool yeniKonaklik = false;
    bool yeniGenel = false;
    bool okulVar = false;  // A_Ogr_Okul_No is written
    qint64 okulKodu = 0;
};

// The checks that need only the row itself.
QString SatirKontrol(const HizliSatir& s, Hazir& h)
{
    if (!UzunSayi(s.konaklikNo, h.no) || h.no == 0)
        return QStringLiteral("Konaklik numarasına sıfırdan büyük bir tamsayı giriniz (\"%1\").").arg(s.konaklikNo.trimmed());
    if (s.okulNo.trimmed().isEmpty()) return QStringLiteral("Okul numarasını boş geçemezsiniz.");
    if (!UzunSayi(s.okulNo, h.okulNo) || h.okulNo == 0)
        return QStringLiteral("Okul numarasına sıfırdan büyük bir tamsayı giriniz (\"%1\").").arg(s.okulNo.trimmed());
    if (!UzunSayi(QStringLiteral("0") + s.kalYil.trimmed(), h.kalYil))
        return QStringLiteral("Kal. Yıl sütununa bir tamsayı giriniz (\"%1\").").arg(s.kalYil.trimmed());
    if (s.turu < 0 || s.turu >= HizliOgrenciTurleri().size()) return QStringLiteral("Öğrenci türünü seçiniz.");
    if (s.sinif.size() > 20) return QStringLiteral("Sınıfı en çok 20 karakter olabilir.");
    if (s.adi.trimmed().size() > 50 || s.soyadi.trimmed().size() > 50)
        return QStringLiteral("Öğrencinin adı ve soyadı en çok 50 karakter olabilir.");
    return {};
}

// The placement of a new student: a dormitory room of his gender, a bed and
// a locker that exist there and no stored student holds.
QString YerKontrol(db::Database& v, const HizliSatir& s, qint64 no, bool serbestDolap, const YerlesimDurumu& durum)
{
    const QString oda = s.oda.trimmed(), yatak = s.yatak.trimmed(), dolap = s.dolap.trimmed();
    if (oda.isEmpty()) {
        if (!yatak.isEmpty() || !dolap.isEmpty())
            return QStringLiteral("Yatak ve dolap numarası için odayı da seçiniz (%1).").arg(OdaAdi(s));
        return {};
    }
    // The placing conditions (room, kind, gender, bed, locker), as the
    // student form checks them.
    OgrenciKaydi kayit;
    const QStringList yer{s.bina, s.kat, s.oda, s.yatak, s.dolap};
    for (int i = 0; i < yer.size(); ++i) kayit[YerListesi(i)].metin = yer[i].trimmed();
    const bool kiz = s.cinsiyet == QStringLiteral("Kız");
    kayit[QStringLiteral("w_ogr_nufus_cinsiyetk")].isaret = kiz;
    kayit[QStringLiteral("w_ogr_nufus_cinsiyete")].isaret = !kiz;
    if (QString m = YerlesimKontrol(v, kayit, no, serbestDolap, &durum); !m.isEmpty()) return m;

    if (!dolap.isEmpty() && !ListedeVar(BosDolapListele(v, s.bina, s.kat, s.oda, serbestDolap, &durum), dolap))
        return QStringLiteral("%1 numaralı dolap bu odada yok (%2).").arg(dolap, OdaAdi(s));
    return {};
}

// The school of a new student: the named one, or the only school when the
// cell is empty. An unknown name stores the student without a school.
QString OkulKontrol(db::Database& v, const HizliSatir& s, Hazir& h)
{
    const QString ad = s.okul.trimmed();
    if (!ad.isEmpty()) {
        db::Recordset rs = v.query(QStringLiteral("SELECT Okul_No FROM Okul WHERE Okul_Adi=?"), {ad});
        if (!rs.eof()) {
            h.okulVar = true;
            h.okulKodu = core::SayiOku(core::Metin(rs.fields(0).value()));
        }
        return {};
    }
    if (v.scalar(QStringLiteral("SELECT COUNT(Okul_No) FROM Okul")).asInt() != 1)
        return QStringLiteral("Öğrencinin okul bilgisini boş geçemezsiniz.");
    h.okulVar = true;
    h.okulKodu = core::SayiOku(core::Metin(v.scalar(QStringLiteral("SELECT Okul_No FROM Okul"))));
    return {};
}

// The refused student as the grid shows him: number, first name, surname.
QString OgrenciAdi(const HizliSatir& s)
{
    QStringList l;
    for (const QString& p : {s.konaklikNo, s.adi, s.soyadi})
        if (!p.trimmed().isEmpty()) l << p.trimmed();
    return l.join(u' ');
}

QString KaydedilemediMesaji(const QString& dosya)
{
    return QStringLiteral("Öğrenci %1 dosyasına kaydedilemedi; bu satırdan hiçbir bilgi yazılmadı.").arg(dosya);
}

void Yaz(db::Database& v, const HizliSatir& s, const Hazir& h)
{
    if (h.yeniKonaklik) {
        QStringList sutunlar{QStringLiteral("A_Ogr_Konaklik_No")};
        db::Params p{h.no};
        const auto koy = [&](const char* sutun, const db::Value& deger) {
            sutunlar << QLatin1String(sutun);
            p.push_back(deger);
        };
        // Building, floor, room and bed only when chosen; the locker always.
        const std::pair<const char*, QString> yer[] = {{"A_Ogr_Bina_No", s.bina.trimmed()},
                                                       {"A_Ogr_Kat_No", s.kat.trimmed()},
                                                       {"A_Ogr_Oda_No", s.oda.trimmed()},
                                                       {"A_Ogr_Yatak_No", s.yatak.trimmed()}};
        for (const auto& [sutun, deger] : yer)
            if (!deger.isEmpty()) koy(sutun, deger);
        koy("A_Ogr_Dolap_No", s.dolap.trimmed());
        koy("A_Ogr_Kaldigi_Yil", h.kalYil);
        if (h.okulVar) koy("A_Ogr_Okul_No", h.okulKodu);
        const QString evci = s.evci ? QStringLiteral("1") : QStringLiteral("0");
        koy("A_Ogr_Evci", evci);
        koy("A_Ogr_EvciCikis", evci);
        koy("A_Ogr_EvciDonus", evci);
        v.execute(QStringLiteral("INSERT INTO OgrenciKonaklik (%1) VALUES (%2)")
                      .arg(sutunlar.join(QStringLiteral(", ")),
                           QStringList(sutunlar.size(), QStringLiteral("?")).join(QStringLiteral(","))),
                  p, db::FailOnError);
    }
    if (h.yeniGenel)
        v.execute(QStringLiteral("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, "
                                 "Ogr_Sinif, Ogr_Nufus_Cinsiyet, Ogr_Turu) VALUES (?,?,?,?,?,?,?)"),
                  {h.no, s.soyadi.trimmed(), s.adi.trimmed(), h.okulNo, s.sinif,
                   s.cinsiyet == QStringLiteral("Kız") ? QStringLiteral("K") : QStringLiteral("E"),
                   QString::number(s.turu)},
                  db::FailOnError);
    DevamsizlikSatiriEkle(v, h.no);
}

}  // namespace

QStringList HizliOgrenciTurleri()
{
    return {QStringLiteral("Parasız Yatılı"), QStringLiteral("Paralı Yatılı"), QStringLiteral("Burslu"),
            QStringLiteral("Gündüzlü")};
}

QStringList HizliCinsiyetler()
{
    return {QStringLiteral("Erkek"), QStringLiteral("Kız")};
}

QString HizliKayitSonucu::mesaj() const
{
    if (!hata.isEmpty()) return hata;
    if (reddedilen.isEmpty()) return {};
    QStringList satirlar{QStringLiteral("Aşağıdaki satırlar kaydedilmedi; düzeltip tekrar kaydediniz:")};
    for (const HizliRet& r : reddedilen)
        satirlar << (r.ogrenci.isEmpty() ? QStringLiteral("%1. satır: %2").arg(r.satir).arg(r.mesaj)
                                         : QStringLiteral("%1. satır (%2): %3").arg(r.satir).arg(r.ogrenci, r.mesaj));
    return satirlar.join(u'\n');
}

HizliKayitSonucu HizliKayitKaydet(const QVector<HizliSatir>& satirlar)
{
    HizliKayitSonucu sonuc;
    QString dosya;
    try {
        db::Database v = core::YilVeritabaniAc(core::oturum().ArsivTuru);
        dosya = QFileInfo(v.path()).fileName();
        const bool serbestDolap = SerbestDolapAtamasi();

        // One short write transaction holds the checks and the writes: a bed,
        // a locker or a number another copy gave meanwhile is seen by the
        // check, never given twice (no box is shown while it is open). It
        // holds the other file of the year too: a number a move or another
        // copy put there meanwhile is seen as well.
        NumaraKurali numaralar(v, core::oturum().ArsivTuru == QStringLiteral("A"));
        db::Transaction kayit(v);
        const auto digerDosya = numaralar.tut();
        // The beds and lockers the stored students hold, read once.
        const YerlesimDurumu durum(v);

        // First pass: every check, before anything is written.
        QVector<Hazir> hazirlar;
        QHash<qint64, int> konaklikSatiri, okulNoSatiri;
        QHash<QString, int> yatakSatiri, dolapSatiri;
        for (int i = 0; i < satirlar.size(); ++i) {
            const HizliSatir& s = satirlar[i];
            const int satir = i + 1;
            if (s.konaklikNo.trimmed().isEmpty()) {
                sonuc.bosSatirlar << satir;
                continue;
            }
            const auto ret = [&](const QString& m) { sonuc.reddedilen.push_back({satir, m, OgrenciAdi(s)}); };
            Hazir h;
            h.satir = satir;
            if (QString m = SatirKontrol(s, h); !m.isEmpty()) {
                ret(m);
                continue;
            }
            // Numbers, beds and lockers over the other rows of the grid: the
            // first row keeps them.
            if (const int r = konaklikSatiri.value(h.no); r) {
                ret(QStringLiteral("Konaklik numarası %1, %2. satırda da kullanılmaktadır.").arg(h.no).arg(r));
                continue;
            }
            konaklikSatiri.insert(h.no, satir);
            if (const int r = okulNoSatiri.value(h.okulNo); r) {
                ret(QStringLiteral("Okul numarası %1, %2. satırda da kullanılmaktadır.").arg(h.okulNo).arg(r));
                continue;
            }
            okulNoSatiri.insert(h.okulNo, satir);

            // A number the other file of the year holds is refused, as the
            // student form refuses it: he would be in both files.
            if (QString m = numaralar.digerDosyada(h.no); !m.isEmpty()) {
                ret(m);
                continue;
            }
            // The stored rows: a stored student is found again and left as
            // he is; a number held by another student refuses the row.
            h.yeniKonaklik = !SatirVar(
                v, QStringLiteral("SELECT A_Ogr_Konaklik_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), h.no);
            {
                db::Recordset g =
                    v.query(QStringLiteral("SELECT Ogr_Numarasi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {h.no});
                h.yeniGenel = g.eof();
                if (!h.yeniGenel && core::SayiOku(core::Metin(g.fields(0).value())) != h.okulNo) {
                    ret(QStringLiteral("Konaklik numarası %1 kayıtlı bir öğrencide %2 okul numarasıyla "
                                       "kullanılmaktadır.")
                            .arg(h.no)
                            .arg(core::Metin(g.fields(0).value())));
                    continue;
                }
            }
            {
                db::Recordset o = v.query(QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE "
                                                         "Ogr_Numarasi=? AND Ogr_Konaklik_No<>? ORDER BY Ogr_Konaklik_No"),
                                          {h.okulNo, h.no});
                if (!o.eof()) {
                    ret(QStringLiteral("Okul numarası %1 kayıtlı başka bir öğrencide kullanılmaktadır "
                                       "(Konaklık No %2).")
                            .arg(h.okulNo)
                            .arg(core::Metin(o.fields(0).value())));
                    continue;
                }
            }

            // A stored boarding row is kept: its place and school are not
            // written again, so they are not checked.
            if (h.yeniKonaklik) {
                if (QString m = YerKontrol(v, s, h.no, serbestDolap, durum); !m.isEmpty()) {
                    ret(m);
                    continue;
                }
                if (!s.oda.trimmed().isEmpty()) {
                    const QString oda = OdaAnahtari(s);
                    const QString yatak = s.yatak.trimmed(), dolap = s.dolap.trimmed();
                    if (!yatak.isEmpty()) {
                        const QString a = oda + u'\x1f' + YerAnahtari(yatak);
                        if (const int r = yatakSatiri.value(a); r) {
                            ret(QStringLiteral("%1 numaralı yatak (%2) %3. satırdaki öğrenciye (%4) de verilmiştir.")
                                    .arg(yatak, OdaAdi(s))
                                    .arg(r)
                                    .arg(OgrenciAdi(satirlar[r - 1])));
                            continue;
                        }
                    }
                    if (!dolap.isEmpty() && !serbestDolap) {
                        const QString a = oda + u'\x1f' + YerAnahtari(dolap);
                        if (const int r = dolapSatiri.value(a); r) {
                            ret(QStringLiteral("%1 numaralı dolap (%2) %3. satırdaki öğrenciye (%4) de verilmiştir.")
                                    .arg(dolap, OdaAdi(s))
                                    .arg(r)
                                    .arg(OgrenciAdi(satirlar[r - 1])));
                            continue;
                        }
                    }
                    if (!yatak.isEmpty()) yatakSatiri.insert(oda + u'\x1f' + YerAnahtari(yatak), satir);
                    if (!dolap.isEmpty()) dolapSatiri.insert(oda + u'\x1f' + YerAnahtari(dolap), satir);
                }
                if (QString m = OkulKontrol(v, s, h); !m.isEmpty()) {
                    ret(m);
                    continue;
                }
            }
            hazirlar.push_back(h);
        }

        // Second pass: each student's rows all or nothing (a savepoint of
        // his own), the whole save one commit: a commit per student syncs
        // the file to disk a hundred times for a hundred rows.
        QVector<int> yazilan;
        for (const Hazir& h : hazirlar) {
            try {
                db::Transaction tx(v);
                Yaz(v, satirlar[h.satir - 1], h);
                tx.commit();
                yazilan << h.satir;
            } catch (const db::Error&) {
                sonuc.reddedilen.push_back({h.satir, KaydedilemediMesaji(dosya), OgrenciAdi(satirlar[h.satir - 1])});
            }
        }
        try {
            kayit.commit();
            sonuc.kaydedilen = yazilan;
        } catch (const db::Error&) {
            // The commit failed: none of the students reached the file.
            for (const int satir : yazilan)
                sonuc.reddedilen.push_back({satir, KaydedilemediMesaji(dosya), OgrenciAdi(satirlar[satir - 1])});
        }
    } catch (const db::Error& e) {
        dosya = core::HataDosyasi(e, dosya);
        sonuc.hata = core::MesgulMu(e) ? core::MesgulMesaji(dosya)
                                       : QStringLiteral("Öğrenciler kaydedilemedi: %1 dosyası okunamadı.")
                                             .arg(dosya.isEmpty() ? QStringLiteral("yıl veri") : dosya);
    } catch (const sys::SysError&) {
        sonuc.hata = QStringLiteral("Öğrenciler kaydedilemedi: %1 dosyası açılamadı.")
                         .arg(dosya.isEmpty() ? QStringLiteral("yıl veri") : dosya);
    }
    std::sort(sonuc.reddedilen.begin(), sonuc.reddedilen.end(),
              [](const HizliRet& a, const HizliRet& b) { return a.satir < b.satir; });
    return sonuc;
}

namespace {

QStringList Liste(db::Database& v, const QString& sql, const db::Params& p = {})
{
    QStringList l;
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext()) l << core::Metin(rs.fields(0).value()).trimmed();
    return l;
}

}  // namespace

QStringList HizliBinaListesi(db::Database& v)
{
    return Liste(v, QStringLiteral("SELECT ODA_Bina_No FROM Oda GROUP BY ODA_Bina_No"));
}

QStringList HizliKatListesi(db::Database& v, const QString& bina)
{
    return Liste(v, QStringLiteral("SELECT DISTINCT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=?"), {bina});
}

QStringList HizliOdaListesi(db::Database& v, const QString& bina, const QString& kat)
{
    return Liste(v, QStringLiteral("SELECT ODA_Oda_No FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Turu='Y'"),
                 {bina, kat});
}

QStringList HizliSinifListesi(db::Database& v)
{
    return Liste(v, QStringLiteral("SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel"));
}

QStringList HizliOkulListesi(db::Database& v)
{
    return Liste(v, QStringLiteral("SELECT Okul_Adi FROM Okul"));
}

bool HizliNumaraKayitli(db::Database& v, qint64 konaklikNo)
{
    return SatirVar(v, QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), konaklikNo);
}

QStringList HizliBosYataklar(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                             const QString& ustSatirYatak)
{
    QStringList l = BosYatakListele(v, bina, kat, oda);
    l.removeIf([&](const QString& x) { return !ustSatirYatak.trimmed().isEmpty() && YerAnahtari(x) == YerAnahtari(ustSatirYatak); });
    return l;
}

QStringList HizliBosDolaplar(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                             const QString& ustSatirDolap, bool serbestDolap)
{
    QStringList l = BosDolapListele(v, bina, kat, oda, serbestDolap);
    l.removeIf([&](const QString& x) { return !ustSatirDolap.trimmed().isEmpty() && YerAnahtari(x) == YerAnahtari(ustSatirDolap); });
    return l;
}

}  // namespace students
