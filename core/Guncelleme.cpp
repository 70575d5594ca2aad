#include "core/Guncelleme.h"

#include "core/Degerler.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/SemaYardimcilari.h"
#include "core/Tarih.h"
#include "platform/sys/Clock.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

using namespace sema;

namespace {

void kolonEkle(db::Database& v, const EkKolon& e)
{
    // Columns added on their own accept "" (the flag only acts on texts).
    if (TabloVarmi(v, e.tablo) && !TabloAlaniVarmi(v, e.tablo, e.kolon.ad))
        AlanOlustur(v, e.tablo, e.kolon.ad, e.kolon.tur, e.kolon.boyut, true);
}

void nullDoldur(db::Database& v, const NullDoldurma& d)
{
    if (!TabloAlaniVarmi(v, d.tablo, d.kolon)) return;
    // Rows the screens store later have Null here until the next upgrade
    // (the screens read a Null as its default). A file that cannot be
    // written (a read-only data root) keeps them: the fill waits for a
    // writable run instead of refusing the file.
    if (v.readOnly()) return;
    // Counted first: an up-to-date file is only read, so an upgrade of a
    // read-only or busy file with nothing to do takes no write lock.
    if (v.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [%2] IS NULL").arg(d.tablo, d.kolon)).asInt() == 0)
        return;
    v.execute(QStringLiteral("UPDATE [%1] SET [%2]=%3 WHERE [%2] IS NULL").arg(d.tablo, d.kolon, d.degerSql));
}

// Makes the table by its statement when missing, then its further columns;
// true when the table was made now.
bool yeniTablo(db::Database& v, const YeniTablo& t)
{
    bool yapildi = false;
    if (!TabloVarmi(v, t.ad)) {
        v.execute(t.createSql);
        yapildi = true;
    }
    for (const Kolon& k : t.ekKolonlar)
        if (!TabloAlaniVarmi(v, t.ad, k.ad)) AlanOlustur(v, t.ad, k.ad, k.tur, k.boyut, true);
    return yapildi;
}

bool arsivMi(const QString& yol)
{
    return QFileInfo(yol).fileName().compare(QStringLiteral("ARSIV.MDB"), Qt::CaseInsensitive) == 0;
}

const QStringList& eskiBayraklar()
{
    static const QStringList v = {"Ogr_Parali_Yatili", "Ogr_Parasiz_Yatili", "ogr_yatili",
                                  "ogr_burslu", "Ogr_Gunduzlu", "Ogr_Tasimali"};
    return v;
}

bool eskiBayrakVar(const db::Database& v)
{
    for (const QString& k : eskiBayraklar())
        if (TabloAlaniVarmi(v, "OgrenciGenel", k)) return true;
    return false;
}

// The boarding type from the older flag columns, then the flags go.
void ogrenciTuruDonustur(db::Database& v)
{
    v.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Turu='0'"));
    if (TabloAlaniVarmi(v, "OgrenciGenel", "ogr_burslu"))
        v.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Turu='2' WHERE ogr_burslu='1'"));
    if (TabloAlaniVarmi(v, "OgrenciGenel", "Ogr_Parali_Yatili"))
        v.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Turu='1' WHERE Ogr_Parali_Yatili='1'"));
    // Day students keep their kind instead of becoming free boarders.
    if (TabloAlaniVarmi(v, "OgrenciGenel", "Ogr_Gunduzlu"))
        v.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Turu='3' WHERE Ogr_Gunduzlu='1' AND Ogr_Turu='0'"));
    for (const QString& k : eskiBayraklar())
        if (TabloAlaniVarmi(v, "OgrenciGenel", k)) AlanSil(v, "OgrenciGenel", k);
}

// First numbering of the departments of each school from its students.
void bolumleriNumarala(db::Database& v)
{
    db::Recordset rs = v.query(QStringLiteral(
        "SELECT DISTINCT Okul.Okul_No, OgrenciGenel.Ogr_Bolumu "
        "FROM (Okul LEFT JOIN OgrenciKonaklik ON Okul.Okul_No = OgrenciKonaklik.A_Ogr_Okul_No) "
        "LEFT JOIN OgrenciGenel ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No "
        "GROUP BY Okul.Okul_No, OgrenciGenel.Ogr_Bolumu ORDER BY Okul.Okul_No, OgrenciGenel.Ogr_Bolumu"));
    qint64 onceki = -1;
    qint64 sayac = 1;
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 okul = rs.fields(0).asInt();
        if (okul != onceki) {
            onceki = okul;
            sayac = 1;
        }
        const QString ad = Kirp(rs.fields(1).asString());
        if (ad.isEmpty()) continue;
        v.execute(QStringLiteral("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (?, ?, ?)"),
                  {okul, sayac, ad}, db::FailOnError);
        // Only the students of this school get its number.
        v.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_BolumNo=? WHERE Ogr_Bolumu=? AND Ogr_Konaklik_No IN "
                                 "(SELECT A_Ogr_Konaklik_No FROM OgrenciKonaklik WHERE A_Ogr_Okul_No=?)"),
                  {sayac, ad, okul}, db::FailOnError);
        ++sayac;
    }
    rs.close();
}

void eskiIliskiyiKaldir(db::Database& v)
{
    IndeksSil(v, "OgrenciKonaklik", EskiIliskiAdi());
    IliskiSil(v, EskiIliskiAdi());
}

// Runs one step of the second stage; a failure shows the stage's box and
// abandons the whole upgrade (rolled back by the caller's transaction).
// Another process holding the write lock: the whole stage starts again
// under the lock (see tekIslemde), without a box.
bool kilitli(const db::Error& e)
{
    return e.number() == db::err::RecordLocked;
}

template <class F>
void ikinciAsama(F&& adim)
{
    try {
        adim();
    } catch (const db::Error& e) {
        if (kilitli(e)) throw;
        sys::msgBox(e.description(), sys::vbExclamation, QStringLiteral("ALAN_EKLE_KONAKLIK"));
        throw IslemIptal(QStringLiteral("ALAN_EKLE_KONAKLIK"), e.number(), e.description());
    }
}

// Runs a whole upgrade stage in one transaction: it happens whole or not at
// all. The transaction starts without the write lock, and every step tests
// before it writes, so a file with nothing to change is only read (a
// read-only data root shows no box). When a step has work but another
// process holds the write lock, the stage is rolled back and run again
// under the write lock, waiting for the other process; the steps then find
// what it has done.
template <class F>
void tekIslemde(db::Database& v, F&& asama)
{
    try {
        db::Transaction tx(v, db::Transaction::Read);
        asama();
        tx.commit();
        return;
    } catch (const db::Error& e) {
        if (!kilitli(e)) throw;
    }
    db::Transaction tx(v);
    asama();
    tx.commit();
}

}  // namespace

// ---------------------------------------------------------------------------

void SabitMdb_Guncelle(const QString& yol)
{
    db::Database v = db::Database::open(sys::resolvePath(yol));
    tekIslemde(v, [&] {
        for (const EkKolon& e : StartupEkKolonlari()) kolonEkle(v, e);
        for (const NullDoldurma& d : StartupNullDoldurmalari()) nullDoldur(v, d);
        if (const Indeks& i = SabitBilgilerIndex1(); !IndeksVarmi(v, "sabitbilgiler", i.ad))
            IndeksOlustur(v, "sabitbilgiler", i.ad, i.birincil, i.tekil, i.gerekli, i.kolonlar.join(u' '));
        if (!TabloVarmi(v, EtutSaatTablosu().ad)) {
            yeniTablo(v, EtutSaatTablosu());
            db::Recordset rs = v.query(QStringLiteral("SELECT * FROM sabitbilgiler"));
            for (; !rs.eof(); rs.moveNext()) {
                const QString yil = Kirp(rs.fields(u"Sb_Yil").asString());
                for (int i = 1; i <= 5; ++i) {
                    const QString saat = Kirp(rs.fields(QStringLiteral("SB_ETUT%1SAAT").arg(i)).asString());
                    v.execute(QStringLiteral("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) "
                                             "VALUES (?, 1, ?, ?, ?)"),
                              {i, yil, QString::number(i) + QStringLiteral(".ETÜT SAAT"), saat}, db::FailOnError);
                }
            }
        }
    });
}

bool SabitMdb_YeniAlanEkle(const QString& yol)
{
    try {
        SabitMdb_Guncelle(yol);
        return true;
    } catch (const db::Error& e) {
        GenelHata(e.number(), e.description(), QStringLiteral("SabitMdb_YeniAlanEkle"), true);
    }
    return false;
}

void YilMdb_YeniAlanEkle(const QString& yolVerilen)
{
    const QString yol = sys::resolvePath(yolVerilen);
    if (!QFileInfo(yol).isFile()) return;
    db::Database v = db::Database::open(yol);

    // An older file is copied aside before anything of it changes.
    const bool eskiIliski = IliskiVarmi(v, EskiIliskiAdi());
    const bool eskiBayrak = eskiBayrakVar(v);
    if ((eskiIliski && !arsivMi(yol)) || (eskiBayrak && arsivMi(yol))) Versiyon323Yedekle(yol);

    // The old relation goes first, inside the stage's transaction: the
    // rebuilds of the steps below must not run against its key, and a stop
    // half way must leave the file as it was.
    tekIslemde(v, [&] {
        if (IliskiVarmi(v, EskiIliskiAdi())) eskiIliskiyiKaldir(v);
        for (const EkKolon& e : YilEkKolonlari1()) kolonEkle(v, e);
        for (const EkKolon& e : YilGenisletilenKolonlar())
            if (!AlanBoyutuUygunmu(v, e.tablo, e.kolon.ad, 50) && TabloVarmi(v, e.tablo))
                if (!AlanTipiDegistir(v, e.tablo, e.kolon.ad, Tur::Metin, 50, true))
                    throw db::Error(db::err::ConversionError, db::errorText(db::err::ConversionError) +
                                                                  QStringLiteral(" (%1.%2)").arg(e.tablo, e.kolon.ad));
        for (const YeniTablo& t : YilVodTablolari()) yeniTablo(v, t);
        for (const QString& k : YilDoubleYedekKolonlari())
            if (!TabloAlaniVarmi(v, "OgrenciKonaklik", k)) AlanOlustur(v, "OgrenciKonaklik", k, Tur::Cift, 0, false);
        for (const EkKolon& e : YilEkKolonlari2()) kolonEkle(v, e);
        for (const NullDoldurma& d : YilNullDoldurmalari()) nullDoldur(v, d);
        yeniTablo(v, EtutDevamTablosu());
        if (const Indeks& i = EtutDevamIndeksi(); !IndeksVarmi(v, "ETUTDEVAM", i.ad))
            IndeksOlustur(v, "ETUTDEVAM", i.ad, i.birincil, i.tekil, i.gerekli, i.kolonlar.join(u' '));
        if (yeniTablo(v, BolumlerTablosu()) && v.scalar(QStringLiteral("SELECT COUNT(*) FROM BOLUMLER")).asInt() == 0)
            bolumleriNumarala(v);
        yeniTablo(v, AlanlarTablosu());
        ALAN_EKLE_KONAKLIK(v, yol);
        // Last, when every table it names is there. Made directly, not
        // through IndeksOlustur: a write refused for another process's lock
        // must reach the stage, which runs again under the write lock.
        for (const EkIndeks& e : YilEkIndeksleri())
            if (TabloVarmi(v, e.tablo) && !IndeksVarmi(v, e.tablo, e.indeks.ad)) {
                db::IndexDef d;
                d.name = e.indeks.ad;
                d.fields = e.indeks.kolonlar;
                v.schema().createIndex(e.tablo, d);
            }
    });
}

void ALAN_EKLE_KONAKLIK(db::Database& v, const QString& yol)
{
    Q_UNUSED(yol);
    ikinciAsama([&] {
        if (IliskiVarmi(v, EskiIliskiAdi())) eskiIliskiyiKaldir(v);
    });
    ikinciAsama([&] {
        if (TabloAlaniVarmi(v, "OgrenciKonaklik", "A_Ogr_EvciDurum"))
            AlanAdiDegistir(v, "OgrenciKonaklik", "A_Ogr_EvciDurum", "A_Ogr_EvciDonus");
    });
    for (const QString& k : {QStringLiteral("A_Ogr_EvciDonus"), QStringLiteral("A_Ogr_EvciCikis")})
        ikinciAsama([&] {
            if (!TabloAlaniVarmi(v, "OgrenciKonaklik", k)) {
                AlanOlustur(v, "OgrenciKonaklik", k, Tur::Metin, 1, true);
                v.execute(QStringLiteral("UPDATE OgrenciKonaklik SET [%1]=''").arg(k));
            }
        });
    ikinciAsama([&] {
        if (!TabloAlaniVarmi(v, "OgrenciGenel", "Ogr_Turu")) {
            AlanOlustur(v, "OgrenciGenel", "Ogr_Turu", Tur::Metin, 1, true);
            ogrenciTuruDonustur(v);
        }
    });
    ikinciAsama([&] {
        const Tablo& t = EvciIzinleriTablosu();
        if (!TabloAlaniVarmi(v, t.ad, t.kolonlar[0].ad))
            TabloyaAlanEkle(v, t.ad, t.kolonlar[0].ad, t.kolonlar[0].tur, 0, false, true);
        for (size_t i = 1; i < t.kolonlar.size(); ++i) {
            const Kolon& k = t.kolonlar[i];
            if (!TabloAlaniVarmi(v, t.ad, k.ad)) AlanOlustur(v, t.ad, k.ad, k.tur, k.boyut, k.tur == Tur::Metin);
        }
        if (!IndeksVarmi(v, t.ad, "INX")) IndeksOlustur(v, t.ad, "INX", true, true, true, "Konaklik_No CikisTarihi");
    });
    if (TabloVarmi(v, "EtudAciklama")) ETUT_ICIN_ODA_TURU_GUNCELLE(v);
}

QString Versiyon323Yedekle(const QString& yol)
{
    const QString yilKlasoru = QFileInfo(yol).absolutePath();
    const QDateTime simdi = sys::clock().now();
    const QString klasor = sys::makeFolder(yilKlasoru + QStringLiteral("/Versiyon323/D_") +
                                           simdi.toString(QStringLiteral("yyyyMMdd_HHmmss")));
    if (klasor.isEmpty())
        throw db::Error(db::err::InvalidPath, db::errorText(db::err::InvalidPath) + QStringLiteral(" (Versiyon323)"));
    const auto kopyala = [&](const QString& ad, bool zorunlu) {
        const QString kaynak = sys::resolvePath(yilKlasoru + u'/' + ad);
        if (!QFileInfo(kaynak).isFile()) {
            if (zorunlu) throw db::Error(db::err::FileNotFound, db::errorText(db::err::FileNotFound) + u' ' + ad);
            return;
        }
        db::Database k = db::Database::open(kaynak);
        const QString hedef = klasor + u'/' + ad;
        QFile::remove(hedef);
        k.backupTo(hedef);
        k.close();
        sys::applyOwnerOnly(hedef);
    };
    if (arsivMi(yol)) {
        kopyala(QStringLiteral("ARSIV.MDB"), true);
    } else {
        kopyala(QStringLiteral("KONAKLIK.MDB"), true);
        kopyala(QStringLiteral("ARSIV.MDB"), false);
    }
    return klasor;
}

void ETUT_ICIN_ODA_TURU_GUNCELLE(db::Database& v)
{
    try {
        db::Transaction tx(v);
        const Tablo& t = EtutOgrencileriTablosu();
        if (!TabloVarmi(v, t.ad)) TabloOlustur(v, t);
        db::Recordset odalar = v.query(QStringLiteral(
            "SELECT * FROM EtudAciklama WHERE Etud_Bina_No<>'' AND Etud_Kat_No<>'' AND Etud_Oda_No<>''"));
        for (; !odalar.eof(); odalar.moveNext()) {
            const QString bina = Kirp(odalar.fields(u"Etud_Bina_No").asString());
            const QString kat = Kirp(odalar.fields(u"Etud_Kat_No").asString());
            const QString oda = Kirp(odalar.fields(u"Etud_Oda_No").asString());
            const QString aciklama = Kirp(odalar.fields(u"Etd_aciklama").asString());
            if (aciklama.isEmpty())
                v.execute(QStringLiteral("UPDATE Oda SET ODA_Turu='E' WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                          {bina, kat, oda}, db::FailOnError);
            else
                v.execute(QStringLiteral("UPDATE Oda SET ODA_Turu='E', ODA_Aciklama=? "
                                         "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                          {aciklama, bina, kat, oda}, db::FailOnError);
            db::Recordset koltuklar = v.query(QStringLiteral("SELECT * FROM Etud WHERE Etud_No=?"),
                                              {N_TVAL(odalar.fields(u"Etd_no").toVariant())});
            qint64 sira = 1;
            for (; !koltuklar.eof(); koltuklar.moveNext()) {
                const qint64 no = static_cast<qint64>(N_TVAL(koltuklar.fields(u"Etud_Konaklik_No").toVariant()));
                // A seat already there (a run stopped half way before) is kept.
                if (v.scalar(QStringLiteral("SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Bina_No=? AND "
                                            "Etud_Kat_No=? AND Etud_Oda_No=? AND Etud_Konaklik_No=?"),
                             {bina, kat, oda, no}).asInt() == 0)
                    v.execute(QStringLiteral("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, "
                                             "Etud_Konaklik_No, Etud_Sira) VALUES (?, ?, ?, ?, ?)"),
                              {bina, kat, oda, no, sira}, db::FailOnError);
                ++sira;
            }
        }
        odalar.close();
        TabloSil(v, "Etud");
        TabloSil(v, "EtudAciklama");
        tx.commit();
    } catch (const db::Error& e) {
        if (kilitli(e)) throw;
        sys::msgBox(e.description(), sys::vbExclamation, QStringLiteral("ETUT_ICIN_ODA_TURU_GUNCELLE"));
    }
}

}  // namespace core
