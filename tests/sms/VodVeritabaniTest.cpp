/*
 * Checks how the message database is created and brought up to date, how the message settings are
 * read and saved, and how the gateway's addresses come out of linux.conf. The database tests
 * prepare a missing or partial VOD.mdb, call SMSdatabaseopen() and look at the tables and fields
 * that result. The settings tests work on SabitBilgiler in the year database: SmsAyarlariniOku()
 * fills an SmsAyarHafizasi with what was loaded, and SmsAyarlariniKaydet() uses it to tell the
 * user's changes from those of another copy. The read that fills it therefore comes before the
 * save.
 */
#include "sms/VodAyarlari.h"
#include "sms/VodVeritabani.h"

#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/SemaYardimcilari.h"
#include "core/MetinSifrele.h"
#include "platform/text/Cp1254.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace sms;

namespace {

class VodDbTest : public studenttest::OgrenciFixture {
protected:
    // The path SMSdatabaseopen() works on, so a test can prepare, inspect or remove the file
    // around a call to it.
    QString yol() const { return dir_.path() + QStringLiteral("/VOD.mdb"); }
    // ad must be the name of a table in VodSema(), because the lookup result is dereferenced at
    // once.
    static const core::sema::Tablo& tablo(const char* ad) { return *core::sema::VodSema().tablo(QLatin1String(ad)); }
};

}  // namespace

TEST_F(VodDbTest, EksikDosyaYaratilirIkinciAcisDegistirmez)
{
    ASSERT_FALSE(QFile::exists(yol()));
    QString ilk;
    {
        db::Database v = SMSdatabaseopen();
        // This dump is the reference for the second opening at the end of the test. The block
        // closes the first handle before that opening.
        ilk = core::sema::SemaDokumu(v);
        for (const char* t : {"SabitBilgiler", "SMSLog", "SMSDetay"}) EXPECT_TRUE(SmsTabloVarmi(v, t)) << t;
        EXPECT_TRUE(v.schema().relationExists(QStringLiteral("SMSSession")));
        for (const core::sema::EkKolon& e : core::sema::VodEkKolonlari())
            EXPECT_TRUE(core::TabloAlaniVarmi(v, e.tablo, e.kolon.ad)) << qPrintable(e.kolon.ad);
        // The added fields come after the layout's own, in the upgrade's order.
        const QStringList detay = v.openRecordset(QStringLiteral("SMSDetay"), db::RsType::Dynaset).fieldNames();
        // The first ten fields belong to the layout, so the added ones start at index 10.
        EXPECT_EQ(detay.mid(10), (QStringList{"MebsisNo", "Prg_Turu"}));
    }
    // The file is for its owner alone: no read or write permission for group or others.
    EXPECT_FALSE(QFile::permissions(yol()) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther));
    db::Database v = SMSdatabaseopen();
    EXPECT_EQ(core::sema::SemaDokumu(v), ilk);
}

TEST_F(VodDbTest, YalnizLogOlanaAyarTablosuYalnizAyarOlanaLogTablolariEklenir)
{
    {
        // A file that holds the log table and nothing else; the opening below has to supply the
        // settings table and the added field.
        db::Database v = db::Database::create(yol());
        core::sema::TabloOlustur(v, tablo("SMSLog"));
    }
    {
        db::Database v = SMSdatabaseopen();
        EXPECT_TRUE(SmsTabloVarmi(v, QStringLiteral("SabitBilgiler")));
        EXPECT_TRUE(core::TabloAlaniVarmi(v, QStringLiteral("SMSLog"), QStringLiteral("Prg_Turu")));
    }
    // The engine lets go of the first file before it is removed, so the second half starts from a
    // new file and not from one still held open.
    db::Engine::closeAll();
    QFile::remove(yol());
    {
        db::Database v = db::Database::create(yol());
        core::sema::TabloOlustur(v, tablo("SabitBilgiler"));
    }
    // The reverse case: the settings table is there, and both log tables are added together with
    // the relation between them.
    db::Database v = SMSdatabaseopen();
    EXPECT_TRUE(SmsTabloVarmi(v, QStringLiteral("SMSLog")));
    EXPECT_TRUE(SmsTabloVarmi(v, QStringLiteral("SMSDetay")));
    EXPECT_TRUE(v.schema().relationExists(QStringLiteral("SMSSession")));
    EXPECT_TRUE(core::TabloAlaniVarmi(v, QStringLiteral("SabitBilgiler"), QStringLiteral("KontorSayisi")));
}

TEST_F(VodDbTest, FarkliHarfliTabloAdiVarSayilirEskiDosyayaAlanlarEklenir)
{
    {
        // An earlier version: the log tables without MebsisNo and Prg_Turu,
        // the log table's name in other letters.
        db::Database v = db::Database::create(yol());
        core::sema::TabloOlustur(v, tablo("SabitBilgiler"));
        // A copy of the layout, so the changed name stays out of the shared schema.
        core::sema::Tablo log = tablo("SMSLog");
        log.ad = QStringLiteral("smslog");
        core::sema::TabloOlustur(v, log);
        core::sema::TabloOlustur(v, tablo("SMSDetay"));
    }
    db::Database v = SMSdatabaseopen();
    // The filter ignores case, so a count of 1 means that no second SMSLog was made beside smslog.
    EXPECT_EQ(v.schema().tables().filter(QStringLiteral("smslog"), Qt::CaseInsensitive).size(), 1);
    EXPECT_TRUE(core::TabloAlaniVarmi(v, QStringLiteral("SMSDetay"), QStringLiteral("MebsisNo")));
    EXPECT_TRUE(core::TabloAlaniVarmi(v, QStringLiteral("SMSLog"), QStringLiteral("Prg_Turu")));
}

TEST_F(VodDbTest, AyarSatiriYoksaVarsayilanlarVeSatirYokBilgisi)
{
    // The fixture's settings table has no row here. The caller gets usable defaults, and satirVar
    // tells them apart from stored values.
    const VodAyarOkumasi o = SmsAyarlariniOku(yil_);
    EXPECT_FALSE(o.satirVar);
    EXPECT_EQ(o.ayarlar.UlkeKodu, QStringLiteral("90"));
    EXPECT_EQ(o.ayarlar.GsmNoHane, 7);
    EXPECT_EQ(o.ayarlar.GsmKoduHane, 3);
    EXPECT_EQ(o.ayarlar.SmsPaket, 100);
    EXPECT_TRUE(o.ayarlar.SmsKullanici.isEmpty());
}

TEST_F(VodDbTest, KayitSifreliSaklanirOkumaCozer)
{
    SmsAyarHafizasi h;
    SmsAyarlariniOku(yil_, &h);
    // The values go in as country code, number digits, prefix digits, user, password and package.
    // The user name has blanks around it that must be gone after the save, and the password has a
    // quote and a Turkish letter that must survive it.
    const SmsAyarKaydi k = SmsAyarlariniKaydet(
        yil_, {QStringLiteral("90"), QStringLiteral("7"), QStringLiteral("3"), QStringLiteral(" okul&1 "),
               QStringLiteral("gizli'ş"), 25},
        h, {});
    EXPECT_EQ(k.sonuc.tur, core::KayitSonucu::Kaydedildi);
    const VodAyarlari& a = k.ayarlar;
    EXPECT_EQ(a.SmsKullanici, QStringLiteral("okul&1"));
    // The column holds the encrypted form of the trimmed name, so reading the table directly does
    // not give the text the user typed.
    EXPECT_EQ(alan(yil_, QStringLiteral("SELECT SMSUser FROM SabitBilgiler")), core::MetinSifrele(QStringLiteral("okul&1")));
    EXPECT_NE(alan(yil_, QStringLiteral("SELECT SMSPass FROM SabitBilgiler")), QStringLiteral("gizli'ş"));
    const VodAyarOkumasi o = SmsAyarlariniOku(yil_);
    EXPECT_TRUE(o.satirVar);
    EXPECT_EQ(o.ayarlar.SmsKullanici, QStringLiteral("okul&1"));
    EXPECT_EQ(o.ayarlar.SmsSifre, QStringLiteral("gizli'ş"));
    EXPECT_EQ(o.ayarlar.SmsPaket, 25);
    // A second save edits the one row.
    SmsAyarlariniKaydet(yil_, {QStringLiteral("90"), QString(), QStringLiteral("3"), QStringLiteral("u"),
                               QStringLiteral("p"), 50}, h, {});
    EXPECT_EQ(sayi(yil_, QStringLiteral("SELECT COUNT(*) FROM SabitBilgiler")), 1);
    // Number digits left empty are read back as 0; the default of 7 belongs to the case without a
    // row.
    EXPECT_EQ(SmsAyarlariniOku(yil_).ayarlar.GsmNoHane, 0);
    // A stored package of 0 means 100.
    yil_.execute(QStringLiteral("UPDATE SabitBilgiler SET SMS_Paket=0"));
    EXPECT_EQ(SmsAyarlariniOku(yil_).ayarlar.SmsPaket, 100);
    yil_.execute(QStringLiteral("UPDATE SabitBilgiler SET SMS_Paket=NULL"));
    EXPECT_EQ(SmsAyarlariniOku(yil_).ayarlar.SmsPaket, 100);
}

// Copy A shows the settings, copy B (a separate process) stores, copy A
// changes the package and saves: only the package is written, into the row
// A showed; B's other fields stay; the same field is asked about; a row B
// deleted is not made again; a row B made while A had none is asked about.
TEST_F(VodDbTest, IkinciKopyaninAyarlariKorunur)
{
    // The row is inserted directly, so the name has to be encrypted here. Otherwise the "okul"
    // passed to the save would look like a change.
    const QString kullanici = core::MetinSifrele(QStringLiteral("okul"));
    struct Durum {
        const char* ad;
        bool satirVar;          // a row was stored when A loaded
        const char* arkadan;
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        core::KayitSonucu::Tur tur;
        const char* sonra;      // rows afterwards: "country/package/number digits", by their place
    };
    // In each case copy A changes the package from 100 to 25. In the first, B's 49 and 8 stay and
    // A's 25 joins them: "49/25/8". In the last, the row with rowid 0 sorts first and has no
    // number digits, hence "1/1/" with nothing after the slash.
    const Durum durumlar[] = {
        {"other field", true, "UPDATE SabitBilgiler SET Ulke_Kodu='49', GSM_Number=8", -1,
         core::KayitSonucu::Kaydedildi, "49/25/8"},
        {"same field, Hayır", true, "UPDATE SabitBilgiler SET SMS_Paket=50", 0, core::KayitSonucu::Degismedi,
         "90/50/7"},
        {"same field, Evet", true, "UPDATE SabitBilgiler SET SMS_Paket=50", 1, core::KayitSonucu::Kaydedildi,
         "90/25/7"},
        {"deleted", true, "DELETE FROM SabitBilgiler", -1, core::KayitSonucu::Gitmis, ""},
        {"added by the other copy", false,
         "INSERT INTO SabitBilgiler (Ulke_Kodu, GSM_Number, GSM_Prefix, SMS_Paket) VALUES ('49', 8, 3, 50)", 0,
         core::KayitSonucu::Degismedi, "49/50/8"},
        // Only the loaded row is written, not another copy's row, even one
        // that another copy put under a number of its own choosing before
        // it (a number the file never gave: the writer's own key is kept).
        {"another row asked for before it", true,
         "INSERT INTO SabitBilgiler (rowid, Ulke_Kodu, SMS_Paket) VALUES (0, '1', 1)",
         -1, core::KayitSonucu::Kaydedildi, "1/1/ 90/25/7"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case starts from an empty table, so row counts and order do not depend on the case
        // before.
        yil_.execute(QStringLiteral("DELETE FROM SabitBilgiler"));
        if (d.satirVar)
            yil_.execute(QStringLiteral("INSERT INTO SabitBilgiler (Ulke_Kodu, GSM_Number, GSM_Prefix, SMSUser, SMS_Paket) "
                                        "VALUES ('90', 7, 3, ?, 100)"),
                         {kullanici});
        SmsAyarHafizasi h;
        // This read has to come before the other copy writes: h must hold the values from before
        // that change, or there would be no conflict to detect.
        SmsAyarlariniOku(yil_, &h);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));

        int soruldu = 0;
        // Apart from the package, the values equal the loaded ones. The password is empty because
        // the inserted row has none.
        const SmsAyarKaydi k = SmsAyarlariniKaydet(
            yil_, {QStringLiteral("90"), QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("okul"), QString(), 25},
            h, [&](const QList<core::DegisenAlan>& a) {
                ++soruldu;
                // The question is put outside a transaction, so none stays open while the user
                // decides.
                EXPECT_FALSE(yil_.inTransaction());
                // The password was not changed by either copy, so it must not be among the fields
                // asked about.
                for (const core::DegisenAlan& f : a) EXPECT_NE(f.ad, QStringLiteral("Şifre"));
                return d.cevap == 1;
            });
        EXPECT_EQ(k.sonuc.tur, d.tur);
        // One question at most for a save, and none where cevap is -1.
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        QStringList satirlar;
        // Sorting by rowid keeps the expected text stable when there are two rows.
        db::Recordset rs = yil_.query(QStringLiteral("SELECT Ulke_Kodu, SMS_Paket, GSM_Number FROM SabitBilgiler ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext())
            satirlar << rs.fields(0).asString() + u'/' + rs.fields(1).asString() + u'/' + rs.fields(2).asString();
        EXPECT_EQ(satirlar.join(u' '), QString::fromUtf8(d.sonra));
        if (d.tur == core::KayitSonucu::Gitmis) {
            EXPECT_TRUE(k.mesaj.contains(QStringLiteral("silinmiş")));
        }
    }
}

TEST(VodSunucusu, LinuxConfVeHesapSayfasi)
{
    testsupport::ScratchDir dir;
    // Nothing is built in: without linux.conf no gateway is known.
    EXPECT_TRUE(VodSunucusunuOku(dir.file("linux.conf")).adres.isEmpty());
    EXPECT_TRUE(VodSunucusunuOku(dir.file("linux.conf")).hesapSayfasi.isEmpty());
    testsupport::writeBytes(dir.file("linux.conf"), "[vod]\nadres=http://127.0.0.1:8080/\nadAlani=urn:x/\n"
                                                    "hesapSayfasi=https://hesap.example/giris\ntoplam=5\n");
    const VodSunucusu s = VodSunucusunuOku(dir.file("linux.conf"));
    // The configured address already ends in a slash, and the service name is joined to it without
    // doubling it.
    EXPECT_EQ(s.servisAdresi(), QStringLiteral("http://127.0.0.1:8080/Service1.asmx"));
    EXPECT_EQ(s.adAlani, QStringLiteral("urn:x/"));
    EXPECT_EQ(s.toplamSn, 5);
    // linux.conf sets only the total time; the connection time keeps its default of 15.
    EXPECT_EQ(s.baglantiSn, 15);
    VodAyarlari a;
    EXPECT_EQ(s.hesapSayfasiAdresi(a), QStringLiteral("https://hesap.example/giris?User=&Pass="));
    // A blank, an ampersand and a non-ASCII letter: each would damage the address if it went in
    // unescaped.
    a.SmsKullanici = QStringLiteral("a b&ç");
    a.SmsSifre = QStringLiteral("x");
    const QString adres = s.hesapSayfasiAdresi(a);
    EXPECT_FALSE(adres.contains(u' '));
    // Cutting at the first & works because one inside the value is percent-encoded. The steps are
    // then undone in reverse: percent-encoding, the Cp1254 bytes, the encryption.
    const QByteArray kullanici = QByteArray::fromPercentEncoding(adres.section(QStringLiteral("User="), 1).section(u'&', 0, 0).toLatin1());
    EXPECT_EQ(core::MetinCoz(text::fromCp1254(kullanici)), a.SmsKullanici);
}
