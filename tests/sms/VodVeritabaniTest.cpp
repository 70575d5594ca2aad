#include "sms/VodAyarlari.h"
#include "sms/VodVeritabani.h"

#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/SemaYardimcilari.h"
#include "core/MetinSifrele.h"
#include "platform/text/Cp1254.h"
#include "tests/students/OgrenciFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace sms;

namespace {

class VodDbTest : public studenttest::OgrenciFixture {
protected:
    QString yol() const { return dir_.path() + QStringLiteral("/VOD.mdb"); }
    static const core::sema::Tablo& tablo(const char* ad) { return *core::sema::VodSema().tablo(QLatin1String(ad)); }
};

}  // namespace

TEST_F(VodDbTest, EksikDosyaYaratilirIkinciAcisDegistirmez)
{
    ASSERT_FALSE(QFile::exists(yol()));
    QString ilk;
    {
        db::Database v = SMSdatabaseopen();
        ilk = core::sema::SemaDokumu(v);
        for (const char* t : {"SabitBilgiler", "SMSLog", "SMSDetay"}) EXPECT_TRUE(SmsTabloVarmi(v, t)) << t;
        EXPECT_TRUE(v.schema().relationExists(QStringLiteral("SMSSession")));
        for (const core::sema::EkKolon& e : core::sema::VodEkKolonlari())
            EXPECT_TRUE(core::TabloAlaniVarmi(v, e.tablo, e.kolon.ad)) << qPrintable(e.kolon.ad);
        // The added fields come after the layout's own, in the upgrade's order.
        const QStringList detay = v.openRecordset(QStringLiteral("SMSDetay"), db::RsType::Dynaset).fieldNames();
        EXPECT_EQ(detay.mid(10), (QStringList{"MebsisNo", "Prg_Turu"}));
    }
    EXPECT_FALSE(QFile::permissions(yol()) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther));
    db::Database v = SMSdatabaseopen();
    EXPECT_EQ(core::sema::SemaDokumu(v), ilk);
}

TEST_F(VodDbTest, YalnizLogOlanaAyarTablosuYalnizAyarOlanaLogTablolariEklenir)
{
    {
        db::Database v = db::Database::create(yol());
        core::sema::TabloOlustur(v, tablo("SMSLog"));
    }
    {
        db::Database v = SMSdatabaseopen();
        EXPECT_TRUE(SmsTabloVarmi(v, QStringLiteral("SabitBilgiler")));
        EXPECT_TRUE(core::TabloAlaniVarmi(v, QStringLiteral("SMSLog"), QStringLiteral("Prg_Turu")));
    }
    db::Engine::closeAll();
    QFile::remove(yol());
    {
        db::Database v = db::Database::create(yol());
        core::sema::TabloOlustur(v, tablo("SabitBilgiler"));
    }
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
        core::sema::Tablo log = tablo("SMSLog");
        log.ad = QStringLiteral("smslog");
        core::sema::TabloOlustur(v, log);
        core::sema::TabloOlustur(v, tablo("SMSDetay"));
    }
    db::Database v = SMSdatabaseopen();
    EXPECT_EQ(v.schema().tables().filter(QStringLiteral("smslog"), Qt::CaseInsensitive).size(), 1);
    EXPECT_TRUE(core::TabloAlaniVarmi(v, QStringLiteral("SMSDetay"), QStringLiteral("MebsisNo")));
    EXPECT_TRUE(core::TabloAlaniVarmi(v, QStringLiteral("SMSLog"), QStringLiteral("Prg_Turu")));
}

TEST_F(VodDbTest, AyarSatiriYoksaVarsayilanlarVeSatirYokBilgisi)
{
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
    const VodAyarlari a = SmsAyarlariniKaydet(
        yil_, {QStringLiteral("90"), QStringLiteral("7"), QStringLiteral("3"), QStringLiteral(" okul&1 "),
               QStringLiteral("gizli'ş"), 25});
    EXPECT_EQ(a.SmsKullanici, QStringLiteral("okul&1"));
    EXPECT_EQ(alan(yil_, QStringLiteral("SELECT SMSUser FROM SabitBilgiler")), core::MetinSifrele(QStringLiteral("okul&1")));
    EXPECT_NE(alan(yil_, QStringLiteral("SELECT SMSPass FROM SabitBilgiler")), QStringLiteral("gizli'ş"));
    const VodAyarOkumasi o = SmsAyarlariniOku(yil_);
    EXPECT_TRUE(o.satirVar);
    EXPECT_EQ(o.ayarlar.SmsKullanici, QStringLiteral("okul&1"));
    EXPECT_EQ(o.ayarlar.SmsSifre, QStringLiteral("gizli'ş"));
    EXPECT_EQ(o.ayarlar.SmsPaket, 25);
    // A second save edits the one row.
    SmsAyarlariniKaydet(yil_, {QStringLiteral("90"), QString(), QStringLiteral("3"), QStringLiteral("u"),
                               QStringLiteral("p"), 50});
    EXPECT_EQ(sayi(yil_, QStringLiteral("SELECT COUNT(*) FROM SabitBilgiler")), 1);
    EXPECT_EQ(SmsAyarlariniOku(yil_).ayarlar.GsmNoHane, 0);
    // A stored package of 0 means 100.
    yil_.execute(QStringLiteral("UPDATE SabitBilgiler SET SMS_Paket=0"));
    EXPECT_EQ(SmsAyarlariniOku(yil_).ayarlar.SmsPaket, 100);
    yil_.execute(QStringLiteral("UPDATE SabitBilgiler SET SMS_Paket=NULL"));
    EXPECT_EQ(SmsAyarlariniOku(yil_).ayarlar.SmsPaket, 100);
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
    EXPECT_EQ(s.servisAdresi(), QStringLiteral("http://127.0.0.1:8080/Service1.asmx"));
    EXPECT_EQ(s.adAlani, QStringLiteral("urn:x/"));
    EXPECT_EQ(s.toplamSn, 5);
    EXPECT_EQ(s.baglantiSn, 15);
    VodAyarlari a;
    EXPECT_EQ(s.hesapSayfasiAdresi(a), QStringLiteral("https://hesap.example/giris?User=&Pass="));
    a.SmsKullanici = QStringLiteral("a b&ç");
    a.SmsSifre = QStringLiteral("x");
    const QString adres = s.hesapSayfasiAdresi(a);
    EXPECT_FALSE(adres.contains(u' '));
    const QByteArray kullanici = QByteArray::fromPercentEncoding(adres.section(QStringLiteral("User="), 1).section(u'&', 0, 0).toLatin1());
    EXPECT_EQ(core::MetinCoz(text::fromCp1254(kullanici)), a.SmsKullanici);
}
