#include "students/ArsivTasima.h"
#include "tests/students/OgrenciFixture.h"

#include "core/Oturum.h"
#include "platform/sys/GeciciDosyalar.h"
#include "students/HizliKayit.h"
#include "tests/support/BaskaKopya.h"
#include "platform/sys/PathResolver.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

using namespace students;

namespace studenttest {

namespace {

using testsupport::kYil;

QString gunDizisi(QChar c)
{
    QString s(374, u' ');
    s[3] = c;
    s[200] = c;
    return s;
}

}  // namespace

class ArsivTasimaTest : public OgrenciFixture {
protected:
    // The study rooms `ogrenci` seats a student in: a return keeps only a
    // seat of a study room the year file defines.
    void etutSalonlari()
    {
        for (const char* e : {"E1", "E2"}) oda(yil_, "E", "0", QString::fromUtf8(e), "E", 5, 0);
    }
    // A student with a row in each of the six tables: 2 study-hall seats,
    // 3 absences, 2 items.
    void ogrenci(db::Database& v, qint64 no, qint64 okulNo = 5, const QString& soyadi = QStringLiteral("Yılmaz"))
    {
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_Yatak_No, A_Ogr_Okul_No, A_Ogr_Yardim_Miktari, A_Ogr_Ayrilma_Tarihi, A_Ogr_Ayrilma_Nedeni, "
                  "A_Ogr_Lens) VALUES (?,?,?,?,?,?,?,?,?,?)",
                  {no, "A", "1", "101", "2", okulNo == 0 ? db::Value() : db::Value(okulNo), 12.5, "__.__.____", "",
                   db::Value()},
                  db::FailOnError);
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, Ogr_BolumNo, "
                  "Ogr_Dusunceler) VALUES (?,?,?,?,?,?)",
                  {no, soyadi, "Ali", no + 1000, 3, db::Value()}, db::FailOnError);
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {no, gunDizisi(u'd'), gunDizisi(u'i')}, db::FailOnError);
        for (int s = 1; s <= 2; ++s)
            v.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, "
                      "Etud_Sira, Etud_Sinif_Baskani) VALUES (?,?,?,?,?,?)",
                      {"E", "0", QStringLiteral("E%1").arg(s), no, s, 0}, db::FailOnError);
        for (int g = 1; g <= 3; ++g)
            v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, "
                      "LNGODANO) VALUES (?,?,?,?,?,?,?)",
                      {no, QStringLiteral("2026100%1").arg(g), g, "19:00", "D", QStringLiteral("yok %1").arg(g), 0},
                      db::FailOnError);
        for (const char* m : {"Yastık", "Battaniye"})
            v.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari) VALUES (?,?,?)",
                      {no, QString::fromUtf8(m), 1}, db::FailOnError);
    }

    // Rows of a number per table, in the order the moves handle them.
    std::vector<qint64> satirlar(db::Database& v, qint64 no)
    {
        return {sayi(v, "SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}),
                sayi(v, "SELECT Count(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}),
                sayi(v, "SELECT Count(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}),
                sayi(v, "SELECT Count(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=?", {no}),
                sayi(v, "SELECT Count(*) FROM ETUTDEVAM WHERE LNGOGRNO=?", {no}),
                sayi(v, "SELECT Count(*) FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=?", {no})};
    }
    static std::vector<qint64> hepsi() { return {1, 1, 1, 2, 3, 2}; }
    static std::vector<qint64> hicbiri() { return {0, 0, 0, 0, 0, 0}; }

    // A small JPEG photo of a number in the folder of a mode; its bytes.
    QByteArray fotograf(qint64 no, bool arsiv, const QString& yil = kYil, const QString& ad = QString())
    {
        const QString klasor = core::KurumVeriKlasoru() + (arsiv ? "/FotografArsiv/" : "/Fotograf/") + yil;
        QDir().mkpath(klasor);
        QImage resim(64, 48, QImage::Format_RGB32);
        resim.fill(QColor(static_cast<int>(no % 200), 90, 40));
        const QString yol = klasor + u'/' + (ad.isEmpty() ? QStringLiteral("%1.JPG").arg(no, 8, 10, QChar(u'0')) : ad);
        EXPECT_TRUE(resim.save(yol, "JPEG"));
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static QByteArray icerik(const QString& yol)
    {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString foto(qint64 no, bool arsiv, const QString& yil = kYil)
    {
        return FotografDosyasi(no, yil, arsiv ? QStringLiteral("A") : QString());
    }
    // Every photo file of a folder, for "nothing else changed".
    static QStringList klasorDosyalari(bool arsiv, const QString& yil = kYil)
    {
        return QDir(core::KurumVeriKlasoru() + (arsiv ? "/FotografArsiv/" : "/Fotograf/") + yil)
            .entryList(QDir::Files, QDir::Name);
    }

    // Both files and both photo folders, to compare before and after.
    std::string durum()
    {
        QString s;
        for (bool a : {false, true}) {
            db::Database& v = dosya(a);
            for (const char* t : {"OgrenciKonaklik", "OgrenciGenel", "OgrenciDevamsizlik", "EtutOgrencileri",
                                  "ETUTDEVAM", "OgrenciZimmet", "Okul", "Oda", "BOLUMLER", "ALANLAR"}) {
                db::Recordset rs = v.query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
                for (; !rs.eof(); rs.moveNext()) {
                    s += QLatin1String(t) + u':';
                    for (int i = 0; i < rs.fieldCount(); ++i) s += rs.fields(i).value().asString() + u'|';
                    s += u'\n';
                }
            }
            s += klasorDosyalari(a).join(u',') + u'\n';
        }
        return s.toStdString();
    }
};

// The move both ways: every row of the six tables under the new number, the
// leaving date and reason, Null kept, the photo in the other folder; the
// source rows and photo gone, another student untouched.
TEST_F(ArsivTasimaTest, TasimaIkiYondeAltiTabloVeFotograf)
{
    struct Durum {
        const char* ad;
        bool arsivden;
        qint64 eski, yeni;
        QString tarih, neden;
    };
    const Durum durumlar[] = {
        {"arşive aynı numarayla", false, 12, 12, "14.03.2027", "Nakil"},
        {"arşive yeni numarayla", false, 12, 512, "01.02.2027", "Okuldan ayrıldı"},
        {"arşivden geri", true, 12, 77, "__.__.____", ""},
    };
    okul(yil_, 5, "Merkez Lisesi");
    // His room and study rooms, which he finds again when he comes back.
    oda(yil_, "A", "1", "101");
    etutSalonlari();
    // The archive's columns in another order: rows go over by column name.
    arsiv_.schema().moveField(u"OgrenciKonaklik", u"A_Ogr_Oda_No", 0);
    arsiv_.schema().moveField(u"OgrenciZimmet", u"Z_Malzeme_Adi", 0);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const char* t : {"OgrenciKonaklik", "OgrenciGenel", "OgrenciDevamsizlik", "EtutOgrencileri", "ETUTDEVAM",
                              "OgrenciZimmet"})
            for (bool a : {false, true}) dosya(a).execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        db::Database& kaynak = dosya(d.arsivden);
        db::Database& hedef = dosya(!d.arsivden);
        ogrenci(kaynak, d.eski);
        ogrenci(kaynak, 13, 5, "Kaya");
        const QByteArray resim = fotograf(d.eski, d.arsivden);
        const QByteArray baskaResim = fotograf(13, d.arsivden);
        arsivModu(d.arsivden);

        const ArsivSonucu s = OgrenciArsivTasi(d.eski, d.yeni, d.tarih, d.neden);
        EXPECT_TRUE(s.tasindi) << s.mesaj.toStdString();
        EXPECT_EQ(s.durum, ArsivDurumu::Tasindi);
        EXPECT_TRUE(s.mesaj.isEmpty());

        EXPECT_EQ(satirlar(hedef, d.yeni), hepsi());
        if (d.yeni != d.eski) {
            EXPECT_EQ(satirlar(hedef, d.eski), hicbiri());
        }
        EXPECT_EQ(satirlar(kaynak, d.eski), hicbiri());
        EXPECT_EQ(satirlar(kaynak, 13), hepsi());
        EXPECT_EQ(satirlar(hedef, 13), hicbiri());
        EXPECT_EQ(alan(hedef, "SELECT A_Ogr_Ayrilma_Tarihi FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {d.yeni}),
                  d.tarih);
        EXPECT_EQ(alan(hedef, "SELECT A_Ogr_Ayrilma_Nedeni FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {d.yeni}),
                  d.neden);
        EXPECT_EQ(alan(hedef, "SELECT A_Ogr_Oda_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {d.yeni}), "101");
        EXPECT_DOUBLE_EQ(hedef.scalar("SELECT A_Ogr_Yardim_Miktari FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?",
                                      {d.yeni}).asDouble(), 12.5);
        EXPECT_TRUE(hedef.scalar("SELECT A_Ogr_Lens FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {d.yeni}).isNull());
        EXPECT_TRUE(hedef.scalar("SELECT Ogr_Dusunceler FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {d.yeni}).isNull());
        EXPECT_EQ(sayi(hedef, "SELECT Ogr_Numarasi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {d.yeni}), d.eski + 1000);
        EXPECT_EQ(alan(hedef, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {d.yeni}),
                  gunDizisi(u'd'));
        EXPECT_EQ(alan(hedef, "SELECT D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {d.yeni}),
                  gunDizisi(u'i'));
        // absences in the order the source held them
        QStringList aciklamalar;
        for (db::Recordset rs = hedef.query("SELECT TXTACIKLAMA FROM ETUTDEVAM WHERE LNGOGRNO=?", {d.yeni}); !rs.eof();
             rs.moveNext())
            aciklamalar << rs.fields(0).asString();
        EXPECT_EQ(aciklamalar, QStringList({"yok 1", "yok 2", "yok 3"}));
        QStringList malzemeler;
        for (db::Recordset rs = hedef.query("SELECT Z_Malzeme_Adi FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=?",
                                            {d.yeni});
             !rs.eof(); rs.moveNext())
            malzemeler << rs.fields(0).asString();
        EXPECT_EQ(malzemeler, QStringList({"Yastık", "Battaniye"}));

        EXPECT_FALSE(QFileInfo::exists(foto(d.eski, d.arsivden)));
        EXPECT_EQ(icerik(foto(d.yeni, !d.arsivden)), resim);
        EXPECT_EQ(icerik(foto(13, d.arsivden)), baskaResim);
        EXPECT_EQ(klasorDosyalari(!d.arsivden).size(), 1);
        QFile::remove(foto(d.yeni, !d.arsivden));
        QFile::remove(foto(13, d.arsivden));
    }
    EXPECT_EQ(arsiv_.schema().table(u"OgrenciKonaklik").fields.front().name, QStringLiteral("A_Ogr_Oda_No"));
}

// A number the target already holds is refused with the program's own text
// for the direction; nothing changes in either file or photo folder.
TEST_F(ArsivTasimaTest, HedefteOlanNumaraReddedilir)
{
    struct Durum {
        bool arsivden;
        QString mesaj;
    };
    const Durum durumlar[] = {
        {false, QString::fromUtf8("Aynı Konaklik Nolu Bir Öğrenci Arşivde Olduğundan Kayıt Yapılamaz. Kaydı Yapılmayan "
                                  "Bir Konaklik Numarası Giriniz ....")},
        {true, QString::fromUtf8("Aynı Konaklik Nolu Bir Öğrenci Normal Arsivde Olduğundan Kayıt Yapılamaz.Kaydı "
                                 "Yapılmayan Bir Konaklik Numarasi Giriniz ....")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.arsivden);
        ogrenci(dosya(d.arsivden), 20 + d.arsivden);
        dosya(!d.arsivden).execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {30 + d.arsivden},
                                   db::FailOnError);
        fotograf(20 + d.arsivden, d.arsivden);
        // The target is brought up to date when the run starts; the move
        // itself changes nothing.
        ArsivTasima run(d.arsivden ? ArsivYonu::ArsivdenGeri : ArsivYonu::Arsive);
        const std::string once = durum();
        const ArsivSonucu s = run.tasi({20 + d.arsivden, 30 + d.arsivden, "01.01.2027", "x"});
        EXPECT_FALSE(s.tasindi);
        EXPECT_EQ(s.durum, ArsivDurumu::NumaraHedefteVar);
        EXPECT_EQ(s.mesaj, d.mesaj);
        EXPECT_EQ(durum(), once);
    }
}

// A move that fails half way (a key the target breaks after some tables
// were written) leaves both files and the photo as they were and says what
// happened, naming the file and table, without the layer's own text.
TEST_F(ArsivTasimaTest, YaridaKalanTasimaHicbirSeyiDegistirmez)
{
    struct Durum {
        const char* ad;
        const char* hedefSatiri;
        const char* tablo;
    };
    const Durum durumlar[] = {
        {"genel satır", "INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi) VALUES (40, 'Başka')", "OgrenciGenel"},
        {"etüt yeri",
         "INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No) VALUES ('E','0','E2',40)",
         "EtutOgrencileri"},
        {"devam satırı", "INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No) VALUES (40)", "OgrenciDevamsizlik"},
    };
    okul(yil_, 5, "Merkez Lisesi");
    oda(yil_, "A", "1", "101");
    ogrenci(yil_, 12);
    fotograf(12, false);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        arsiv_.execute(d.hedefSatiri, {}, db::FailOnError);
        ArsivTasima run(ArsivYonu::Arsive);
        const std::string once = durum();
        const ArsivSonucu s = run.tasi({12, 40, "01.01.2027", "Nakil"});
        EXPECT_FALSE(s.tasindi);
        EXPECT_EQ(s.durum, ArsivDurumu::Hata);
        EXPECT_TRUE(s.mesaj.contains(QLatin1String(d.tablo))) << s.mesaj.toStdString();
        EXPECT_TRUE(s.mesaj.contains(QLatin1String("ARSIV.MDB"))) << s.mesaj.toStdString();
        EXPECT_FALSE(s.mesaj.contains(QLatin1String("constraint"), Qt::CaseInsensitive)) << s.mesaj.toStdString();
        EXPECT_EQ(durum(), once);  // the school and room were not copied either
        for (const char* t : {"OgrenciGenel", "EtutOgrencileri", "OgrenciDevamsizlik"})
            arsiv_.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }
    {
        // The archive photo folder cannot be made (a file holds its name):
        // the photo cannot be copied, so the rows are not committed either.
        const QString klasor = core::KurumVeriKlasoru() + "/FotografArsiv/" + kYil;
        QDir(klasor).removeRecursively();
        QDir().mkpath(QFileInfo(klasor).path());
        testsupport::writeBytes(klasor, "engel");
        ArsivTasima run(ArsivYonu::Arsive);
        const std::string once = durum();
        const ArsivSonucu s = run.tasi({12, 40, "01.01.2027", "Nakil"});
        EXPECT_FALSE(s.tasindi);
        EXPECT_TRUE(s.mesaj.contains(QString::fromUtf8("fotoğraf"))) << s.mesaj.toStdString();
        EXPECT_EQ(durum(), once);
        EXPECT_TRUE(QFileInfo::exists(foto(12, false)));
        QFile::remove(klasor);
    }
    // Once the obstacle is gone the same move goes through.
    EXPECT_TRUE(OgrenciArsivTasi(12, 40, "01.01.2027", "Nakil").tasindi);
    EXPECT_EQ(satirlar(arsiv_, 40), hepsi());
    EXPECT_TRUE(QFileInfo::exists(foto(40, true)));
}

// A move stopped after its commit, before its photo took its new name (a
// kill there): the next run of moves finishes it, the photo takes its name
// and the old one goes. A copy whose move never committed is cleared once
// left over; a photo some move still holds and a source photo that is no
// longer the moved student's stay.
TEST_F(ArsivTasimaTest, FotografiYaridaKalanTasimaSonrakiCalistirmadaTamamlanir)
{
    okul(yil_, 5, "Merkez Lisesi");
    oda(yil_, "A", "1", "101");
    ogrenci(yil_, 12);
    ogrenci(yil_, 13);
    const QByteArray foto12 = fotograf(12, false);
    const QByteArray foto13 = fotograf(13, false);
    const auto durdur = [](ArsivTasima& run, const ArsivIstegi& istek) {
        run.kesinlesinceCagir([] { throw std::runtime_error("durduruldu"); });
        EXPECT_THROW(run.tasi(istek), std::runtime_error);
    };
    const QString arsivKlasoru = QFileInfo(foto(40, true)).path();
    const auto gizliler = [&] {
        return QDir(arsivKlasoru).entryList(QStringList{QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden, QDir::Name);
    };
    {
        ArsivTasima run(ArsivYonu::Arsive);
        durdur(run, {12, 40, "01.01.2027", "Nakil"});
        durdur(run, {13, 50, "01.01.2027", "Nakil"});
    }
    EXPECT_EQ(satirlar(arsiv_, 40), hepsi());
    EXPECT_EQ(satirlar(yil_, 12), hicbiri());
    EXPECT_FALSE(QFileInfo::exists(foto(40, true)));
    EXPECT_EQ(icerik(foto(12, false)), foto12);
    ASSERT_EQ(gizliler().size(), 2);

    // Number 13 is given to a new student with a photo of his own.
    ogrenci(yil_, 13);
    QFile::remove(foto(13, false));  // the photo screen writes a new file, never into the old one
    const QByteArray yeni13 = fotograf(113, false, kYil, QStringLiteral("00000013.JPG"));
    // A copy of a move that never committed, and one a move of another run holds.
    testsupport::writeBytes(arsivKlasoru + QStringLiteral("/.00000077.JPG.kaynak-00000014.Ab12Cd.tmp"), foto12);
    ogrenci(arsiv_, 41);
    testsupport::writeBytes(arsivKlasoru + QStringLiteral("/.00000041.JPG.kaynak-00000015.Ef34Gh.tmp"), foto12);
    sys::FileHold tutulan(arsivKlasoru + QStringLiteral("/.00000041.JPG.kaynak-00000015.Ef34Gh.tmp"));
    ASSERT_TRUE(tutulan.held());

    const int sessiz = sys::setTempQuietSeconds(0);
    { ArsivTasima sonraki(ArsivYonu::Arsive); }
    sys::setTempQuietSeconds(sessiz);

    EXPECT_EQ(icerik(foto(40, true)), foto12);
    EXPECT_FALSE(QFileInfo::exists(foto(12, false))) << "the moved photo does not stay behind";
    EXPECT_EQ(icerik(foto(50, true)), foto13);
    EXPECT_EQ(icerik(foto(13, false)), yeni13) << "the new student's photo stays";
    EXPECT_EQ(gizliler(), QStringList{QStringLiteral(".00000041.JPG.kaynak-00000015.Ef34Gh.tmp")});
    EXPECT_FALSE(QFileInfo::exists(foto(41, true)));

    // Let go, it is finished the next time the year is opened.
    tutulan.release();
    EXPECT_EQ(YarimKalanFotograflariTamamla().size(), 1);
    EXPECT_EQ(icerik(foto(41, true)), foto12);
    EXPECT_TRUE(gizliler().isEmpty());
}

// Numbers below 1 and a student the source does not hold are refused
// before anything is written.
TEST_F(ArsivTasimaTest, GecersizNumaraVeEksikKayit)
{
    ogrenci(yil_, 12);
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi) VALUES (14, 'Sadece Genel')", {}, db::FailOnError);
    struct Durum {
        qint64 eski, yeni;
        bool konaklikGerekli;
        ArsivDurumu beklenen;
    };
    const Durum durumlar[] = {
        {0, 12, false, ArsivDurumu::NumaraGecersiz}, {12, 0, false, ArsivDurumu::NumaraGecersiz},
        {-1, 5, false, ArsivDurumu::NumaraGecersiz}, {99, 99, false, ArsivDurumu::KayitYok},
        {14, 14, true, ArsivDurumu::KayitYok},
    };
    const std::string once = durum();
    ArsivTasima run(ArsivYonu::Arsive);
    ASSERT_TRUE(run.hazir()) << run.hata().toStdString();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.eski);
        const ArsivSonucu s = run.tasi({d.eski, d.yeni, "01.01.2027", "", d.konaklikGerekli});
        EXPECT_FALSE(s.tasindi);
        EXPECT_EQ(s.durum, d.beklenen);
        EXPECT_FALSE(s.mesaj.isEmpty());
        EXPECT_EQ(durum(), once);
    }
    // A general row without a boarding row moves when the caller does not ask for one.
    const ArsivSonucu s = run.tasi({14, 14, "01.01.2027", "", false});
    EXPECT_TRUE(s.tasindi) << s.mesaj.toStdString();
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=14"), 1);
}

// A run of moves: rooms, departments and fields once, each student's school,
// a second row of the same archive number refused, the run goes on.
TEST_F(ArsivTasimaTest, TopluCalismaAyniArsivNumarasiniIkinciKezReddeder)
{
    okul(yil_, 5, "Merkez Lisesi");
    okul(yil_, 6, "Fen Lisesi");
    oda(yil_, "A", "1", "101");
    yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (5, 3, 'Bilişim')");
    ogrenci(yil_, 1, 5);
    ogrenci(yil_, 2, 6);
    ogrenci(yil_, 3, 0);
    ArsivTasima run(ArsivYonu::Arsive);
    ASSERT_TRUE(run.hazir());
    EXPECT_TRUE(run.tasi({1, 101, "01.06.2027", "Mezun", true}).tasindi);
    const ArsivSonucu ikinci = run.tasi({2, 101, "01.06.2027", "Mezun", true});
    EXPECT_EQ(ikinci.durum, ArsivDurumu::NumaraHedefteVar);
    EXPECT_EQ(ikinci.mesaj, ArsivdeNumaraVarMesaji());
    EXPECT_TRUE(run.tasi({2, 102, "01.06.2027", "Mezun", true}).tasindi);
    EXPECT_TRUE(run.tasi({3, 103, "01.06.2027", "Mezun", true}).tasindi);  // no school: nothing to copy
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Okul"), 2);
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Oda"), 1);
    EXPECT_EQ(alan(arsiv_, "SELECT TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO=5 AND LNGBOLUMSIRA=3"), "Bilişim");
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciKonaklik"), 0);
    EXPECT_EQ(alan(arsiv_, "SELECT A_Ogr_Ayrilma_Nedeni FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=103"), "Mezun");
}

// The reference copies: rows matched by key (Turkish letter case of the
// room texts), the year's values written over the archive's, archive-only
// rows and columns left alone, no school copied for school 0.
TEST_F(ArsivTasimaTest, OkulVeOdaAktarimi)
{
    okul(yil_, 5, "Merkez Lisesi");
    okul(yil_, 6, "Fen Lisesi");
    okul(arsiv_, 5, "Eski Ad");
    okul(arsiv_, 9, "Kapanan Okul");
    arsiv_.schema().addField(u"Okul", db::FieldDef::text(QStringLiteral("Arsiv_Notu"), 20));
    arsiv_.execute("UPDATE Okul SET Arsiv_Notu='kalsın' WHERE Okul_No=5");
    oda(yil_, "İKİ", "1", "101", "Y", 6);
    oda(yil_, "A", "2", "201", "E", 0);
    oda(arsiv_, "iki", "1", "101", "Y", 4);
    oda(arsiv_, "Z", "9", "999");
    yil_.execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (5, 1, 'Yazılım')");
    arsiv_.execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (5, 1, 'Eski')");
    arsiv_.execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (5, 2, 'Sadece arşiv')");
    // An archive of an older make without the departments table: the
    // upgrade gives it the table before rows are copied.
    yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (5, 3, 'Bilişim')");
    arsiv_.schema().dropTable(u"BOLUMLER");

    QString hata;
    EXPECT_TRUE(OKUL_Add(0, &hata)) << hata.toStdString();
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Okul"), 2);
    EXPECT_TRUE(OKUL_Add(77, &hata)) << hata.toStdString();  // not in the year file: nothing
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Okul"), 2);
    EXPECT_TRUE(OKUL_Add(5, &hata)) << hata.toStdString();
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Okul"), 2);
    EXPECT_EQ(alan(arsiv_, "SELECT Okul_Adi FROM Okul WHERE Okul_No=5"), "Merkez Lisesi");
    EXPECT_EQ(alan(arsiv_, "SELECT Arsiv_Notu FROM Okul WHERE Okul_No=5"), "kalsın");
    EXPECT_EQ(alan(arsiv_, "SELECT Okul_Adi FROM Okul WHERE Okul_No=9"), "Kapanan Okul");
    EXPECT_TRUE(OKUL_Add(6, &hata)) << hata.toStdString();
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Okul"), 3);

    EXPECT_TRUE(ODA_Add(&hata)) << hata.toStdString();
    EXPECT_TRUE(ODA_Add(&hata)) << hata.toStdString();  // a second run only edits
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Oda"), 3);
    EXPECT_EQ(sayi(arsiv_, "SELECT ODA_Yatak_Sayisi FROM Oda WHERE ODA_Oda_No='101'"), 6);
    EXPECT_EQ(alan(arsiv_, "SELECT ODA_Bina_No FROM Oda WHERE ODA_Oda_No='101'"), "İKİ");
    EXPECT_EQ(alan(arsiv_, "SELECT ODA_Turu FROM Oda WHERE ODA_Oda_No='201'"), "E");
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Oda WHERE ODA_Oda_No='999'"), 1);
    EXPECT_EQ(alan(arsiv_, "SELECT TXTALANACIKLAMA FROM ALANLAR WHERE LNGALANSIRA=1"), "Yazılım");
    EXPECT_EQ(alan(arsiv_, "SELECT TXTALANACIKLAMA FROM ALANLAR WHERE LNGALANSIRA=2"), "Sadece arşiv");
    EXPECT_EQ(alan(arsiv_, "SELECT TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO=5 AND LNGBOLUMSIRA=3"), "Bilişim");
    // The year file is only read.
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM Oda"), 2);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM Okul"), 2);

    // A room with an apostrophe in its texts is copied like any other.
    oda(yil_, "D'A", "1", "O'1");
    EXPECT_TRUE(ODA_Add(&hata)) << hata.toStdString();
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM Oda WHERE ODA_Bina_No=? AND ODA_Oda_No=?", {"D'A", "O'1"}), 1);
}

// kayitsil empties the six tables of one number in the file of the mode.
TEST_F(ArsivTasimaTest, KayitsilAltiTabloyuSiler)
{
    for (bool a : {false, true}) {
        ogrenci(dosya(a), 12);
        ogrenci(dosya(a), 13);
    }
    fotograf(12, false);
    QString hata;
    EXPECT_TRUE(kayitsil(-1, &hata));
    EXPECT_EQ(satirlar(yil_, 12), hepsi());
    EXPECT_TRUE(kayitsil(12, &hata)) << hata.toStdString();
    EXPECT_EQ(satirlar(yil_, 12), hicbiri());
    EXPECT_EQ(satirlar(yil_, 13), hepsi());
    EXPECT_EQ(satirlar(arsiv_, 12), hepsi());
    EXPECT_TRUE(QFileInfo::exists(foto(12, false)));  // the photo is the caller's
    arsivModu(true);
    EXPECT_TRUE(kayitsil(13, &hata)) << hata.toStdString();
    EXPECT_EQ(satirlar(arsiv_, 13), hicbiri());
    EXPECT_EQ(satirlar(arsiv_, 12), hepsi());
    EXPECT_EQ(satirlar(yil_, 13), hepsi());
}

// The home-leave departures belong to the student of the number: a delete
// takes them along and a move carries them under the new number. Another
// student's departures are never touched.
TEST_F(ArsivTasimaTest, EvciIzinleriOgrenciyleGider)
{
    const auto izin = [](db::Database& v, qint64 no, const char* tarih) {
        v.execute("INSERT INTO EvciIzinleri (Konaklik_No, Cikti, CikisTarihi, CikisSaati) VALUES (?,?,?,?)",
                  {no, "1", QDate::fromString(QLatin1String(tarih), "dd.MM.yyyy"), "16:30"}, db::FailOnError);
    };
    const auto izinler = [this](db::Database& v, qint64 no) {
        return sayi(v, "SELECT Count(*) FROM EvciIzinleri WHERE Konaklik_No=?", {no});
    };
    okul(yil_, 5, "Merkez Lisesi");
    for (qint64 no : {12, 13, 14}) {
        ogrenci(yil_, no);
        izin(yil_, no, "02.10.2026");
        izin(yil_, no, "09.10.2026");
    }
    izin(arsiv_, 12, "02.10.2026");

    QString hata;
    ASSERT_TRUE(kayitsil(12, &hata)) << hata.toStdString();
    EXPECT_EQ(izinler(yil_, 12), 0);
    EXPECT_EQ(izinler(yil_, 13), 2);
    EXPECT_EQ(izinler(arsiv_, 12), 1);

    const ArsivSonucu s = OgrenciArsivTasi(13, 513, "14.03.2027", "Nakil");
    ASSERT_TRUE(s.tasindi) << s.mesaj.toStdString();
    EXPECT_EQ(izinler(yil_, 13), 0);
    EXPECT_EQ(izinler(arsiv_, 513), 2);
    EXPECT_EQ(izinler(arsiv_, 12), 1);
    EXPECT_EQ(izinler(yil_, 14), 2);
}

// FotografAktar: copy, move, across years and folders, a missing source,
// source and target the same file, names in other letter cases.
TEST_F(ArsivTasimaTest, FotografAktarDurumlari)
{
    struct Durum {
        const char* ad;
        qint64 eskiNo, yeniNo;
        QString eskiYil, yeniYil, eskiArsiv, yeniArsiv;
        bool sil;
        bool kaynakVar;
        bool kaynakKalir, hedefVar;
    };
    const QString sonraki = QStringLiteral("2027-2028");
    const Durum durumlar[] = {
        {"kopya", 12, 12, kYil, kYil, "N", "A", false, true, true, true},
        {"taşıma", 12, 15, kYil, kYil, "N", "A", true, true, false, true},
        {"sonraki yıla", 12, 12, kYil, sonraki, "N", "N", true, true, false, true},
        {"arşivden", 12, 12, kYil, kYil, "A", "", true, true, false, true},
        {"kaynak yok", 12, 15, kYil, kYil, "N", "A", true, false, false, false},
        {"aynı dosya", 12, 12, kYil, kYil, "N", "x", true, true, true, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QDir(core::KurumVeriKlasoru()).removeRecursively();
        const bool eskiArsiv = d.eskiArsiv == "A";
        const bool yeniArsiv = d.yeniArsiv == "A";
        QByteArray resim;
        if (d.kaynakVar) resim = fotograf(d.eskiNo, eskiArsiv, d.eskiYil);
        QString hata;
        EXPECT_TRUE(FotografAktar(d.eskiNo, d.yeniNo, d.eskiYil, d.yeniYil, d.eskiArsiv, d.yeniArsiv, d.sil, &hata))
            << hata.toStdString();
        EXPECT_EQ(QFileInfo::exists(foto(d.eskiNo, eskiArsiv, d.eskiYil)), d.kaynakKalir);
        EXPECT_EQ(QFileInfo::exists(foto(d.yeniNo, yeniArsiv, d.yeniYil)), d.hedefVar);
        if (d.hedefVar) {
            EXPECT_EQ(icerik(foto(d.yeniNo, yeniArsiv, d.yeniYil)), resim);
        }
        // The photo folders of the new and the current year are there.
        for (const char* k : {"/Fotograf/", "/FotografArsiv/"})
            for (const QString& y : {d.yeniYil, kYil}) EXPECT_TRUE(QFileInfo(core::KurumVeriKlasoru() + k + y).isDir());
    }
    EXPECT_EQ(core::oturum().OgretimYili, kYil);
}

// The photo folder a move writes into, replaced by a link to a folder
// elsewhere: nothing is made where it points, the student's photo stays
// where it was, and the move of the rows with it is refused.
TEST_F(ArsivTasimaTest, HedefFotografKlasoruBaglantiysaDisariyaYazilmaz)
{
    const QString hedef = core::KurumVeriKlasoru() + "/FotografArsiv/" + kYil;
    QTemporaryDir disari;
    const struct {
        const char* ad;
        std::function<bool()> tasi;
    } durumlar[] = {
        {"arşive taşıma", [] { return OgrenciArsivTasi(12, 12, "14.03.2027", "Nakil").tasindi; }},
        {"fotoğraf aktarma", [] { return FotografAktar(12, 12, kYil, kYil, "N", "A", true); }},
    };
    ogrenci(yil_, 12);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QByteArray resim = fotograf(12, false);
        QDir(hedef).removeRecursively();
        QFile::remove(hedef);
        QDir().mkpath(QFileInfo(hedef).path());
        ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(hedef).constData()), 0);
        arsivModu(false);
        EXPECT_FALSE(d.tasi());
        EXPECT_TRUE(QDir(disari.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        EXPECT_EQ(icerik(foto(12, false)), resim);
        EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=12"), 1);
        QFile::remove(hedef);
    }
}

// Names in other letter cases are found, and an older photo of the new
// number in another case is replaced, leaving one file.
TEST_F(ArsivTasimaTest, FotografHarfBuyuklugunuGozetmez)
{
    const QByteArray resim = fotograf(12, false, kYil, QStringLiteral("00000012.jpg"));
    fotograf(12, true, kYil, QStringLiteral("00000012.jPg"));
    EXPECT_TRUE(FotografAktar(12, 12, kYil, kYil, "N", "A", true));
    EXPECT_TRUE(klasorDosyalari(false).isEmpty());
    EXPECT_EQ(klasorDosyalari(true), QStringList({"00000012.jPg"}));
    EXPECT_EQ(icerik(foto(12, true)), resim);
}

// A photo file that is no picture does not block the move: the copy is
// checked against the original, which does not load either, and the bytes
// go over unchanged.
TEST_F(ArsivTasimaTest, BozukFotografOlduguGibiKopyalanir)
{
    ogrenci(yil_, 12);
    const QString klasor = core::KurumVeriKlasoru() + "/Fotograf/" + kYil;
    QDir().mkpath(klasor);
    testsupport::writeBytes(klasor + "/00000012.JPG", QByteArray("not a picture"));
    const ArsivSonucu s = OgrenciArsivTasi(12, 12, "01.01.2027", "");
    EXPECT_TRUE(s.tasindi) << s.mesaj.toStdString();
    EXPECT_EQ(icerik(foto(12, true)), QByteArray("not a picture"));
    EXPECT_FALSE(QFileInfo::exists(klasor + "/00000012.JPG"));
}

// Too long a leaving reason is refused naming the field; nothing written.
TEST_F(ArsivTasimaTest, UzunAyrilmaNedeniReddedilir)
{
    ogrenci(yil_, 12);
    const std::string once = durum();
    const ArsivSonucu s = OgrenciArsivTasi(12, 12, "01.01.2027", QString(101, u'x'));
    EXPECT_FALSE(s.tasindi);
    EXPECT_TRUE(s.mesaj.contains(QString::fromUtf8("ayrılma nedeni"))) << s.mesaj.toStdString();
    EXPECT_EQ(durum(), once);
}

}  // namespace studenttest

namespace studenttest {

// A student who leaves and comes back is ordinary: archived from his bed,
// his bed, locker or study-hall seat given by another copy (its own
// process, through the quick entry) to another student meanwhile. Taken
// back, he gets back only what nobody holds now, one student a bed, and the
// clerk is told, naming him, what he must be given anew; the other student
// keeps his place.
TEST_F(ArsivTasimaTest, GeriAlinanOgrenciBaskasinaVerilenYeriAlmaz)
{
    struct Durum {
        const char* ad;
        const char* yatak;  // the bed and locker the other copy gives student 8 in room A-1-101
        const char* dolap;
        bool sira;          // and study-hall seat 1 of E1, student 7's
        const char* oda;    // what student 7 has back ("" for Null)
        const char* geriYatak;
        const char* geriDolap;
        qint64 etutSatiri;  // his study-hall rows (he had two)
        std::vector<const char*> mesajda;  // "" when nothing is said
    };
    const Durum durumlar[] = {
        {"bed, locker and seat taken", "2", "3", true, "", "", "", 1,
         {"7 numaralı öğrenci Ali Yılmaz arşivden geri alındı, ancak odası, yatağı ve dolabı verilmedi: 2 numaralı "
          "yatak (Bina: A, Kat: 1, Oda: 101) başka bir öğrenciye verilmiştir: Veli Kaya (Konaklık No 8); etüt yeri "
          "verilmedi: 1. sıra (Bina: E, Kat: 0, Oda: E1) başka bir öğrenciye verilmiştir: Veli Kaya (Konaklık No 8). "
          "Öğrenciye yeniden oda, yatak, dolap ve etüt yeri veriniz."}},
        {"only the locker taken, written otherwise", "1", "03", false, "101", "2", "", 2,
         {"dolabı verilmedi: 3 numaralı dolap (Bina: A, Kat: 1, Oda: 101) başka bir öğrenciye verilmiştir: Veli Kaya "
          "(Konaklık No 8). Öğrenciye yeniden dolap veriniz."}},
        {"nothing taken", "1", "1", false, "101", "2", "3", 2, {}},
    };
    okul(yil_, 5, QStringLiteral("Merkez Lisesi"));
    oda(yil_, "A", "1", "101", "Y", 4, 4, 0);
    etutSalonlari();
    const auto temizle = [&] {
        for (const bool a : {false, true})
            for (const NumaraTablosu& t : OgrenciNumaraTablolari())
                if (dosya(a).tableExists(t.tablo))
                    dosya(a).execute(QStringLiteral("DELETE FROM %1 WHERE %2 IN (7, 8)").arg(t.tablo, t.kolon), {},
                                     db::FailOnError);
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        temizle();
        ogrenci(yil_, 7);
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Dolap_No='3' WHERE A_Ogr_Konaklik_No=7", {}, db::FailOnError);
        ASSERT_TRUE(OgrenciArsivTasi(ArsivYonu::Arsive, {7, 7, "01.02.2027", "Nakil"}).tasindi);

        // The other copy registers student 8 in the bed, and seats him.
        yil_.close();
        arsiv_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            HizliSatir s;
            s.konaklikNo = "8";
            s.okulNo = "2008";
            s.adi = "Veli";
            s.soyadi = "Kaya";
            s.bina = "A";
            s.kat = "1";
            s.oda = "101";
            s.yatak = QString::fromUtf8(d.yatak);
            s.dolap = QString::fromUtf8(d.dolap);
            if (!HizliKayitKaydet({s}).tamam()) return false;
            if (d.sira)
                core::YilVeritabaniAc(QString()).execute(
                    "INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira, "
                    "Etud_Sinif_Baskani) VALUES ('E', '0', 'E1', 8, 1, 0)",
                    {}, db::FailOnError);
            return true;
        }));
        yil_ = core::YilVeritabaniAc(QString());
        arsiv_ = core::YilVeritabaniAc(QStringLiteral("A"));

        const ArsivSonucu s = OgrenciArsivTasi(ArsivYonu::ArsivdenGeri, {7, 7, "__.__.____", ""});
        ASSERT_TRUE(s.tasindi) << qPrintable(s.mesaj);
        if (d.mesajda.empty()) {
            EXPECT_EQ(s.mesaj, QString());
        }
        for (const char* m : d.mesajda) EXPECT_TRUE(s.mesaj.contains(QString::fromUtf8(m))) << qPrintable(s.mesaj);

        const auto yer = [&](qint64 no) {
            db::Recordset rs = yil_.query(
                "SELECT A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Dolap_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no});
            if (rs.eof()) return std::string("yok");
            return QStringList{rs.fields(0).asString(), rs.fields(1).asString(), rs.fields(2).asString()}
                .join(u'/')
                .toStdString();
        };
        EXPECT_EQ(yer(7), std::string(d.oda) + '/' + d.geriYatak + '/' + d.geriDolap);
        EXPECT_EQ(yer(8), std::string("101/") + d.yatak + '/' + d.dolap);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Oda_No='101' AND A_Ogr_Yatak_No='2'"), 1);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=7"), d.etutSatiri);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Oda_No='E1' AND Etud_Sira=1"), 1);
        EXPECT_EQ(satirlar(arsiv_, 7), hicbiri());
    }
}

}  // namespace studenttest

namespace studenttest {

// The study-hall seat conditions as the archive's return meets them: student
// 7 left from seat 1 of study room E1 and seat 2 of E2; while he was away
// another copy (the jetsql tool, its own process) deleted E1, made it
// another kind, cut its seats or gave his seat to another. Taken back, he
// keeps E2's seat, gets E1's only where the conditions still hold, and the
// clerk is told, naming the room and the cause, what he must be given anew.
TEST_F(ArsivTasimaTest, GeriAlinanOgrenciEtutYeriniKosullarTutarsaAlir)
{
    struct Durum {
        const char* ad;
        const char* arkadan;  // the other copy's change to the year file
        const char* neden;    // "" when he gets both seats back
    };
    const Durum durumlar[] = {
        {"conditions hold", "UPDATE Oda SET ODA_Yatak_Sayisi=3 WHERE ODA_Oda_No='E1'", ""},
        {"room deleted", "DELETE FROM Oda WHERE ODA_Oda_No='E1'",
         "Etüt salonu (Bina: E, Kat: 0, Oda: E1) tanımlı değil"},
        {"room made another kind", "UPDATE Oda SET ODA_Turu='D' WHERE ODA_Oda_No='E1'",
         "Seçilen oda (Bina: E, Kat: 0, Oda: E1) bir etüt salonu değil"},
        {"seats cut away", "UPDATE Oda SET ODA_Yatak_Sayisi=0 WHERE ODA_Oda_No='E1'",
         "1. sıra bu etüt salonunda yok (Bina: E, Kat: 0, Oda: E1)"},
        {"seat given to another",
         "INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira) "
         "VALUES ('E', '0', 'E1', 8, 1)",
         "1. sıra (Bina: E, Kat: 0, Oda: E1) başka bir öğrenciye verilmiştir: Konaklık No 8"},
    };
    okul(yil_, 5, QStringLiteral("Merkez Lisesi"));
    oda(yil_, "A", "1", "101", "Y", 4, 4, 0);  // his bed stays his throughout
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const bool a : {false, true})
            for (const NumaraTablosu& t : OgrenciNumaraTablolari())
                if (dosya(a).tableExists(t.tablo))
                    dosya(a).execute(QStringLiteral("DELETE FROM %1 WHERE %2 IN (7, 8)").arg(t.tablo, t.kolon), {},
                                     db::FailOnError);
        yil_.execute("DELETE FROM Oda WHERE ODA_Bina_No='E'", {}, db::FailOnError);
        etutSalonlari();
        ogrenci(yil_, 7);
        ASSERT_TRUE(OgrenciArsivTasi(ArsivYonu::Arsive, {7, 7, "01.02.2027", "Nakil"}).tasindi);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));

        const ArsivSonucu s = OgrenciArsivTasi(ArsivYonu::ArsivdenGeri, {7, 7, "__.__.____", ""});
        ASSERT_TRUE(s.tasindi) << qPrintable(s.mesaj);
        const auto koltuklar = [&] {
            db::Recordset rs = yil_.query("SELECT Etud_Oda_No, Etud_Sira FROM EtutOgrencileri WHERE Etud_Konaklik_No=7 "
                                          "ORDER BY Etud_Oda_No");
            QStringList l;
            for (; !rs.eof(); rs.moveNext()) l << rs.fields(0).asString() + u'@' + rs.fields(1).asString();
            return l.join(u',').toStdString();
        };
        if (!*d.neden) {
            EXPECT_EQ(s.mesaj, QString()) << qPrintable(s.mesaj);
            EXPECT_EQ(koltuklar(), "E1@1,E2@2");
            continue;
        }
        EXPECT_EQ(s.mesaj, QStringLiteral("7 numaralı öğrenci Ali Yılmaz arşivden geri alındı, ancak etüt yeri "
                                          "verilmedi: %1. Öğrenciye yeniden etüt yeri veriniz.")
                               .arg(QString::fromUtf8(d.neden)))
            << qPrintable(s.mesaj);
        EXPECT_EQ(koltuklar(), "E2@2");
    }
}

}  // namespace studenttest
